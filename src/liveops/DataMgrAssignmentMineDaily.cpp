/*
 * Keeps a separate set of daily counters and claims for the mine, in its own two account fields
 * and with its own config table, and applies DailyTaskRules to them. An action counted here
 * therefore does not move the ordinary daily tasks. Counting writes one field, claiming writes the
 * other, and the list and the badge read both. Each accepted claim is also announced by an event.
 */
#include "liveops/DataMgrAssignmentMineDaily.h"

#include "config/enums/TaskActionTypeExt.h"
#include "config/output/CfgAssignmentDayMine.h"
#include "core/events/MineEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DailyTaskRules.h"
#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{

using Cfg::Output::CfgAssignmentDayMine;
using Cfg::Output::TbAssignmentDayMine;

namespace
{

// Falls back to a static empty list, since a reference to a local one would dangle once the
// function returns.
const std::vector<const CfgAssignmentDayMine*>& MineRows()
{
    static const std::vector<const CfgAssignmentDayMine*> none;
    TbAssignmentDayMine* table = TbAssignmentDayMine::Instance();
    return table ? table->DataList() : none;
}

}  // namespace

void DataMgrAssignmentMineDaily::InitAssignmentMineDaily()
{
    SetAssignmentMineDailyInitialData();
}

// Fields that already hold a value are left alone, so progress survives a repeated call during the
// day.
void DataMgrAssignmentMineDaily::SetAssignmentMineDailyInitialData()
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentMineDaily)
    {
        data.AssignmentMineDaily.emplace();
    }
    if (!data.AssignmentMineDailyReceives)
    {
        data.AssignmentMineDailyReceives.emplace();
    }
}

// Without account data the list is empty. An absent field reaches the rules as a null pointer, so
// they must accept null for both counters and claims.
std::vector<const CfgAssignmentDayMine*> DataMgrAssignmentMineDaily::GetAssignmentMineDailyList() const
{
    const AccountData* data = Core().Data();
    if (!data)
    {
        return {};
    }
    return DailyTaskRules::List(MineRows(), data->AssignmentMineDaily ? &*data->AssignmentMineDaily : nullptr,
                                data->AssignmentMineDailyReceives ? &*data->AssignmentMineDailyReceives : nullptr);
}

bool DataMgrAssignmentMineDaily::ReceiveAssignmentMineDaily(int id)
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentMineDailyReceives)
    {
        data.AssignmentMineDailyReceives.emplace();
    }
    // Only a repeated id is refused. Completion and the existence of the row are for the caller to
    // check before the claim.
    if (DailyTaskRules::IsClaimed(id, &*data.AssignmentMineDailyReceives))
    {
        return false;
    }
    data.AssignmentMineDailyReceives->push_back(id);
    // Sent after the id is in the list, so a listener that reads the record finds the claim. A
    // refused repeat sends nothing.
    MineTaskRecEvent::SendEventMessage();
    return true;
}

void DataMgrAssignmentMineDaily::AddAssignmentMineDaily(Cfg::TaskActionType taskActionType, int num)
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentMineDaily)
    {
        data.AssignmentMineDaily.emplace();
    }
    // The count is stored under the action's key and not under a row id, so one call can advance
    // several rows.
    DailyTaskRules::Add(*data.AssignmentMineDaily, Cfg::TaskActionTypeExt::GetSaveTaskId(taskActionType), num);
    // Frequent counts ride on the delayed save.
    Core().SaveData(true);
}

// Both fields must be emptied together: with the claims kept, yesterday's rows would still count
// as claimed, and with the counters kept, they would start with yesterday's progress.
void DataMgrAssignmentMineDaily::ResetAssignmentMineDaily()
{
    AccountData& data = *Core().Data();
    if (data.AssignmentMineDaily)
    {
        data.AssignmentMineDaily->clear();
    }
    if (data.AssignmentMineDailyReceives)
    {
        data.AssignmentMineDailyReceives->clear();
    }
}

void DataMgrAssignmentMineDaily::RefAssignmentMineDailyRedPoint()
{
    const AccountData* data = Core().Data();
    // A locked mine leaves the badge in its last state.
    if (!data || m_Unlocks.IsLocked(Cfg::SystemUnLockType::Mine))
    {
        return;
    }
    // The card asked about here is the VIP card, where the ordinary daily tasks ask for the week
    // card. The lookup waits until the rule calls it.
    const auto kind = DailyTaskRules::Badge(
        MineRows(), data->AssignmentMineDaily ? &*data->AssignmentMineDaily : nullptr,
        data->AssignmentMineDailyReceives ? &*data->AssignmentMineDailyReceives : nullptr, m_Unlocks,
        [this] { return Shop().IsBuyVipCard(); });
    m_Badge.Set(kind);
}

// Found on first use and then reused, which relies on the shop family staying at the same address.
DataMgrShop& DataMgrAssignmentMineDaily::Shop()
{
    if (m_Shop == nullptr)
    {
        m_Shop = &Family<DataMgrShop>();
    }
    return *m_Shop;
}

}  // namespace Ostrand::Game
