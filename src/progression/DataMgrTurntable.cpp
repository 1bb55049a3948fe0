/*
 * Prepares the wheel's part of the account record and works out its free spins from the counters
 * of its ad. No spin count is stored here: GetTurntableCnt asks DataMgrAd on each call.
 */
#include "progression/DataMgrTurntable.h"

#include <algorithm>

#include "progression/DataMgrAd.h"

namespace Ostrand::Game
{

void DataMgrTurntable::InitTurntable()
{
    SetTurntableInitialData();
}

void DataMgrTurntable::SetTurntableInitialData()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->TurntableData)
    {
        data->TurntableData.emplace();
    }
    // Checked apart from the record, so a stored record without a list gains one and ids already
    // held stay.
    if (!data->TurntableData->RecIds)
    {
        data->TurntableData->RecIds.emplace();
    }
}

void DataMgrTurntable::DayTurntableReset()
{
    auto& turntable = Core().Data()->TurntableData;
    if (turntable && turntable->RecIds)
    {
        turntable->RecIds->clear();
    }
}

int DataMgrTurntable::GetTurntableCnt()
{
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // With 3 free views a day and 2 counted, 1 spin is left; with 5 counted, 3 - 5 = -2 becomes 0.
    if (!Family<DataMgrAd>().GetAd(Cfg::AdType::LotteryTurntable, cfg, dayCnt, totalCnt, nextTime))
    {
        return 0;
    }
    // Views counted past the free ones (a free count lowered by new data) leave no spin, not a debt.
    return std::max(0, cfg->DayFreeCnt - dayCnt);
}

void DataMgrTurntable::AddTurntable(int)
{
}

bool DataMgrTurntable::HasTurntable(int) const
{
    return false;
}

}  // namespace Ostrand::Game
