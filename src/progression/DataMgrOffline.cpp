#include "progression/DataMgrOffline.h"

#include "config/output/CfgOfflineReward.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrOffline::InitOffline()
{
    Platform::StandIn("DataMgrOffline", "InitOffline");
}

void DataMgrOffline::SetOfflineInitialData()
{
    Platform::StandIn("DataMgrOffline", "SetOfflineInitialData");
}

Platform::BigInteger DataMgrOffline::GetOfflineMinuteCoin() const
{
    const AccountData* record = Core().Data();
    auto* table = Cfg::Output::TbOfflineReward::Instance();
    if (record == nullptr || table == nullptr)
    {
        return 0;
    }
    for (const Cfg::Output::CfgOfflineReward* row : table->DataList())
    {
        if (row->Id >= record->MainStageId)
        {
            const int minutes = row->GoldCollectTime / 60;
            return minutes > 0 ? row->GoldCollectNum / minutes : Platform::BigInteger(0);
        }
    }
    return 0;
}

}  // namespace Ostrand::Game
