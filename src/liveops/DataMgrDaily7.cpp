/*
 * Records login gift claims as a list of timestamps, one entry per claim. The length of the list
 * tells how many days are taken, and the times tell whether today is one of them, so a missed
 * calendar day does not use up a gift.
 */
#include "liveops/DataMgrDaily7.h"

#include <algorithm>

#include "config/global/CfgCommon.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{

void DataMgrDaily7::InitDaily7()
{
    AccountData* data = Core().Data();
    if (data && !data->Daily7)
    {
        data->Daily7.emplace();
    }
}

void DataMgrDaily7::SetDaily7Data()
{
    if (AccountData* data = Core().Data())
    {
        data->Daily7 = std::vector<int>{};
    }
}

void DataMgrDaily7::RecordDaily7()
{
    // Makes sure the list exists before it is dereferenced on the next line. Account data must
    // already be loaded.
    InitDaily7();
    Core().Data()->Daily7->push_back(static_cast<int>(TimeHelper::GetTimeStamp()));
    Core().SaveData(false);
}

bool DataMgrDaily7::IsShowDaily7() const
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    const auto* common = Cfg::Global::TbCommon::Instance();
    const AccountData* data = Core().Data();
    if (!unlocks || !common || !data || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Daily7))
    {
        return false;
    }
    // An absent list reads as no claims, so a new player can be shown the gift.
    const std::vector<int> taken = data->Daily7.value_or(std::vector<int>{});
    // With 7 configured days, the seventh timestamp closes the gift for good, whatever the date.
    if (taken.size() >= common->Data().Daily7.size())
    {
        return false;
    }
    return std::none_of(taken.begin(), taken.end(), [](int time) { return TimeHelper::IsToday(time); });
}

}  // namespace Ostrand::Game
