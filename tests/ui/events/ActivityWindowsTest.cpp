// The activity hub, the diary, the grow-up chain, the login gift and the bomb task's windows over a
// fixture record on a fake clock.
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../../core/ClockFixture.h"
#include "../../platform/CapturedLog.h"
#include "../WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgActivityChest.h"
#include "config/output/CfgAssignmentBoom.h"
#include "config/output/CfgAssignmentDiary.h"
#include "config/output/CfgAssignmentDiaryExtra.h"
#include "config/output/CfgAssignmentGrowUp.h"
#include "core/assets/UniSoundHelper.h"
#include "net/TimeMgr.h"
#include "ui/events/UIActivity.h"
#include "ui/events/UIActivityDiary.h"
#include "ui/events/UIActivityGrowUp.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/events/UIDaily.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Game::Testing::DayClock;
using Platform::BigInteger;
using Cfg::PropsType;

class ActivityWindowsTest : public WindowTest
{
protected:
    // The base SetUp has to run first because it logs the player in and so provides the record.
    // Both stage numbers are set before InitActivity so that it already sees them.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Past every feature gate of the hub.
        Record().MaxMainStageId = 30;
        Record().MainStageId = 30;
        m_Data->InitActivity();
    }
    // Sets the server time in seconds. Frames go on advancing the clock from there, so time read
    // later in a test is a little past this value.
    void SetNow(std::int64_t time) { Game::TimeMgr::Instance()->InitServerTime(time); }
    // Looks at the node's own flag only, not at its parents. Null counts as hidden, so
    // EXPECT_FALSE(Shown(...)) also passes for a field that was never bound.
    static bool Shown(const Platform::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }
    static bool Shown(const Platform::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    // Tap ticks one frame and this adds a second, so that a change the handler leaves to the next
    // frame is visible to the caller.
    void Click(const Platform::Component* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }
    // Twenty frames are a third of a second. Tests that need to look at a window during its
    // opening call Open directly.
    template <class T>
    T* OpenDone()
    {
        T* w = Open<T>();
        if (w != nullptr)
        {
            Frames(20);  // past the opening animation
        }
        return w;
    }
    // The instance stays in the stack's cache after a close, so tests go on reading their window
    // pointer to see what was stopped.
    void Close(const std::string& name)
    {
        Stack().CloseWindow(name);
        Frames(2);
    }
    // Replaces the shop data altogether, so entry 1030 is the only one left. Tests call this
    // before they tap the ad tip's button, which is then enough to lift the lock.
    void NoAds()
    {
        Record().ShopData.emplace();
        Record().ShopData->ShopTimes.emplace();
        (*Record().ShopData->ShopTimes)[1030] = 1;
    }
    // Dereferences the activity data without a check, so it is for use after SetUp only.
    Game::ActivityData& Activity() { return *Record().ActivityData; }
    Platform::BigInteger Held(PropsType type) { return m_Data->GetPropsNum(type, 0); }
    // Brings the held amount to exactly this number by posting the difference: with 5 held,
    // Hold(type, 2) posts -3. An amount that already fits posts nothing.
    void Hold(PropsType type, int amount)
    {
        const BigInteger delta = BigInteger(amount) - Held(type);
        if (delta != BigInteger(0))
        {
            m_Data->HandlePropsDelta(type, delta, 0, false, Game::PropsDeltaType::None);
        }
    }
};

// Each case opens the hub anew, because its entries are compared with times written to the record
// before the open.
TEST_F(ActivityWindowsTest, HubShowsEntriesByLockAndEndTimeAndItsCountdownsStopAtClose)
{
    const std::int64_t now = DayClock(2027, 1, 2, 10);
    SetNow(now);
    struct Case
    {
        const char* name;
        int diaryStart;  // 0: never started
        int rechargeEnd;
        bool diary;
        bool recharge;
    };
    // Times are relative to now. The last diary started 8 * 86400 = 691200 seconds ago, a day more
    // than the seven days its tasks cover.
    const Case cases[] = {
        {"diary running, recharge running", int(now - 3600), int(now + 7200), true, true},
        {"diary never started, recharge in the past", 0, int(now - 5), false, false},
        {"diary over, recharge none", int(now - 8 * 86400), 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Activity().Diary7StartTime = c.diaryStart;
        Record().TotalRechargeData.emplace().EndTimeStamp = c.rechargeEnd;
        UIActivity* hub = OpenDone<UIActivity>();
        ASSERT_NE(hub, nullptr);
        Frame();
        EXPECT_TRUE(Shown(hub->Comps.mItemSubActivityCompsOqi.mGameObject));
        EXPECT_EQ(Shown(hub->Comps.mItemSubActivityCompsDiary.mGameObject), c.diary);
        EXPECT_EQ(Shown(hub->Comps.mItemSubActivityCompsTotalRecharge.mGameObject), c.recharge);
        // One countdown is expected for each timed entry on show. The cases do not control the
        // market entry, so its part is read from the window: the first case gives 1 + 1, plus 1 if
        // the market is shown.
        EXPECT_EQ(hub->RunningCountdowns(), int(c.diary) + int(c.recharge) +
                                                int(Shown(hub->Comps.mItemSubActivityCompsMarket.mGameObject)));
        Close(hub->WindowName());
        // Read through the pointer of the closed window, which the cache keeps alive.
        EXPECT_EQ(hub->RunningCountdowns(), 0);
    }
    // A countdown reaching zero hides its own entry only.
    Activity().Diary7StartTime = int(now);
    // Counted from the current time and not from now, since the frames of the cases above have
    // moved the clock. The opening takes about a third of a second of these three, so the entry is
    // still there for the first check.
    Record().TotalRechargeData.emplace().EndTimeStamp = int(Game::TimeHelper::GetTimeStamp() + 3);
    UIActivity* hub = OpenDone<UIActivity>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shown(hub->Comps.mItemSubActivityCompsTotalRecharge.mGameObject));
    // 240 frames, which carries the clock past the three seconds whatever the opening used up.
    Seconds(4);
    EXPECT_FALSE(Shown(hub->Comps.mItemSubActivityCompsTotalRecharge.mGameObject));
    EXPECT_TRUE(Shown(hub->Comps.mItemSubActivityCompsDiary.mGameObject));
    // The diary entry opens the diary.
    Click(hub->Comps.mItemSubActivityCompsDiary.mBtnGo);
    EXPECT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIActivityDiary>(); }));
}

// One diary run is followed through the day change, the claim of all tasks at once, and the ad
// lock on the day's last task.
TEST_F(ActivityWindowsTest, DiaryDaysOpenAtTheDayClockMidnightAndClaimAllLeavesTheAdLockedTask)
{
    // Started ten minutes before midnight UTC+8: day 2 opens at midnight, not a day later.
    const std::int64_t start = DayClock(2027, 1, 2, 23, 50);
    SetNow(start);
    Activity().Diary7StartTime = int(start);
    UIActivityDiary* diary = OpenDone<UIActivityDiary>();
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(diary->DayOpenAtOpening(1));
    EXPECT_FALSE(diary->DayOpenAtOpening(2));
    EXPECT_EQ(diary->TabPage(), 1);
    const std::string prefix = Game::L10nHelper::GetLanguage(UIActivityDiary::TimeTextId);
    // rfind with position 0 can match only at the start of the text, so this is a starts-with
    // test; the time left follows the prefix and is not compared.
    EXPECT_EQ(diary->Comps.mTmpQuestTime->GetText().rfind(prefix, 0), 0u);
    Close(diary->WindowName());
    // 23:50 plus 600 seconds is midnight exactly, so day 2 has to be open on the boundary itself.
    // The window is closed first because the open days are taken when it opens.
    SetNow(start + 600);
    diary = OpenDone<UIActivityDiary>();
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(diary->DayOpenAtOpening(2));
    EXPECT_FALSE(diary->DayOpenAtOpening(3));

    // Every task of day 1 done; the last one stays behind its ad lock.
    std::vector<const Cfg::Output::CfgAssignmentDiary*> day1;
    for (const auto* row : Cfg::Output::TbAssignmentDiary::Instance()->DataList())
        if (row->Day == 1)
            day1.push_back(row);
    // At least two tasks are needed: the last is held by its ad, and another must be left for the
    // claim to take.
    ASSERT_GE(day1.size(), 2u);
    ASSERT_EQ(day1.back()->LockCfg.LockType, Cfg::LockType::Ad);
    // Progress is written straight to the record, high enough for the tasks to count as done. The
    // window is opened again below to show it.
    for (const auto* row : day1)
        (*Activity().Assignments)[row->Id] = 100000;
    Close(diary->WindowName());
    diary = OpenDone<UIActivityDiary>();
    ASSERT_NE(diary, nullptr);
    const std::size_t cells = diary->Comps.mItemActivityDiaryCompsItemsList.size();
    ASSERT_LE(day1.size(), cells);
    // Cells past the day's tasks are hidden.
    for (std::size_t i = day1.size(); i < cells; ++i)
        EXPECT_FALSE(Shown(diary->Comps.mItemActivityDiaryCompsItemsList[i].mGameObject));
    EXPECT_FALSE(Shown(diary->Comps.mTransAllRecGray));
    Click(diary->Comps.mBtnAllRec);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommGet>(); }));
    std::vector<int> expected;
    // Written as i + 1 < size so that an empty list would not wrap around. With three tasks it
    // takes indexes 0 and 1 and leaves out the ad-locked one.
    for (std::size_t i = 0; i + 1 < day1.size(); ++i)
        expected.push_back(day1[i]->Id);
    // Compares order as well as content: the ids must be recorded in the order of the table.
    EXPECT_EQ(*Activity().Diary7RecData, expected);
    Close("Ostrand.UI.UICommGet");

    // The ad-locked task's claim button takes nothing either until the ad was watched.
    ItemActivityDiaryComps& last = diary->Comps.mItemActivityDiaryCompsItemsList[day1.size() - 1];
    Click(last.mBtnreceive);
    // The size is unchanged, so hiding the lock behind a claim button would not be enough; the
    // claim itself has to respect it.
    EXPECT_EQ(Activity().Diary7RecData->size(), expected.size());
    NoAds();
    ASSERT_EQ(diary->AdLockCell(), &last);
    EXPECT_TRUE(Shown(last.mTransAdLockbg));
    Click(last.mBtnAdUnLock);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));
    // Read after the claim of the other tasks, which may have paid the same item, so the
    // differences below belong to the last task alone.
    const BigInteger gems = m_Data->GetPropsNum(day1.back()->Reward.DropsId);
    Click(last.mBtnreceive);
    EXPECT_EQ(Activity().Diary7RecData->back(), day1.back()->Id);
    EXPECT_EQ(m_Data->GetPropsNum(day1.back()->Reward.DropsId) - gems, day1.back()->Reward.Num);
    Click(last.mBtnreceive);
    EXPECT_EQ(m_Data->GetPropsNum(day1.back()->Reward.DropsId) - gems, day1.back()->Reward.Num) << "paid once";
}

TEST_F(ActivityWindowsTest, DiaryChestsOpenOnceWhenReached)
{
    const std::int64_t start = DayClock(2027, 1, 2, 10);
    SetNow(start);
    Activity().Diary7StartTime = int(start);
    const auto& rows = Cfg::Output::TbAssignmentDiaryExtra::Instance()->DataList();
    ASSERT_FALSE(rows.empty());
    // Claimed tasks up to the first chest's threshold, one short of the second.
    Activity().Diary7RecData.emplace();
    // Only the number of claimed tasks matters for the chests, so made-up ids will do. A threshold
    // of 5 would enter 1000 to 1004.
    for (int i = 0; i < rows[0]->Progress; ++i)
        Activity().Diary7RecData->push_back(1000 + i);
    UIActivityDiary* diary = OpenDone<UIActivityDiary>();
    ASSERT_NE(diary, nullptr);
    auto& chests = diary->Comps.mItemProgressDiaryCompsItemRewardList;
    EXPECT_TRUE(Shown(chests[0].mTransflare));
    EXPECT_TRUE(Shown(chests[0].mTransunLock));
    for (std::size_t i = rows.size(); i < chests.size(); ++i)
        EXPECT_FALSE(Shown(chests[i].mGameObject)) << "no row for chest " << i;
    Click(chests[0].mGameObject);
    Frames(3);
    // The parentheses matter: vector(1, id) is one element, while braces would make a list of the
    // two numbers 1 and id.
    EXPECT_EQ(*Activity().Diary7RecExtraData, std::vector<int>(1, rows[0]->Id));
    EXPECT_TRUE(Shown(chests[0].mTransok));
    // With equal thresholds the second chest would be reached too and its click would claim it, so
    // the check is made only when it needs more.
    if (rows.size() > 1 && rows[1]->Progress > rows[0]->Progress)
    {
        Click(chests[1].mGameObject);
        EXPECT_EQ(Activity().Diary7RecExtraData->size(), 1u) << "not reached: only the preview";
    }
    Click(chests[0].mGameObject);
    EXPECT_EQ(Activity().Diary7RecExtraData->size(), 1u);
}

TEST_F(ActivityWindowsTest, GrowUpPaysInOrderAndTheAdLockedLastTaskWaitsForItsAd)
{
    const auto& rows = Cfg::Output::TbAssignmentGrowUp::Instance()->DataList();
    ASSERT_GE(rows.size(), 2u);
    // Set before the open and far along, so the tasks count as done and only the order and the ad
    // lock can hold a claim back.
    Record().MaxMainStageId = 100000;
    Record().MainStageId = 100000;
    UIActivityGrowUp* w = OpenDone<UIActivityGrowUp>();
    ASSERT_NE(w, nullptr);
    auto& cells = w->Comps.mItemActivityGrowUpItemsList;
    for (std::size_t i = rows.size(); i < cells.size(); ++i)
        EXPECT_FALSE(Shown(cells[i].mGameObject));
    // The second task is done but not next: no claim.
    EXPECT_TRUE(Shown(cells[1].mBtnReceiveGray));
    // Stops one short of the ad-locked last task. The window stays open throughout, so each claim
    // must itself move the "!" on to the next cell for the following round to pass.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].mTmpflag->GetText(), "!");
        Click(cells[i].mBtnreceive);
        EXPECT_EQ(Activity().OqiGrowUpRecData->back(), rows[i]->Id);
    }
    ItemActivityGrowUp& last = cells[rows.size() - 1];
    ASSERT_EQ(rows.back()->LockCfg.LockType, Cfg::LockType::Ad);
    EXPECT_TRUE(Shown(w->Comps.mTransAdLockbg));
    Click(last.mBtnreceive);
    EXPECT_EQ(Activity().OqiGrowUpRecData->size(), rows.size() - 1) << "the ad lock holds on the claim too";
    NoAds();
    Click(w->Comps.mBtnAdUnLock);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));
    // The lock has to go in the open window, without a close and open in between.
    EXPECT_FALSE(Shown(w->Comps.mTransAdLockbg));
    Click(last.mBtnreceive);
    EXPECT_EQ(Activity().OqiGrowUpRecData->size(), rows.size());
}

TEST_F(ActivityWindowsTest, LoginGiftClaimsTodaysDayOnceAndShowsCloseAfterTheClaim)
{
    const auto& rewards = Cfg::Global::TbCommon::Instance()->Data().Daily7;
    ASSERT_EQ(rewards.size(), 7u);
    SetNow(DayClock(2027, 1, 2, 10));
    struct Case
    {
        int claimed;
        bool bigCell;
    };
    // The two ends of the week: no day claimed yet, so the first reward is due, and six claimed,
    // so the seventh is due and uses the big cell.
    for (const Case c : {Case{0, false}, Case{6, true}})
    {
        SCOPED_TRACE(c.claimed);
        Record().Daily7.emplace();
        // Six claims fall on 1 to 6 December 2026, all before today's 2 January 2027, so today's
        // claim is still free.
        for (int i = 0; i < c.claimed; ++i)
            Record().Daily7->push_back(int(DayClock(2026, 12, 1 + i, 10)));
        ASSERT_TRUE(m_Data->IsShowDaily7());
        // The number of days claimed is also the index of the next reward: 0 gives the first, 6
        // the seventh.
        const BigInteger before = m_Data->GetPropsNum(rewards[std::size_t(c.claimed)].DropsId);
        UIDaily* w = Open<UIDaily>();
        ASSERT_NE(w, nullptr);
        Frame();
        EXPECT_FALSE(Shown(w->Comps.mBtnClose));
        // Nothing is tapped: the window claims by itself, within at most 120 frames or two
        // seconds. The close button must stay hidden until then.
        ASSERT_TRUE(FramesUntil([w] { return w->ClaimDone(); }, 120));
        EXPECT_EQ(int(Record().Daily7->size()), c.claimed + 1);
        EXPECT_EQ(m_Data->GetPropsNum(rewards[std::size_t(c.claimed)].DropsId) - before,
                  rewards[std::size_t(c.claimed)].Num);
        EXPECT_TRUE(Shown(w->Comps.mBtnClose));
        EXPECT_EQ(Shown(w->Comps.mItemDailyBigCompsDailyBig.mImgFlag), c.bigCell);
        Close(w->WindowName());
        // Opened again the same day: nothing more.
        w = Open<UIDaily>();
        ASSERT_NE(w, nullptr);
        // ClaimDone must also become true when there was nothing to claim, or the player could not
        // get out of the window.
        ASSERT_TRUE(FramesUntil([w] { return w->ClaimDone(); }, 120));
        EXPECT_EQ(int(Record().Daily7->size()), c.claimed + 1);
        Close(w->WindowName());
    }
}

// Checks the data rather than a window: the tests above take for granted that last tasks are
// ad-locked, and rows beyond a layout's cells would have nowhere to be shown.
TEST_F(ActivityWindowsTest, TheDefaultDataFillsTheWindowsLayouts)
{
    // Grow-up: ids 1 to 20, the last behind an ad lock.
    const auto& chain = Cfg::Output::TbAssignmentGrowUp::Instance()->DataList();
    ASSERT_EQ(chain.size(), 20u);
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(chain[i]->Id, int(i) + 1);
    EXPECT_EQ(chain.back()->LockCfg.LockType, Cfg::LockType::Ad);
    // Diary: seven days of at most eleven tasks, the last of each ad-locked.
    std::map<int, std::vector<const Cfg::Output::CfgAssignmentDiary*>> days;
    for (const auto* row : Cfg::Output::TbAssignmentDiary::Instance()->DataList())
        days[row->Day].push_back(row);
    EXPECT_EQ(days.size(), 7u);
    for (const auto& [day, rows] : days)
    {
        SCOPED_TRACE(day);
        // Checked as equal, so a day with fewer tasks than the layout has cells fails as well as
        // one with more.
        EXPECT_EQ(rows.size(), std::size_t(UIActivityDiaryComps::CellCount));
        EXPECT_EQ(rows.back()->LockCfg.LockType, Cfg::LockType::Ad);
    }
    // Seven chests, among them activity chests of both openings.
    const auto& extras = Cfg::Output::TbAssignmentDiaryExtra::Instance()->DataList();
    ASSERT_EQ(extras.size(), std::size_t(UIActivityDiaryComps::ChestCount));
    bool drop = false, drawn = false;
    for (const auto* row : extras)
    {
        // A reward leads to its chest in two steps: DropsId finds the props row, and for an
        // activity chest that row's Index finds the chest.
        const auto* props = Cfg::Global::TbProps::Instance()->GetOrDefault(row->Reward.DropsId);
        ASSERT_NE(props, nullptr);
        if (props->Type == PropsType::ActivityChest)
        {
            const auto* chest = Cfg::Output::TbActivityChest::Instance()->GetOrDefault(props->Index);
            ASSERT_NE(chest, nullptr);
            (chest->RollType == Cfg::RollType::Drop ? drop : drawn) = true;
            // The choice above counts whatever is not Drop as drawn, so DropRand has to be ruled
            // out separately.
            EXPECT_NE(chest->RollType, Cfg::RollType::DropRand);
        }
    }
    EXPECT_TRUE(drop);
    EXPECT_TRUE(drawn);
}

// Works on the first task of the table. The tests vary the main stage, the scissors held and the
// moment the window is closed.
class BoomDetailTest : public ActivityWindowsTest
{
protected:
    const Cfg::Output::CfgAssignmentBoom& Row() { return *Cfg::Output::TbAssignmentBoom::Instance()->DataList().front(); }
    // A milestone is passed when its stage is below mainStage. With milestones at 5 and 10, stage
    // 6 passes the first, and it takes 11 to pass both.
    void StartTask(int mainStage)
    {
        m_Data->StartAssignmentBoomTask(Row());
        Record().MainStageId = mainStage;
    }
    UIAssignmentBoomDetail* OpenDetail(Platform::UserData data = {})
    {
        UIAssignmentBoomDetail* w = Open<UIAssignmentBoomDetail>(std::move(data));
        if (w != nullptr)
        {
            Frames(20);  // past the opening animation
        }
        return w;
    }
    void TapCell(UIAssignmentBoomDetail& w, int i)
    {
        Tap(w.Cell(i)->GetGameObject());
        Frame();
    }
};

// The window shows the first task, but the cells of its layout are measured against the longest
// one in the table, since they all share it.
TEST_F(BoomDetailTest, TheLayoutFileHoldsEveryMilestoneOfTheLongestTask)
{
    StartTask(1);
    UIAssignmentBoomDetail* w = OpenDetail();
    ASSERT_NE(w, nullptr);
    std::size_t longest = 0;
    for (const auto* row : Cfg::Output::TbAssignmentBoom::Instance()->DataList())
        longest = std::max(longest, row->TaskStageId.size());
    EXPECT_TRUE(UIAssignmentBoomDetail::LayoutFits(w->Comps, int(longest)));
    // -1 stands for no sound playing; the tests that close the window early expect it again
    // afterwards.
    EXPECT_NE(w->PlaySoundId(), -1);
}

// Claims every milestone in turn, first without scissors and then with exactly enough, so a step
// that took two would leave the last one unpaid.
TEST_F(BoomDetailTest, MilestonesTakeScissorsAndThePrizePaysOnce)
{
    const auto& row = Row();
    const int steps = int(row.TaskStageId.size());
    ASSERT_GE(steps, 2);
    // Every milestone passed; a stage equal to the reference would not be.
    StartTask(row.TaskStageId.back() + 1);
    Hold(PropsType::Scissors, 0);
    UIAssignmentBoomDetail* w = OpenDetail();
    ASSERT_NE(w, nullptr);
    // The range is cut into one part more than there are milestones, so the bar is not full before
    // the prize. Four milestones give 4 / 5 - 0.07 = 0.73.
    EXPECT_NEAR(w->Comps.mSliderProgress->Value(), float(steps) / float(steps + 1) - 0.07f, 1e-4);

    // No scissors: the tip, nothing recorded, no key.
    TapCell(*w, 0);
    // The list may not exist before the first claim, so a missing list and an empty one both count
    // as nothing recorded.
    EXPECT_TRUE(!Record().AssignmentBoomReceives || Record().AssignmentBoomReceives->empty());
    EXPECT_FALSE(w->KeyFlying());

    Hold(PropsType::Scissors, steps);
    const auto& props = *Cfg::Global::TbProps::Instance()->GetOrDefault(row.PropId);
    const BigInteger leaders = m_Data->GetPropsNum(props.Type, props.Index);
    for (int i = 0; i < steps; ++i)
    {
        SCOPED_TRACE(i);
        TapCell(*w, i);
        // The scissors are taken at the tap, before the key lands. With three steps 2, 1 and 0 are
        // left, so if the second tap below were counted, the next round would find one too few.
        EXPECT_EQ(Held(PropsType::Scissors), BigInteger(steps - i - 1));
        EXPECT_TRUE(w->KeyFlying());
        TapCell(*w, i);  // busy while the key flies
        ASSERT_TRUE(FramesUntil([w] { return !w->KeyFlying(); }, 120));
        // Left out for the last step, because that claim ends the task and the list no longer has
        // to hold its milestones.
        if (i + 1 < steps)
        {
            EXPECT_EQ(int(Record().AssignmentBoomReceives->size()), i + 1);
        }
    }
    // The last claim grants the leader and ends the task.
    EXPECT_EQ(m_Data->GetPropsNum(props.Type, props.Index) - leaders, BigInteger(1));
    // 0 means that no task is running.
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 0);
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIAssignmentBoomDetail>(); }, 120));
    // Gives a second payment some frames to turn up after the window has closed itself.
    Frames(5);
    EXPECT_EQ(m_Data->GetPropsNum(props.Type, props.Index) - leaders, BigInteger(1)) << "paid once";
}

TEST_F(BoomDetailTest, ClosingDuringTheBarStepStopsSoundShakeAndCountdown)
{
    const auto& row = Row();
    StartTask(row.TaskStageId[1]);
    // Opened directly, since the extra frames of OpenDetail could carry the bar past the step this
    // test wants to interrupt.
    UIAssignmentBoomDetail* w = Open<UIAssignmentBoomDetail>({row.TaskStageId[0] + 1});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->BarTweening());
    // The bar first stands at the old step, then moves on by one.
    const float parts = float(row.TaskStageId.size() + 1);
    // With four milestones parts is 5, so the second step ends at 2 / 5 - 0.07 = 0.33. The bar
    // must still be below 0.32, that is, on its way.
    EXPECT_LT(w->Comps.mSliderProgress->Value(), 2.0f / parts - 0.07f - 0.01f);
    Close(w->WindowName());
    EXPECT_EQ(w->PlaySoundId(), -1);
    EXPECT_FALSE(w->BarTweening());
    EXPECT_FALSE(Platform::TweenEngine::Current().IsTweening(&w->Comps.mImgboomIcon->GetTransform()));
    // The text is kept after the close and compared two seconds later, long enough for a countdown
    // in seconds to have changed it.
    const std::string time = w->Comps.mTmpTime->GetText();
    Seconds(2);
    EXPECT_EQ(w->Comps.mTmpTime->GetText(), time) << "the countdown stopped";
}

TEST_F(BoomDetailTest, ClosingDuringThePrizesBarKeepsThePrizeAndStopsEverything)
{
    const auto& row = Row();
    const int steps = int(row.TaskStageId.size());
    StartTask(row.TaskStageId.back() + 1);
    Hold(PropsType::Scissors, steps);
    UIAssignmentBoomDetail* w = OpenDetail();
    ASSERT_NE(w, nullptr);
    const auto& props = *Cfg::Global::TbProps::Instance()->GetOrDefault(row.PropId);
    const BigInteger leaders = m_Data->GetPropsNum(props.Type, props.Index);
    for (int i = 0; i < steps; ++i)
    {
        TapCell(*w, i);
        ASSERT_TRUE(FramesUntil([w] { return !w->KeyFlying(); }, 120));
    }
    // The last key has landed and the closing bar is still moving: the close has to come in this
    // gap, so no frames may be added before it.
    ASSERT_TRUE(w->BarTweening()) << "the prize's bar runs";
    Close(w->WindowName());
    // The prize is in the record as soon as the close is done, so it cannot depend on the bar
    // reaching its end.
    EXPECT_EQ(m_Data->GetPropsNum(props.Type, props.Index) - leaders, BigInteger(1));
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 0);
    EXPECT_EQ(w->PlaySoundId(), -1);
    EXPECT_FALSE(w->BarTweening());
    // A full second for a leftover callback to show itself, either by opening the leader window or
    // by paying the prize again.
    Frames(60);
    EXPECT_FALSE(Stack().HasWindow(UIAssignmentBoomDetail::LeaderWindow));
    EXPECT_EQ(m_Data->GetPropsNum(props.Type, props.Index) - leaders, BigInteger(1));
}

}  // namespace
}  // namespace Ostrand::UI
