/*
 * Runs the diary and the grow-up activity on top of the account record: when the diary is open,
 * which rows are complete, what a claim pays and which badge shows. The record's ActivityData
 * holds the start time, the claimed id lists and the diary's own counters, and InitActivity
 * creates its parts before a claim touches them. The clock becomes an open-day count, which feeds
 * Progress, and Progress decides the diary's red dot and its row claims. Kinds the diary does not
 * count itself go to DataMgrAssignment. A granted claim pays, records the id, refreshes the badges
 * and saves, in that order.
 */
#include "liveops/DataMgrActivity.h"

#include <algorithm>
#include <optional>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgActivityChest.h"
#include "config/output/CfgAssignmentDiary.h"
#include "config/output/CfgAssignmentDiaryExtra.h"
#include "config/output/CfgAssignmentGrowUp.h"
#include "config/output/TaskKinds.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/CfgActivityChestExt.h"
#include "core/reward/DropsExt.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/TaskCounters.h"
#include "platform/Log.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;
using Cfg::Output::CfgAssignmentDiary;
using Cfg::Output::CfgAssignmentDiaryExtra;
using Cfg::Output::CfgAssignmentGrowUp;
using Cfg::Output::TaskKinds;
using Cfg::Output::TbAssignmentDiary;
using Cfg::Output::TbAssignmentGrowUp;

const std::vector<TaskActionType> DataMgrActivity::TempDiary7TaskActionType(TaskKinds::DiaryOwnKinds.begin(),
                                                                             TaskKinds::DiaryOwnKinds.end());

namespace
{

const std::vector<const CfgAssignmentDiary*>& DiaryRows()
{
    // The static empty list outlives the call, so without a table the caller still gets a valid
    // reference and loops over no rows.
    static const std::vector<const CfgAssignmentDiary*> none;
    TbAssignmentDiary* table = TbAssignmentDiary::Instance();
    return table ? table->DataList() : none;
}

const std::vector<const CfgAssignmentGrowUp*>& GrowUpRows()
{
    static const std::vector<const CfgAssignmentGrowUp*> none;
    TbAssignmentGrowUp* table = TbAssignmentGrowUp::Instance();
    return table ? table->DataList() : none;
}

int ActivityDiaryDay()
{
    const Cfg::Global::TbCommon* common = Cfg::Global::TbCommon::Instance();
    // Without the common table the run length is 0 days, so a started run counts as over from its
    // first second.
    return common ? common->Data().ActivityDiaryDay : 0;
}

bool ItemUnlocked(const Cfg::LockCfg& lock)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    // A missing unlock manager counts as locked, so claims are refused rather than let through.
    return unlocks && unlocks->CheckItemIsUnlocked(lock);
}

bool Contains(const std::optional<std::vector<int>>& list, int value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The day-clock date of an instant, as a day number.
std::int64_t DayNumber(std::int64_t timeStamp)
{
    const std::int64_t shifted = timeStamp + TimeHelper::DayClockOffsetSeconds;
    const std::int64_t day = shifted / TimeHelper::SecondsPerDay;
    // Integer division rounds toward zero, so a negative shifted time needs one day taken off to
    // land on the earlier date: with 86400 seconds a day, -1 gives quotient 0 and remainder -1,
    // and the result is day -1.
    return shifted % TimeHelper::SecondsPerDay < 0 ? day - 1 : day;
}

}  // namespace

// Creates the missing parts and leaves existing ones as they are, so calling it again loses no
// claims or counters. The account record itself must exist, since Data() is dereferenced without a
// test.
void DataMgrActivity::InitActivity()
{
    AccountData& data = *Core().Data();
    ActivityData& activity = data.ActivityData ? *data.ActivityData : data.ActivityData.emplace();
    if (!activity.OqiGrowUpRecData)
    {
        activity.OqiGrowUpRecData.emplace();
    }
    if (!activity.Diary7RecData)
    {
        activity.Diary7RecData.emplace();
    }
    if (!activity.Diary7RecExtraData)
    {
        activity.Diary7RecExtraData.emplace();
    }
    if (!activity.Assignments)
    {
        activity.Assignments.emplace();
    }
}

void DataMgrActivity::SetActivityData()
{
    InitActivity();
    // Zero marks a diary that has not started. The claimed lists and counters stay as they were.
    Core().Data()->ActivityData->Diary7StartTime = 0;
}

void DataMgrActivity::StartActivityByDiary7()
{
    AccountData& data = *Core().Data();
    if (!data.ActivityData)
    {
        InitActivity();
    }
    // A second call must not move the start, or the end time and the open days would shift with
    // it.
    if (data.ActivityData->Diary7StartTime != 0)
    {
        return;
    }
    data.ActivityData->Diary7StartTime = static_cast<int>(TimeHelper::GetTimeStamp());
    Core().SaveData(false);
}

int DataMgrActivity::GetActivityByDiary7EndTime() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ActivityData || data->ActivityData->Diary7StartTime == 0)
    {
        return 0;
    }
    // The run ends a whole number of days after the start second, not at a date change. Started at
    // 1,000,000 with 7 days of 86,400 seconds it ends at 1,604,800, so at 1,600,000 this returns
    // 4,800. The sum is made in 64 bits so that it cannot overflow int.
    const std::int64_t end = static_cast<std::int64_t>(data->ActivityData->Diary7StartTime) +
                             static_cast<std::int64_t>(ActivityDiaryDay()) * TimeHelper::SecondsPerDay;
    return static_cast<int>(end - TimeHelper::GetTimeStamp());
}

int DataMgrActivity::Diary7OpenDays() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ActivityData || data->ActivityData->Diary7StartTime == 0)
    {
        return 0;
    }
    // Dates are compared, not elapsed hours: a start on day number 100 gives 1 open day on day 100
    // and 3 on day 102, even if it came minutes before the date changed. A clock set back before
    // the start date gives 0. The run's end is not looked at here, so a caller that needs a
    // running diary must test that too.
    const std::int64_t elapsed =
        DayNumber(TimeHelper::GetTimeStamp()) - DayNumber(data->ActivityData->Diary7StartTime);
    return elapsed < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(elapsed + 1, TaskCounters::Max));
}

bool DataMgrActivity::ActivityByDiary7IsLock(int day) const
{
    return Diary7OpenDays() < day;
}

const DataMgrAssignment& DataMgrActivity::Assignment() const
{
    if (m_Assignment == nullptr)
    {
        m_Assignment = &Family<DataMgrAssignment>();
    }
    return *m_Assignment;
}

std::pair<bool, int> DataMgrActivity::CheckAssigmentProgress(const CfgAssignmentDiary& row) const
{
    return Progress(row, Diary7OpenDays());
}

// The day count comes from the caller, so a loop over many rows judges them by the same day.
std::pair<bool, int> DataMgrActivity::Progress(const CfgAssignmentDiary& row, int openDays) const
{
    if (TaskKinds::IsDiaryOwnKind(row.TaskActionType))
    {
        if (row.TaskActionType == TaskActionType::WeeklyLogins)
        {
            // Logins are judged from the date alone and shown as 0 or 1: with NumRequire 3, two
            // open days give (false, 0) and three give (true, 1).
            const bool open = openDays >= row.NumRequire;
            return {open, open ? 1 : 0};
        }
        int progress = 0;
        const AccountData* data = Core().Data();
        if (data && data->ActivityData && data->ActivityData->Assignments)
        {
            // Counters are keyed by row id, so two rows of the same kind count separately. A row
            // without an entry stands at 0.
            auto it = data->ActivityData->Assignments->find(row.Id);
            if (it != data->ActivityData->Assignments->end())
            {
                progress = it->second;
            }
        }
        return {progress >= row.NumRequire, progress};
    }
    const std::optional<int> secondType =
        TaskKinds::SecondType(row.TaskActionType, row.EquipmentType, row.StatsType, row.PropsType, row.StageType);
    // Without a second type there is nothing to look up, so the row stays incomplete.
    if (!secondType)
    {
        return {false, 0};
    }
    return Assignment().GetTaskActionData(row.NumRequire, row.TaskActionType, *secondType);
}

void DataMgrActivity::AddAssignmentDiary7(int id, std::int64_t num)
{
    AccountData& data = *Core().Data();
    if (!data.ActivityData)
    {
        InitActivity();
    }
    if (!data.ActivityData->Assignments)
    {
        data.ActivityData->Assignments.emplace();
    }
    // The index operator creates a missing counter at 0 before the addition.
    int& count = (*data.ActivityData->Assignments)[id];
    count = TaskCounters::Add(count, num);
    // Frequent counts ride on the delayed save.
    Core().SaveData(true);
}

int DataMgrActivity::BadgeOpenDays() const
{
    return m_Unlocks.IsLocked(Cfg::SystemUnLockType::Diary7) ? 0 : RunningOpenDays();
}

int DataMgrActivity::RunningOpenDays() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ActivityData || data->ActivityData->Diary7StartTime == 0)
    {
        return 0;
    }
    // One reading of the clock for the whole refresh.
    const std::int64_t now = TimeHelper::GetTimeStamp();
    const std::int64_t start = data->ActivityData->Diary7StartTime;
    // A difference of 0 already means the run is over. Separate clock readings for this test and
    // the day count could fall on two sides of the end or of a date change.
    if (start + static_cast<std::int64_t>(ActivityDiaryDay()) * TimeHelper::SecondsPerDay - now <= 0)
    {
        return 0;
    }
    const std::int64_t elapsed = DayNumber(now) - DayNumber(start);
    return elapsed < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(elapsed + 1, TaskCounters::Max));
}

bool DataMgrActivity::IsShowActivityDiaryRedPoint() const
{
    return DiaryClaimable(BadgeOpenDays());
}

bool DataMgrActivity::IsShowActivityDiaryAdRedPoint() const
{
    return DiaryAdLocked(BadgeOpenDays());
}

bool DataMgrActivity::DiaryClaimable(int openDays) const
{
    if (openDays == 0)
    {
        return false;
    }
    // A nonzero count from RunningOpenDays means the record and its ActivityData were found, so
    // they are dereferenced without a test. A count passed in must come from there.
    const AccountData& data = *Core().Data();
    for (const CfgAssignmentDiary* row : DiaryRows())
    {
        if (row->Day > openDays || !ItemUnlocked(row->LockCfg) ||
            Contains(data.ActivityData->Diary7RecData, row->Id))
        {
            continue;
        }
        if (Progress(*row, openDays).first)
        {
            return true;
        }
    }
    return false;
}

// Looks at one row per open day, the last in table order, and reports a closed lock on it whether
// or not the row is complete. With rows of days 1, 1 and 2 and one open day, the second row
// decides and day 2 is passed over. Putting another row at the end of its day can therefore change
// the badge.
bool DataMgrActivity::DiaryAdLocked(int openDays) const
{
    if (openDays == 0)
    {
        return false;
    }
    const std::vector<const CfgAssignmentDiary*>& rows = DiaryRows();
    std::vector<int> seenDays;
    for (const CfgAssignmentDiary* first : rows)
    {
        const int day = first->Day;
        if (std::find(seenDays.begin(), seenDays.end(), day) != seenDays.end())
        {
            continue;
        }
        seenDays.push_back(day);
        if (day > openDays)
        {
            continue;
        }
        const CfgAssignmentDiary* last = nullptr;
        for (const CfgAssignmentDiary* row : rows)
        {
            if (row->Day == day)
            {
                last = row;
            }
        }
        if (last && !ItemUnlocked(last->LockCfg))
        {
            return true;
        }
    }
    return false;
}

int DataMgrActivity::IsShowActivityOqiGrowUpRedPoint() const
{
    if (m_Unlocks.IsLocked(Cfg::SystemUnLockType::OqiGrowUp))
    {
        return 0;
    }
    const std::vector<const CfgAssignmentGrowUp*>& rows = GrowUpRows();
    if (rows.empty())
    {
        return 0;
    }
    const AccountData& data = *Core().Data();
    static const std::optional<std::vector<int>> none;
    // Both branches are const lvalues of one type, so the reference binds to the stored list
    // without a copy. The static empty optional is used when there is no ActivityData.
    const std::optional<std::vector<int>>& claimed = data.ActivityData ? data.ActivityData->OqiGrowUpRecData : none;
    // One id below the first row makes that row the next one when nothing is claimed: a first id
    // of 101 gives 100, and the loop looks for 101.
    int last = rows.front()->Id - 1;
    if (claimed && !claimed->empty())
    {
        last = *std::max_element(claimed->begin(), claimed->end());
    }
    const DataMgrAssignment& assignment = Assignment();
    for (const CfgAssignmentGrowUp* row : rows)
    {
        if (row->Id != last + 1 || Contains(claimed, row->Id) ||
            !assignment.GetTaskActionData(row->NumRequire, row->TaskActionType, 0).first)
        {
            continue;
        }
        // A complete row behind an ad lock gives the ad badge (2) until the lock opens, then the
        // normal one (1).
        if (row->LockCfg.LockType == Cfg::LockType::Ad)
        {
            return ItemUnlocked(row->LockCfg) ? 1 : 2;
        }
        return 1;
    }
    return 0;
}

void DataMgrActivity::RefActivityRedPoint()
{
    RefActivityRedPoint(RunningOpenDays());
}

void DataMgrActivity::RefActivityRedPoint(int runningOpenDays)
{
    if (!RedDotMgr::Instance() || !Core().Data())
    {
        return;
    }
    // RunningOpenDays knows nothing of the system lock, so the lock is applied here to the count
    // passed in. With 0, both diary checks below answer false.
    const int openDays = m_Unlocks.IsLocked(Cfg::SystemUnLockType::Diary7) ? 0 : runningOpenDays;
    // A claimable row outranks an ad-locked one. The last branch sets no type, so that a dot from
    // an earlier refresh does not outlive its reason.
    if (DiaryClaimable(openDays))
    {
        m_DiaryBadge.Set(RedDotType::RedDot);
    }
    else if (DiaryAdLocked(openDays))
    {
        m_DiaryBadge.Set(RedDotType::Ad);
    }
    else
    {
        m_DiaryBadge.Set(std::nullopt);
    }
    switch (IsShowActivityOqiGrowUpRedPoint())
    {
        case 1:
            m_GrowUpBadge.Set(RedDotType::RedDot);
            break;
        case 2:
            m_GrowUpBadge.Set(RedDotType::Ad);
            break;
        default:
            m_GrowUpBadge.Set(std::nullopt);
            break;
    }
}

bool DataMgrActivity::Diary7TaskClaimable(const CfgAssignmentDiary& row) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ActivityData)
    {
        return false;
    }
    const int openDays = Diary7OpenDays();
    // Before the start the remaining time is 0, which refuses the row whatever its Day. The end
    // needs its own test because a 7-day run started at noon touches 8 dates, and the day count
    // goes on rising after it.
    if (row.Day > openDays || GetActivityByDiary7EndTime() <= 0 ||
        Contains(data->ActivityData->Diary7RecData, row.Id) || !ItemUnlocked(row.LockCfg))
    {
        return false;
    }
    return Progress(row, openDays).first;
}

namespace
{

void GrantDiaryRow(AccountData& data, const CfgAssignmentDiary& row)
{
    // Diary7RecData must exist here, which the callers ensure through InitActivity. The id pushed
    // after the payment is what makes Contains refuse the row next time.
    DropsExt::Handler(row.Reward, PropsDeltaType::Drop_ActivityDiary);
    data.ActivityData->Diary7RecData->push_back(row.Id);
    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        analytics->SkerritReceiveReward(row.Id);
    }
}

}  // namespace

bool DataMgrActivity::ReceiveDiary7Task(const CfgAssignmentDiary& row)
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return false;
    }
    InitActivity();
    // Diary7TaskClaimable refuses a claimed row too, but testing it here first lets a repeat be
    // logged while an ordinary refusal stays silent.
    if (Contains(data->ActivityData->Diary7RecData, row.Id))
    {
        Platform::Log::Error(RepeatClaimLog);
        return false;
    }
    if (!Diary7TaskClaimable(row))
    {
        return false;
    }
    GrantDiaryRow(*data, row);
    // The refresh has to follow the recorded id, or the row just paid would still count as
    // claimable.
    RefActivityRedPoint();
    Core().SaveData(false);
    return true;
}

std::vector<const CfgAssignmentDiary*> DataMgrActivity::ReceiveDiary7AllTasks(int day)
{
    std::vector<const CfgAssignmentDiary*> granted;
    AccountData* data = Core().Data();
    if (!data)
    {
        return granted;
    }
    InitActivity();
    for (const CfgAssignmentDiary* row : DiaryRows())
    {
        // The test runs after the earlier grants of the same loop, so a row is judged on the
        // record as it stands at that moment.
        if (row->Day == day && Diary7TaskClaimable(*row))
        {
            GrantDiaryRow(*data, *row);
            granted.push_back(row);
        }
    }
    if (!granted.empty())
    {
        RefActivityRedPoint();
        Core().SaveData(false);
    }
    return granted;
}

DataMgrActivity::Diary7ExtraResult DataMgrActivity::ReceiveDiary7Extra(const CfgAssignmentDiaryExtra& row)
{
    Diary7ExtraResult result;
    AccountData* data = Core().Data();
    if (!data)
    {
        return result;
    }
    InitActivity();
    ActivityData& activity = *data->ActivityData;
    // The chest is reached by the number of claimed rows: with Progress 5, four claimed ids are
    // refused and five pass. Claimed ids are not used up, so one row counts toward several chests.
    if (Contains(activity.Diary7RecExtraData, row.Id) ||
        static_cast<int>(activity.Diary7RecData->size()) < row.Progress)
    {
        return result;
    }
    auto* propsTable = Cfg::Global::TbProps::Instance();
    // What can refuse the chest is settled before the first grant, so an early return leaves kind
    // at Refused, pays nothing and records no chest id.
    const Cfg::Global::CfgProps* props = propsTable ? propsTable->GetOrDefault(row.Reward.DropsId) : nullptr;
    if (props == nullptr)
    {
        Platform::Log::Error("no props row " + std::to_string(row.Reward.DropsId) + " for diary chest " +
                             std::to_string(row.Id));
        return result;
    }
    auto* chests = Cfg::Output::TbActivityChest::Instance();
    // For a chest prop, Index is the id in the chest table. Once the next test has passed, a null
    // chest means a plain prop, and the last branch below relies on that.
    const Cfg::Output::CfgActivityChest* chest =
        props->Type == Cfg::PropsType::ActivityChest && chests ? chests->GetOrDefault(props->Index) : nullptr;
    if (props->Type == Cfg::PropsType::ActivityChest && chest == nullptr)
    {
        Platform::Log::Error("no activity chest " + std::to_string(props->Index) + " for diary chest " +
                             std::to_string(row.Id));
        return result;
    }
    if (chest != nullptr && chest->RollType == Cfg::RollType::DropRand)
    {
        // A chest of one drawn entry pays through an ad prompt, which the diary has not: refused.
        Platform::Log::Error("diary chest " + std::to_string(row.Id) + " is a DropRand chest");
        return result;
    }
    // DropRand is already refused, so the branch after this one takes the remaining roll types and
    // reports props instead of drops.
    if (chest != nullptr && chest->RollType == Cfg::RollType::Drop)
    {
        result.kind = Diary7ExtraResult::Kind::DropChest;
        result.drops = CfgActivityChestExt::OpenDropAndHandlerReward(*chest, PropsDeltaType::Drop_ActivityDiary);
    }
    else if (chest != nullptr)
    {
        result.kind = Diary7ExtraResult::Kind::CalChest;
        result.props = CfgActivityChestExt::OpenCalAndHandlerReward(*chest, PropsDeltaType::Drop_ActivityDiary);
    }
    else
    {
        result.kind = Diary7ExtraResult::Kind::Plain;
        DropsExt::Handler(row.Reward, PropsDeltaType::Drop_ActivityDiary);
        // Handler has already paid the reward; this entry just reports it to the caller.
        result.drops.emplace_back(props, row.Reward.Num);
    }
    activity.Diary7RecExtraData->push_back(row.Id);
    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        analytics->SkerritExtraReceiveReward(row.Id);
    }
    RefActivityRedPoint();
    Core().SaveData(false);
    return result;
}

int DataMgrActivity::GrowUpMaxRecId() const
{
    const std::vector<const CfgAssignmentGrowUp*>& rows = GrowUpRows();
    const AccountData* data = Core().Data();
    const std::vector<int>* claimed =
        data && data->ActivityData && data->ActivityData->OqiGrowUpRecData ? &*data->ActivityData->OqiGrowUpRecData
                                                                          : nullptr;
    if (claimed && !claimed->empty())
    {
        // Taking the maximum rather than the last entry makes the order of the list irrelevant.
        return *std::max_element(claimed->begin(), claimed->end());
    }
    return rows.empty() ? 0 : rows.front()->Id - 1;
}

bool DataMgrActivity::ReceiveGrowUpTask(const CfgAssignmentGrowUp& row)
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return false;
    }
    InitActivity();
    ActivityData& activity = *data->ActivityData;
    if (Contains(activity.OqiGrowUpRecData, row.Id))
    {
        Platform::Log::Error(RepeatClaimLog);
        return false;
    }
    // Rows are claimed by id, one step at a time: after 1 and 2 only 3 passes, so a gap in the
    // table's ids would stop the chain there. Second type 0 keeps GetTaskActionData away from its
    // dungeon-stage rule for 1 to 3.
    if (row.Id != GrowUpMaxRecId() + 1 || !ItemUnlocked(row.LockCfg) ||
        !Assignment().GetTaskActionData(row.NumRequire, row.TaskActionType, 0).first)
    {
        return false;
    }
    DropsExt::Handler(row.Reward, PropsDeltaType::Drop_ActivityGrowUp);
    activity.OqiGrowUpRecData->push_back(row.Id);
    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        analytics->TovikReceiveReward(row.Id);
    }
    RefActivityRedPoint();
    Core().SaveData(false);
    return true;
}

}  // namespace Ostrand::Game
