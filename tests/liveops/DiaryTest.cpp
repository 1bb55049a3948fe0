// The seven-day diary (calendar days, own counters, badges) and the grow-up chain.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "config/output/CfgAssignmentDiary.h"
#include "core/events/BattleEvents.h"
#include "core/events/ShopEvents.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "liveops/TaskCounters.h"
#include "config/output/CfgAssignmentDiaryExtra.h"
#include "config/output/CfgAssignmentGrowUp.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;

// Ties three things together: the ad config row, the AdLock of the locked task rows, and the
// SeeTotals key that OpenAdLock writes.
constexpr int DiaryAd = 701;
constexpr int DiaryChest = 1501;

// Runs the diary and the grow-up chain on small hand-made tables, so that each expected count and
// badge can be worked out from the rows in Sources().
class DiaryTest : public TaskTest
{
protected:
    std::map<std::string, std::string> Sources() const override
    {
        // A diary row gives its id, its day, the action and the required amount. Rows 103 and 204
        // are the ad-locked last rows of days 1 and 2. In the grow-up table 103 needs stage 50
        // while its neighbours need stage 1, so 104 can be complete while 103 still blocks it. The
        // extras ask for one and two claimed rows.
        return {{"output_tbassignmentdiary",
                 Source({DiaryRow(101, 1, "Enemy", 2), DiaryRow(102, 1, "UseProps", 100, {{"PropsType", "Gem"}}),
                         DiaryRow(103, 1, "SeeAdStart", 1, json::object(), AdLock(DiaryAd)),
                         DiaryRow(201, 2, "Enemy", 1), DiaryRow(202, 2, "WeeklyLogins", 2),
                         DiaryRow(203, 2, "UseProps", 1, {{"PropsType", "Gold"}}),
                         DiaryRow(204, 2, "Adverture", 3, json::object(), AdLock(DiaryAd)),
                         DiaryRow(301, 3, "Enemy", 1), DiaryRow(302, 3, "DungeonStart", 1, {{"StageType", "Coin"}}),
                         DiaryRow(303, 3, "ReceiveBlessings", 1), DiaryRow(401, 4, "Enemy", 1),
                         DiaryRow(402, 4, "WeeklyLogins", 5)})},
                {"output_tbassignmentgrowup",
                 Source({GrowUpRow(101, "Adverture", 1), GrowUpRow(102, "Adverture", 1),
                         GrowUpRow(103, "Adverture", 50), GrowUpRow(104, "Adverture", 1),
                         GrowUpRow(105, "Enemy", 1, AdLock(DiaryAd))})},
                {"output_tbadconfig", Source({AdConfigRow(DiaryAd, "Diary7")})},
                {"global_tbprops",
                 Rows({PropsRow(Props::Gold, "Gold", 0, 100001), PropsRow(Props::Gem, "Gem", 0, 100002),
                       PropsRow(DiaryChest, "ActivityChest", 1)})},
                {"output_tbactivitychest",
                 Source({{{"Id", 1},
                          {"Num", 1},
                          {"RollType", "Drop"},
                          {"DropList", {Reward(Props::Gem, 3), Reward(Props::Gold, 50)}},
                          {"DropAdList", {0, 0}},
                          {"PropsTypes", json::array()},
                          {"MinRarityType", "Common"},
                          {"MaxRarityType", "Common"},
                          {"SummonPossibilities", json::array()}}})},
                {"output_tbassignmentdiaryextra",
                 Source({{{"Id", 1}, {"Progress", 1}, {"Reward", Reward(Props::Gem, 7)}},
                         {{"Id", 2}, {"Progress", 2}, {"Reward", Reward(DiaryChest, 1)}}})},
                {"global_tbsystemunlock", Unlocks({"OqiGrowUp"}, {"Diary7"})}};
    }

    // Starts the diary at this day-clock time and makes its listener, as the main screen does.
    void StartAt(std::int64_t time)
    {
        // The clock has to be set first, because the start call stamps the current time as
        // Diary7StartTime.
        SetNow(time);
        m_Data->StartActivityByDiary7();
        m_Engine->Singletons().CreateSingleton<AssignmentDiaryMgr>();
    }
    int Count(int id)
    {
        // A row that was never counted has no entry and reads as 0. ActivityData and its
        // Assignments must exist before this is called.
        const auto& counters = *Record().ActivityData->Assignments;
        auto it = counters.find(id);
        return it == counters.end() ? 0 : it->second;
    }
    std::pair<bool, int> Progress(int id)
    {
        // Gives the complete flag first and the progress second. The id must be in the diary
        // table, since the looked-up row is dereferenced unchecked.
        return m_Data->CheckAssigmentProgress(*Cfg::Output::TbAssignmentDiary::Instance()->GetOrDefault(id));
    }
    // Replaces the whole ad data with a single entry of 1 for DiaryAd, so other ad state set
    // earlier in a test is lost.
    void OpenAdLock() { Record().AdData.emplace().SeeTotals.emplace()[DiaryAd] = 1; }
    static void Kill(StageType type = StageType::Main) { Battle::StageEnemyDead::SendEventMessage(type); }
};

TEST_F(DiaryTest, DaysOpenOnCalendarDaysOfTheDayClock)
{
    // Before the start even day 1 is locked, and the end time reads 0.
    EXPECT_EQ(m_Data->GetActivityByDiary7EndTime(), 0);
    EXPECT_TRUE(m_Data->ActivityByDiary7IsLock(1));

    // Ten minutes before midnight, so that calendar days and elapsed 24-hour spans give different
    // answers.
    const std::int64_t start = DayClock(2024, 3, 6, 23, 50);
    StartAt(start);
    EXPECT_EQ(Record().ActivityData->Diary7StartTime, start);
    EXPECT_FALSE(m_Data->ActivityByDiary7IsLock(1));
    EXPECT_TRUE(m_Data->ActivityByDiary7IsLock(2));
    // A second start changes nothing.
    SetNow(start + 60);
    m_Data->StartActivityByDiary7();
    EXPECT_EQ(Record().ActivityData->Diary7StartTime, start);

    // Ten minutes later it is the next calendar day.
    SetNow(start + 600);
    // Only 600 seconds of the run have passed, yet midnight has come and day 2 is open.
    EXPECT_FALSE(m_Data->ActivityByDiary7IsLock(2));
    EXPECT_TRUE(m_Data->ActivityByDiary7IsLock(3));
    // The run's length, unlike its day locks, is measured from the exact start: 604800 - 600 =
    // 604200 seconds remain, which puts the end at 23:50 on March 13.
    EXPECT_EQ(m_Data->GetActivityByDiary7EndTime(), 7 * 86400 - 600);

    // A WeeklyLogins row reads the open day: day 5 opens on the fifth calendar day.
    SetNow(DayClock(2024, 3, 9, 23, 59));
    // March 9 is the fourth day, one short of the 5 that row 402 asks for. One minute later the
    // row is complete, and its progress then reads 1, not 5.
    EXPECT_EQ(Progress(402), (std::pair<bool, int>{false, 0}));
    SetNow(DayClock(2024, 3, 10, 0, 0));
    EXPECT_EQ(Progress(402), (std::pair<bool, int>{true, 1}));
    EXPECT_EQ(Progress(202), (std::pair<bool, int>{true, 1}));

    SetNow(start + 7 * 86400 + 1);
    // One second past the end the remaining time is negative instead of stopping at 0, the value
    // read before a start.
    EXPECT_LT(m_Data->GetActivityByDiary7EndTime(), 0);
}

TEST_F(DiaryTest, EventsCountIntoTheRowsOfOpenDaysUntilTheRunEnds)
{
    OpenGated();
    StartAt(DayClock(2024, 3, 6, 10));
    SetNow(DayClock(2024, 3, 8, 10));  // day 3
    Kill();
    Kill(StageType::Gem);
    // The main-stage kill counts at once into the rows of days 1, 2 and 3, including days already
    // past. Day 4 is still closed, so 401 gets nothing, and the gem-stage kill adds to none of
    // them.
    EXPECT_EQ((std::vector<int>{Count(101), Count(201), Count(301), Count(401)}), (std::vector<int>{1, 1, 1, 0}));

    // Gains and spendings alike count by their size.
    m_Data->HandlePropsDelta(Props::Gem, 50, false, PropsDeltaType::Drop_Mail);
    // A spending of 50 adds 50 instead of cancelling the gain, which brings row 102 to exactly its
    // required 100.
    m_Data->HandlePropsDelta(Props::Gem, -50, false, PropsDeltaType::Drop_Mail);
    EXPECT_EQ(Count(102), 100);
    EXPECT_EQ(Count(203), 0);
    // A gold gain beyond the counter's range holds the counter at its top.
    m_Data->HandlePropsDelta(Props::Gold, Platform::BigInteger::Parse("100000000000000000000"), false,
                             PropsDeltaType::Drop_Mail);
    // The extra 5 arrives when the counter is already full, so this also checks that it neither
    // wraps nor moves off its top.
    m_Data->HandlePropsDelta(Props::Gold, 5, false, PropsDeltaType::Drop_Mail);
    EXPECT_EQ(Count(203), TaskCounters::Max);

    AdRewardEvent::SendEventMessage(Cfg::AdType::BattleBuffAtk);
    AdRewardEvent::SendEventMessage(Cfg::AdType::ShopEquip);
    // Row 103 takes both ad types, while row 303 counts only one of the two.
    EXPECT_EQ(Count(103), 2);
    EXPECT_EQ(Count(303), 1);
    Battle::StagePassedEvent::SendEventMessage(StageType::Main, 3, 4);
    Battle::StagePassedEvent::SendEventMessage(StageType::Coin, 1, 2);
    // Row 302 names the Coin stage type, so the main-stage pass sent first does not count.
    EXPECT_EQ(Count(302), 1);

    // Exactly seven days after the start. The end moment itself is already outside the run, so the
    // kill below leaves 101 at its earlier 1.
    SetNow(DayClock(2024, 3, 13, 10));  // the run is over
    Kill();
    EXPECT_EQ(Count(101), 1);
}

TEST_F(DiaryTest, TheBadgeShowsAClaimableRowElseAnAdLockedLastRowOfAnOpenDay)
{
    StartAt(DayClock(2024, 3, 6, 10));
    // Two kills are what row 101 asks for, so it is complete before the feature is unlocked.
    Times(2, [] { Kill(); });
    // The diary is locked: rows count, but no badge shows.
    EXPECT_EQ(Count(101), 2);
    EXPECT_EQ(Badge("ActivityDiary7"), std::nullopt);

    OpenGated();
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityDiary7"), RedDotType::RedDot);
    // Marks 101 as claimed directly in the record, without going through a claim and its reward.
    // What is left of day 1 is 102, not done, and 103 behind its ad lock, so the badge turns to
    // the ad kind even though 103 has no progress.
    Record().ActivityData->Diary7RecData->push_back(101);
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityDiary7"), RedDotType::Ad);
    // With the lock open, 103 is an ordinary row at progress 0, so nothing is left to show.
    OpenAdLock();
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityDiary7"), std::nullopt);
    // Day 2's ad row is the one asked for the next day.
    SetNow(DayClock(2024, 3, 7, 10));
    // Closes the ad lock again, so both badge kinds have a reason to show: 202 is complete and 204
    // is ad-locked. The claimable row wins.
    Record().AdData.reset();
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityDiary7"), RedDotType::RedDot);  // 202: day 2 is open

    // Row 202 is still complete and unclaimed, but the run has ended and its badge goes with it.
    SetNow(DayClock(2024, 3, 13, 10));
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityDiary7"), std::nullopt);
}

TEST_F(DiaryTest, OnlyTheRowAfterTheLargestClaimedGrowUpRowLightsItsBadge)
{
    // Stage 10 completes the three rows that need stage 1 and leaves 103, which needs stage 50,
    // open.
    Record().MainStageId = 10;
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityOqiGrowUp"), RedDotType::RedDot);  // 101

    *Record().ActivityData->OqiGrowUpRecData = {101, 102};
    m_Data->RefActivityRedPoint();
    // 104 is complete, but 103 is next.
    EXPECT_EQ(m_Data->IsShowActivityOqiGrowUpRedPoint(), 0);
    EXPECT_EQ(Badge("ActivityOqiGrowUp"), std::nullopt);
    // Stage 51 means that stage 50 has been passed, so 103 is now complete and becomes claimable.
    Record().MainStageId = 51;
    EXPECT_EQ(m_Data->IsShowActivityOqiGrowUpRedPoint(), 1);

    *Record().ActivityData->OqiGrowUpRecData = {102, 104, 101, 103};
    // The claimed list is out of order on purpose. The next row follows the largest id, 104, and
    // not the last entry, 103, so it is 105, which still lacks its kill. The result is 0 for
    // nothing to show, 1 for a claimable row and 2 for one waiting for its ad.
    EXPECT_EQ(m_Data->IsShowActivityOqiGrowUpRedPoint(), 0);
    Kill();
    // An ad-locked row asks for the ad first.
    EXPECT_EQ(m_Data->IsShowActivityOqiGrowUpRedPoint(), 2);
    m_Data->RefActivityRedPoint();
    EXPECT_EQ(Badge("ActivityOqiGrowUp"), RedDotType::Ad);
    OpenAdLock();
    EXPECT_EQ(m_Data->IsShowActivityOqiGrowUpRedPoint(), 1);
}

const Cfg::Output::CfgAssignmentDiary& DiaryCfg(int id)
{
    // The reference points to the table's own row. The id must exist, since the lookup result is
    // dereferenced unchecked.
    return *Cfg::Output::TbAssignmentDiary::Instance()->GetOrDefault(id);
}

const Cfg::Output::CfgAssignmentGrowUp& GrowUpCfg(int id)
{
    return *Cfg::Output::TbAssignmentGrowUp::Instance()->GetOrDefault(id);
}

TEST_F(DiaryTest, DiaryClaimsPayOnceOnOpenDaysAndNeverPastAClosedLock)
{
    // Has to exist before the claims, because the repeat error is looked for in it later.
    Platform::Testing::CapturedLog log;
    StartAt(DayClock(2024, 3, 6, 10));
    OpenGated();
    Times(2, [] { Kill(); });
    (*Record().ActivityData->Assignments)[103] = 1;  // done, behind its ad lock
    (*Record().ActivityData->Assignments)[201] = 1;  // done, day 2 still closed
    // The balance is taken once, before the first claim. Both later comparisons start from it, so
    // a row paid twice would show up in the second one.
    const Platform::BigInteger before = m_Data->GetPropsNum(Props::Gem);
    EXPECT_TRUE(m_Data->ReceiveDiary7Task(DiaryCfg(101)));
    EXPECT_EQ(m_Data->GetPropsNum(Props::Gem) - before, DiaryCfg(101).Reward.Num);
    struct Case
    {
        const char* name;
        int id;
    };
    // Each case fails for one reason only: 103 and 201 were given full counters above, so just the
    // lock and the closed day can refuse them.
    for (const Case c : {Case{"repeat", 101}, Case{"not done", 102}, Case{"ad-locked", 103}, Case{"closed day", 201}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_Data->ReceiveDiary7Task(DiaryCfg(c.id)));
    }
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, DataMgrActivity::RepeatClaimLog));
    // Claiming the whole day obeys the same rules as single claims: 101 is taken, 102 is not done
    // and 103 is locked, so the result is empty and the claimed list stays at 101.
    EXPECT_TRUE(m_Data->ReceiveDiary7AllTasks(1).empty());
    EXPECT_EQ(*Record().ActivityData->Diary7RecData, std::vector<int>{101});

    OpenAdLock();
    // The open lock frees 103 alone. The returned list holds only rows granted by this call, so
    // 101 is not in it.
    const auto granted = m_Data->ReceiveDiary7AllTasks(1);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Id, 103);
    EXPECT_EQ(m_Data->GetPropsNum(Props::Gem) - before, DiaryCfg(101).Reward.Num + DiaryCfg(103).Reward.Num);

    // The chests: reached by the claimed count, each once; a chest prop opens its chest.
    using Kind = DataMgrActivity::Diary7ExtraResult::Kind;
    const auto& extras = Cfg::Output::TbAssignmentDiaryExtra::Instance()->DataList();
    // Rows 101 and 103 are claimed by now, a count of 2, so both extras are within reach and the
    // second call can be refused only as a repeat.
    EXPECT_EQ(m_Data->ReceiveDiary7Extra(*extras[0]).kind, Kind::Plain);
    EXPECT_EQ(m_Data->ReceiveDiary7Extra(*extras[0]).kind, Kind::Refused);
    const auto chest = m_Data->ReceiveDiary7Extra(*extras[1]);
    EXPECT_EQ(chest.kind, Kind::DropChest) << ::testing::PrintToString(log.Texts(Platform::LogType::Error));
    EXPECT_FALSE(chest.drops.empty());
    // The refused repeat left no second entry for extra 1.
    EXPECT_EQ(*Record().ActivityData->Diary7RecExtraData, (std::vector<int>{1, 2}));
}

TEST_F(DiaryTest, GrowUpClaimsOnlyTheRowAfterTheHighestClaimedOne)
{
    // Stage 10 already completes 102, so the refusal below comes from the order alone.
    Record().MainStageId = 10;
    EXPECT_FALSE(m_Data->ReceiveGrowUpTask(GrowUpCfg(102))) << "not next";
    EXPECT_TRUE(m_Data->ReceiveGrowUpTask(GrowUpCfg(101)));
    EXPECT_FALSE(m_Data->ReceiveGrowUpTask(GrowUpCfg(101))) << "repeat";
    EXPECT_TRUE(m_Data->ReceiveGrowUpTask(GrowUpCfg(102)));
    EXPECT_FALSE(m_Data->ReceiveGrowUpTask(GrowUpCfg(103))) << "not done";
    // Passing stage 50 completes 103. 104 was complete all along and had to wait for it.
    Record().MainStageId = 51;
    EXPECT_TRUE(m_Data->ReceiveGrowUpTask(GrowUpCfg(103)));
    EXPECT_TRUE(m_Data->ReceiveGrowUpTask(GrowUpCfg(104)));
    // Completes 105, which is also next in order, so that only the ad lock can refuse it.
    Kill();
    EXPECT_FALSE(m_Data->ReceiveGrowUpTask(GrowUpCfg(105))) << "behind its ad lock";
    OpenAdLock();
    EXPECT_TRUE(m_Data->ReceiveGrowUpTask(GrowUpCfg(105)));
    EXPECT_EQ(*Record().ActivityData->OqiGrowUpRecData, (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_EQ(m_Data->GrowUpMaxRecId(), 105);
}

}  // namespace
}  // namespace Ostrand::Game
