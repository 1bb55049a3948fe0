#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "config/enums/TaskActionType.h"
#include "core/data/DataMgrFamily.h"
#include "core/reward/RewardList.h"
#include "liveops/TaskBadge.h"
#include "liveops/TaskUnlocks.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Cfg::Output
{
struct CfgAssignmentDiary;
struct CfgAssignmentDiaryExtra;
struct CfgAssignmentGrowUp;
}

namespace Ostrand::Game
{

class DataMgrAssignment;

// The seven-day diary (days open on calendar days of the game's day clock from its start) and the
// grow-up activity (one chain moved by claims), with their badges. A part of DataMgr.
class DataMgrActivity : public DataMgrFamily
{
public:
    // The kinds the diary counts itself, in its listener's order; other kinds use the shared rule.
    static const std::vector<Cfg::TaskActionType> TempDiary7TaskActionType;

    void InitActivity();
    void SetActivityData();
    // Starts the diary run now, once.
    void StartActivityByDiary7();
    // Seconds left in the diary run: 0 when not started, negative once over.
    int GetActivityByDiary7EndTime() const;
    // Whether diary day `day` (1-based) is still closed: fewer calendar days than day - 1 lie
    // between the start date and today. Every day is closed before the diary starts.
    bool ActivityByDiary7IsLock(int day) const;
    // (complete, progress) of a diary row: its own counter for the diary's kinds (WeeklyLogins:
    // whether day NumRequire is open), the shared rule for the others.
    std::pair<bool, int> CheckAssigmentProgress(const Cfg::Output::CfgAssignmentDiary& row) const;
    // Adds to a diary row's counter, held at the counter's range (no save requested).
    void AddAssignmentDiary7(int id, std::int64_t num);

    bool IsShowActivityDiaryRedPoint() const;
    bool IsShowActivityDiaryAdRedPoint() const;
    // 0 none, 1 the normal badge, 2 the ad badge.
    int IsShowActivityOqiGrowUpRedPoint() const;
    void RefActivityRedPoint();
    // The same with the run's open days already read (RunningOpenDays), for a listener that has.
    void RefActivityRedPoint(int runningOpenDays);

    // The claims. Each grants, records, refreshes the badges and saves at once; a refused claim
    // changes nothing. A row whose lock is closed (the ad-locked last row) is refused on every path.
    static constexpr const char* RepeatClaimLog = "重复领取";

    // One diary row: open day, complete, unclaimed and unlocked.
    bool ReceiveDiary7Task(const Cfg::Output::CfgAssignmentDiary& row);
    // Every claimable row of an open day, in table order, with one save; the rows granted.
    std::vector<const Cfg::Output::CfgAssignmentDiary*> ReceiveDiary7AllTasks(int day);
    // Whether the diary row could be claimed now (what the claim tests).
    bool Diary7TaskClaimable(const Cfg::Output::CfgAssignmentDiary& row) const;

    // What an extra chest paid: nothing (refused), a plain reward, the entries of a Drop chest,
    // or the props drawn from another chest.
    struct Diary7ExtraResult
    {
        enum class Kind
        {
            Refused,
            Plain,
            DropChest,
            CalChest
        };
        Kind kind = Kind::Refused;
        RewardList drops;
        std::vector<const Cfg::Global::CfgProps*> props;
    };
    // An extra chest reached by the number of claimed rows and not yet received.
    Diary7ExtraResult ReceiveDiary7Extra(const Cfg::Output::CfgAssignmentDiaryExtra& row);

    // The grow-up row after the highest claimed id, complete and unlocked.
    bool ReceiveGrowUpTask(const Cfg::Output::CfgAssignmentGrowUp& row);
    // The highest claimed grow-up id, or the first row's id - 1 when none is claimed.
    int GrowUpMaxRecId() const;

    // Days of the run open today (0 before the start): day d is open when d <= this. Read once by
    // a caller that asks about many days at the same moment.
    int Diary7OpenDays() const;
    // The same while the run lasts, 0 once it is over: where counting is allowed, in one reading.
    int RunningOpenDays() const;

private:
    // The open days for the badges: 0 while the diary is locked, not started or over.
    int BadgeOpenDays() const;
    bool DiaryClaimable(int openDays) const;
    bool DiaryAdLocked(int openDays) const;
    // A diary row judged with the day count already read.
    std::pair<bool, int> Progress(const Cfg::Output::CfgAssignmentDiary& row, int openDays) const;
    // The main chain's family of the same manager, found once: badges ask it for many rows.
    const DataMgrAssignment& Assignment() const;

    mutable const DataMgrAssignment* m_Assignment = nullptr;
    TaskBadge m_DiaryBadge{RedDotMgr::ActivityDiary7};
    mutable TaskUnlocks m_Unlocks;
    TaskBadge m_GrowUpBadge{RedDotMgr::ActivityOqiGrowUp};
};

}  // namespace Ostrand::Game
