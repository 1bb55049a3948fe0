/*
 * Keeps the day's task counters and claimed row ids in two optional fields of the account record
 * and leaves the decisions about them to DailyTaskRules. Game actions arrive through the two
 * counting calls, which turn the action into a counter key, and claims arrive by row id. The list,
 * the badge and the icon are worked out afresh from the config rows and these two fields. Writers
 * create an absent field first, while readers pass it on as a null pointer.
 */
#include "liveops/DataMgrAssignmentDaily.h"

#include "config/enums/TaskActionTypeExt.h"
#include "config/output/CfgAssignmentDay.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DailyTaskRules.h"
#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{

using Cfg::Output::CfgAssignmentDay;
using Cfg::Output::TbAssignmentDay;

namespace
{

// The empty list is static because the function returns a reference, which must stay valid after
// the call when there is no table.
const std::vector<const CfgAssignmentDay*>& DayRows()
{
    static const std::vector<const CfgAssignmentDay*> none;
    TbAssignmentDay* table = TbAssignmentDay::Instance();
    return table ? table->DataList() : none;
}

// Without an unlock manager the answer is locked, so the icon stays hidden until the state can be
// asked for.
bool DailyQuestLocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return !unlocks || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::DailyQuest);
}

}  // namespace

void DataMgrAssignmentDaily::InitAssignmentDaily()
{
    SetAssignmentDailyInitialData();
}

// Creates only what is absent, so running it at every load keeps the counts and claims already
// made today.
void DataMgrAssignmentDaily::SetAssignmentDailyInitialData()
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentDaily)
    {
        data.AssignmentDaily.emplace();
    }
    if (!data.AssignmentDailyReceives)
    {
        data.AssignmentDailyReceives.emplace();
    }
}

std::vector<const CfgAssignmentDay*> DataMgrAssignmentDaily::GetAssignmentDailyList() const
{
    const AccountData* data = Core().Data();
    if (!data)
    {
        return {};
    }
    return DailyTaskRules::List(DayRows(), data->AssignmentDaily ? &*data->AssignmentDaily : nullptr,
                                data->AssignmentDailyReceives ? &*data->AssignmentDailyReceives : nullptr);
}

// Checks for a repeat only: whether the row exists or its task is complete is not tested, so the
// caller must know that beforehand. No save is requested here either.
bool DataMgrAssignmentDaily::ReceiveAssignmentDaily(int id)
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentDailyReceives)
    {
        data.AssignmentDailyReceives.emplace();
    }
    if (DailyTaskRules::IsClaimed(id, &*data.AssignmentDailyReceives))
    {
        return false;
    }
    data.AssignmentDailyReceives->push_back(id);
    return true;
}

void DataMgrAssignmentDaily::AddAssignmentDaily(Cfg::TaskActionType taskActionType, int num)
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentDaily)
    {
        data.AssignmentDaily.emplace();
    }
    // GetSaveTaskId gives the counter key, so rows whose actions share a key also share one count.
    DailyTaskRules::Add(*data.AssignmentDaily, Cfg::TaskActionTypeExt::GetSaveTaskId(taskActionType), num);
    // Frequent counts ride on the delayed save.
    Core().SaveData(true);
}

void DataMgrAssignmentDaily::AddAssignmentDaily(Cfg::TaskActionType taskActionType, Cfg::StageType stageType,
                                                int num)
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentDaily)
    {
        data.AssignmentDaily.emplace();
    }
    // The stage type takes part in the key, so this count is separate from the plain one wherever
    // the two keys differ.
    DailyTaskRules::Add(*data.AssignmentDaily, Cfg::TaskActionTypeExt::GetSaveTaskId(taskActionType, stageType),
                        num);
    Core().SaveData(false);
}

// Empties the fields in place and leaves an absent one absent. It neither saves nor refreshes the
// badge.
void DataMgrAssignmentDaily::ResetAssignmentDaily()
{
    AccountData& data = *Core().Data();
    if (data.AssignmentDaily)
    {
        data.AssignmentDaily->clear();
    }
    if (data.AssignmentDailyReceives)
    {
        data.AssignmentDailyReceives->clear();
    }
}

void DataMgrAssignmentDaily::RefAssignmentDailyRedPoint()
{
    const AccountData* data = Core().Data();
    // While the system is locked the badge is left as it was, not switched off.
    if (!data || m_Unlocks.IsLocked(Cfg::SystemUnLockType::DailyQuest))
    {
        return;
    }
    // The card question is passed as a callable, so the shop is looked up only if the badge rule
    // asks for it.
    const auto kind =
        DailyTaskRules::Badge(DayRows(), data->AssignmentDaily ? &*data->AssignmentDaily : nullptr,
                              data->AssignmentDailyReceives ? &*data->AssignmentDailyReceives : nullptr, m_Unlocks,
                              [this] { return Shop().IsBuyWeekCard(); });
    m_Badge.Set(kind);
}

bool DataMgrAssignmentDaily::IsShowDailyQuestIcon() const
{
    const AccountData* data = Core().Data();
    if (!data || DailyQuestLocked())
    {
        return false;
    }
    const std::vector<int>* receives = data->AssignmentDailyReceives ? &*data->AssignmentDailyReceives : nullptr;
    // The list is already narrowed to the rows shown, so an unclaimed row with an unmet condition
    // does not bring up the icon.
    for (const CfgAssignmentDay* row : GetAssignmentDailyList())
    {
        if (!DailyTaskRules::IsClaimed(row->Id, receives))
        {
            return true;
        }
    }
    return false;
}

// The pointer is kept after the first lookup, so the shop family must live as long as this object.
DataMgrShop& DataMgrAssignmentDaily::Shop()
{
    if (m_Shop == nullptr)
    {
        m_Shop = &Family<DataMgrShop>();
    }
    return *m_Shop;
}

}  // namespace Ostrand::Game
