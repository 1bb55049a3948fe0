// The main screen's stage panel over a new account: the battle's stage events for each stage type,
// the boss button popped in loop mode and tapped through the raycaster, the boss timer, the coin
// counter, the bomb-cat head, the trait panel, the bomb task's scissors marks, and bad design data.
#include "WindowFixture.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/output/CfgAssignmentBoom.h"
#include "core/data/LocalDataMgr.h"
#include "core/events/BattleEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reward/RewardList.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/EventBus.h"
#include "platform/Log.h"
#include "platform/TypeName.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UIMain.h"

namespace Ostrand::UI::Testing
{

namespace
{

using Battle::StagePassedEvent;
using Battle::UpdateStageInfoEvent;
using Cfg::StageType;
using Game::L10nHelper;

// Reads the hierarchy state, so a node under a hidden parent counts as hidden even if its own flag
// is on. The pointer is dereferenced unchecked, so callers pass a bound node.
bool Shows(const Platform::Component* node) { return node->GetGameObject().ActiveInHierarchy(); }

// Shared ground for the stage tests. They drive the window by sending battle events and then read
// its components back, while the listener counts boss challenges and the log hook collects lines.
// Tests that need special numbers write them straight into the loaded config rows through
// const_cast pointers.
class MainScreenStageTest : public WindowTest
{
protected:
    // The base setup comes first because the config tables and m_Unlocks are read further down.
    // The closing assertion is fatal, so googletest skips the test body when the CatBomb row is
    // absent but still runs TearDown.
    void SetUp() override
    {
        WindowTest::SetUp();
        listeners.Add<Battle::ChallengeBossEvent>([this](Battle::ChallengeBossEvent&) { ++challenges; });
        logHook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // Keeps warnings plus any line that begins with CheckBoomHead, since find must
                // return position 0. Errors and ordinary messages are dropped, which is what lets
                // the tests compare logs.size() with an exact count.
                if (type == Platform::LogType::Warning || text.find("CheckBoomHead") == 0)
                {
                    logs.emplace_back(text);
                }
            });
        common = &const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
        catBomb = const_cast<Cfg::Global::CfgSystemUnLock*>(m_Unlocks->GetCfg(Cfg::SystemUnLockType::CatBomb));
        ASSERT_NE(catBomb, nullptr);
    }
    void TearDown() override
    {
        // The hook and the listeners capture this, so they are detached before the base teardown;
        // whatever the teardown logs or sends no longer reaches the fixture.
        Platform::Log::RemoveHook(logHook);
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // Must run before C(), which dereferences main. The log is cleared after opening, so later
    // counts cover what the test itself triggers and not what the window logged on its way up.
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    UIMain& OpenMain()
    {
        main = Open<UIMain>();
        EXPECT_NE(main, nullptr);
        logs.clear();
        return *main;
    }
    UIMainComps& C() { return main->Comps; }

    // A remaining time of -1 stands for the wave phase; the boss tests pass a number of seconds
    // instead.
    static void SendMain(int stageId, int wave, bool inLoop, int remaining)
    {
        UpdateStageInfoEvent::SendEventMessage(StageType::Main, stageId, wave, inLoop, remaining);
    }
    static void SendPassed(int stageId, int newMax)
    {
        StagePassedEvent::SendEventMessage(StageType::Main, stageId, newMax);
    }
    // The fallback of -7 matches neither stored setting, 0 or 1, so a key that was never written
    // cannot pass for a stored 0.
    int Device(const char* key) { return m_Local->GetInt(key, -7, false); }
    // The stat is held in ten-thousandths and the integer division drops the fraction: a base of
    // 30 with a stat of 25000 gives 30 + 2 = 32. The sum is computed on every call, so a changed
    // BossLimitTime counts from the next call on.
    int BossLimit() const { return common->BossLimitTime + int(m_Data->GetFinalStatsValue(Cfg::StatsType::BattleTimeLimit).ToInt32() / 10000); }
    static std::string DungeonName(StageType type)
    {
        return L10nHelper::GetLanguage(Cfg::Battle::TbDungeonEnter::Instance()->Get(type).Name);
    }
    // Matches a substring anywhere in the collected lines. A false result speaks only for warnings
    // and CheckBoomHead lines, because the hook keeps nothing else.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : logs)
        {
            if (line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    UIMain* main = nullptr;
    Cfg::Global::CfgCommon* common = nullptr;
    // Points into the live unlock row, so setting NumRequire changes the rule the window is tested
    // against.
    Cfg::Global::CfgSystemUnLock* catBomb = nullptr;
    Platform::ListenerGroup listeners;
    int challenges = 0;
    int logHook = 0;
    std::vector<std::string> logs;
};

TEST_F(MainScreenStageTest, EachStageTypeShowsItsPanelTitleCounterAndTimer)
{
    const int gemStage = Cfg::Battle::TbGemStage::Instance()->DataList().front()->Id;
    const int gemWaves = Cfg::Battle::TbGemStage::Instance()->DataList().front()->WaveCount();
    const int relicWaves = Cfg::Battle::TbRelicStage::Instance()->Data().WaveCount;
    const Cfg::Battle::CfgMainStage& stage = *Cfg::Battle::TbMainStage::Instance()->DataList().at(4);
    struct Case
    {
        StageType type;
        UpdateStageInfoEvent message;
        std::string title;
        std::string counter;
        std::string timer;  // the dungeons' shared clock
    };
    // Fills the message field by field and leaves the loop flag at its default; the main stage
    // case relies on that when it expects the repeat mark to be hidden.
    const auto event = [](StageType type, int id, int wave, int remaining, float progress)
    {
        UpdateStageInfoEvent m;
        m.StageType = type;
        m.CurrentStageId = id;
        m.CurrentStageWaveIndex = wave;
        m.RemainningTime = remaining;
        m.Progress = progress;
        return m;
    };
    // The cases pin down the number formats. Gem wave 2 prints as 2, whereas trait wave 0 prints
    // as 1. The clock gains an hours part at 3600 seconds, while 75 seconds stays 01:15. The coin
    // case has progress 1, no damage done yet, so its counter is empty.
    const Case cases[] = {
        {StageType::Main, event(StageType::Main, stage.Id, 2, -1, 0),
         L10nHelper::GetLanguage(int(stage.StageDegree)) + " " + std::to_string(stage.Chapter) + "-" +
             std::to_string(stage.Level),
         "", ""},
        {StageType::Gem, event(StageType::Gem, gemStage, 2, 75, 0), DungeonName(StageType::Gem) + " " +
                                                                     std::to_string(gemStage),
         "2/" + std::to_string(gemWaves), "01:15"},
        {StageType::Coin, event(StageType::Coin, 3, 0, 61, 1), DungeonName(StageType::Coin) + " 3", "", "01:01"},
        {StageType::Relic, event(StageType::Relic, 4, 1, 3600, 0), DungeonName(StageType::Relic) + " 4",
         "1/" + std::to_string(relicWaves), "01:00:00"},
        {StageType::Trait, event(StageType::Trait, 0, 0, 9, -2), DungeonName(StageType::Trait), "1", "00:09"},
    };
    OpenMain();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cfg::EnumToString(c.type));
        // The case is const while event handlers take their message by non-const reference, so a
        // copy is sent.
        UpdateStageInfoEvent message = c.message;
        Platform::EventBus::Current().Send(message);
        // Gives the wave bar and its mark time to settle before their exact values are compared.
        Seconds(0.4);
        const std::vector<bool> panels = {Shows(C().mTransMainStage), Shows(C().mTransGemStage),
                                          Shows(C().mTransCoinStage), Shows(C().mTransRelicStage),
                                          Shows(C().mTransTraitStage)};
        std::vector<bool> expected(5, false);
        // Indexes by the enum's value, so the panels above must be listed in the order of
        // StageType: Main, Gem, Coin, Relic, Trait. A new or reordered type has to be matched
        // there.
        expected[size_t(c.type)] = true;
        EXPECT_EQ(panels, expected);
        EXPECT_EQ(Shows(C().mTransStageTimer), c.type != StageType::Main);
        EXPECT_FALSE(c.title.empty());
        switch (c.type)
        {
            case StageType::Main:
                EXPECT_EQ(C().mTmpStage->GetText(), c.title);
                EXPECT_TRUE(Shows(C().mTransWave));
                EXPECT_FALSE(Shows(C().mTransReapeat));
                EXPECT_FALSE(Shows(C().mTransBossTimer));
                EXPECT_FALSE(Shows(C().mBtnBoss));
                EXPECT_FLOAT_EQ(C().mImgWaveRatio->FillAmount(), 0.53f);
                EXPECT_FLOAT_EQ(C().mRectWaveMark->AnchoredPosition().x, 88);
                // An anchored position is relative to the parent, so the 88 above means the
                // intended spot only while the mark sits directly under the wave node.
                EXPECT_EQ(C().mRectWaveMark->GetTransform().Parent(), &C().mTransWave->GetTransform());
                break;
            case StageType::Gem:
                EXPECT_EQ(C().mTmpGemStageTitle->GetText(), c.title);
                EXPECT_EQ(C().mTmpGemStageWave->GetText(), c.counter);
                break;
            case StageType::Coin:
                EXPECT_EQ(C().mTmpCoinStageTitle->GetText(), c.title);
                EXPECT_EQ(C().mTmpCoinStageNum->GetText(), c.counter);
                break;
            case StageType::Relic:
                EXPECT_EQ(C().mTmpRelicStageTitle->GetText(), c.title);
                EXPECT_EQ(C().mTmpRelicStageWave->GetText(), c.counter);
                break;
            case StageType::Trait:
                EXPECT_EQ(C().mTmpTraitStageTitle->GetText(), c.title);
                EXPECT_EQ(C().mTmpTraitStageWave->GetText(), c.counter);
                EXPECT_FLOAT_EQ(C().mSliderTraitHpBar->Value(), 1);
                EXPECT_FLOAT_EQ(C().mSliderTraitDeltaHpBar->Value(), 1);
                break;
        }
        if (c.type != StageType::Main)
        {
            EXPECT_EQ(C().mTmpStageTime->GetText(), c.timer);
        }
    }

    // Waves beyond the bar's five steps empty it; the boss fight swaps the bar for its timer.
    SendMain(stage.Id, 7, false, -1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(C().mImgWaveRatio->FillAmount(), 0);
    EXPECT_FLOAT_EQ(C().mRectWaveMark->AnchoredPosition().x, 0);
    SendMain(stage.Id, 5, false, BossLimit());
    // Checked without a frame in between: the swap from bar to timer happens while the event is
    // being handled.
    EXPECT_FALSE(Shows(C().mTransWave));
    EXPECT_TRUE(Shows(C().mTransBossTimer));
}

TEST_F(MainScreenStageTest, LoopModePopsTheBossButtonAndATapReChallengesOnce)
{
    OpenMain();
    // Marks the tip as still due. The tap further down writes 0 to the same key, which is why the
    // second pop comes without it.
    m_Local->SetInt(UIMain::ShowingBtnBossTips, 1, false);
    SendMain(5, 1, true, -1);
    EXPECT_FALSE(Shows(C().mTransWave));
    EXPECT_TRUE(Shows(C().mTransReapeat));
    ASSERT_TRUE(Shows(C().mBtnBoss));
    // No frame has run since the event, so these are the starting pose: enlarged to 2.5 and placed
    // at -385, before any animation step.
    EXPECT_FLOAT_EQ(C().mBtnBoss->GetTransform().LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(C().mBtnBoss->GetGameObject().GetRectTransform()->AnchoredPosition().y, -385);
    EXPECT_FALSE(Shows(C().mGroupBtnBossTips));

    // The bounce overshoots below 1.8 on its way; the tip waits for the move down to end.
    Seconds(0.3);
    // A tolerance is needed here because the sample falls inside the animation and depends on
    // where the frame steps land. The end pose below is compared exactly.
    EXPECT_NEAR(C().mBtnBoss->GetTransform().LocalScale().x, 1.8f, 0.05f);
    EXPECT_FALSE(Shows(C().mGroupBtnBossTips));
    // Brings the total to 0.62 seconds, just past the end of the move. The tip is then active but
    // has barely begun to fade in, hence the low alpha; another 0.55 seconds completes the fade.
    Seconds(0.32);
    EXPECT_FLOAT_EQ(C().mBtnBoss->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(C().mBtnBoss->GetGameObject().GetRectTransform()->AnchoredPosition().y, -160);
    ASSERT_TRUE(Shows(C().mGroupBtnBossTips));
    EXPECT_LT(C().mGroupBtnBossTips->Alpha(), 0.2f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(C().mGroupBtnBossTips->Alpha(), 1);

    Platform::GameObject* hit = Tap(C().mBtnBoss->GetGameObject());
    ASSERT_NE(hit, nullptr);
    // The raycaster may report a graphic lying on the button instead of the button itself, so a
    // direct child is accepted too. Anything else would mean that another element covers the
    // button.
    EXPECT_TRUE(hit == &C().mBtnBoss->GetGameObject() ||
                hit->GetTransform().Parent() == &C().mBtnBoss->GetTransform())
        << hit->Name();
    Frame();
    EXPECT_EQ(challenges, 1);
    EXPECT_FALSE(Shows(C().mBtnBoss));
    EXPECT_FALSE(Shows(C().mGroupBtnBossTips));
    EXPECT_EQ(Device(UIMain::ShowingBtnBossTips), 0);

    // The next loop stage pops it again, this time without the tip.
    SendMain(5, 0, true, -1);
    // Longer than the 0.62 seconds after which the tip appeared the first time, so its absence
    // shows that it was skipped and is not merely pending.
    Seconds(0.7);
    EXPECT_TRUE(Shows(C().mBtnBoss));
    EXPECT_FALSE(Shows(C().mGroupBtnBossTips));
}

TEST_F(MainScreenStageTest, TheBossSliderJumpsOnlyAtTheFullLimit)
{
    OpenMain();
    const int limit = BossLimit();
    // Keeps half at 1 or more and below the limit, so the slider has a real distance to travel and
    // the ratio has a nonzero divisor.
    ASSERT_GT(limit, 2);
    SendMain(5, 5, false, limit);
    EXPECT_FLOAT_EQ(C().mSliderBossTimer->Value(), 1);

    const int half = limit / 2;
    SendMain(5, 5, false, half);
    Frame();
    // One frame after the event the bar is still near full, which tells a slide from a jump.
    EXPECT_GT(C().mSliderBossTimer->Value(), 0.9f);
    Seconds(0.5);
    // The slide is linear over about a second, so after half of it the value lies midway between 1
    // and the target. With a limit of 30, half is 15, the target 0.5 and the midpoint 0.75.
    EXPECT_NEAR(C().mSliderBossTimer->Value(), (1 + float(half) / float(limit)) / 2, 0.02f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(C().mSliderBossTimer->Value(), float(half) / float(limit));
}

TEST_F(MainScreenStageTest, TheCoinCounterStartsEmptyThenCountsUpToTheDamageShare)
{
    auto& row = const_cast<Cfg::Battle::CfgGoldStage&>(*Cfg::Battle::TbGoldStage::Instance()->DataList().front());
    // Progress is the share of health left, so the counter shows the reward times one minus
    // progress: 40000 * (1 - 0.25) = 30000.
    row.ClearReward.Num = Platform::BigInteger(40000);
    OpenMain();
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, row.Id, 60, 1.0f);
    EXPECT_EQ(C().mTmpCoinStageNum->GetText(), "");
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, row.Id, 59, 0.25f);
    Seconds(0.5);
    // Taken halfway through the count, so the text must be neither empty nor the final amount;
    // either would mean that the number does not run up.
    const std::string midway = C().mTmpCoinStageNum->GetText();
    EXPECT_NE(midway, "");
    EXPECT_NE(midway, Game::BigIntegerFormatter::AAFormat(Platform::BigInteger(30000)));
    Seconds(0.55);
    EXPECT_EQ(C().mTmpCoinStageNum->GetText(), Game::BigIntegerFormatter::AAFormat(Platform::BigInteger(30000)));

    // The kept counter runs on from there; a share of 312.5 in ten thousand goes to the even 312.
    row.ClearReward.Num = Platform::BigInteger(10000);
    // 0.96875 is 31/32 and exact in binary, so 10000 * 0.03125 is a true tie at 312.5. A value
    // that is only roughly halfway would not test the rounding rule.
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, row.Id, 58, 0.96875f);
    Seconds(1.05);
    EXPECT_EQ(C().mTmpCoinStageNum->GetText(), "312");
    // A time-only event (progress -1) leaves the number and the clock as they are.
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, row.Id, -2, -1.0f);
    Seconds(0.2);
    EXPECT_EQ(C().mTmpCoinStageNum->GetText(), "312");
    // The 58 comes from the event before; the -2 passed as remaining time is not printed.
    EXPECT_EQ(C().mTmpStageTime->GetText(), "00:58");
}

TEST_F(MainScreenStageTest, TheBombCatHeadAnimatesTowardsItsUnlockStage)
{
    // Fixes the divisor for the cases below: stage 12 gives 12 / 20 = 0.6 and stage 20 gives
    // exactly 1. From stage 21 on the unlock lies behind the player and the head stays hidden.
    catBomb->NumRequire = 20;
    struct Case
    {
        int mainStage;
        bool shows;
        float progress;
        // Whether the head is still there once the animation is over. Short of the goal it folds
        // into the circle; at exactly 20 it fills up and then disappears.
        bool staysAfter;
    };
    for (const Case& c : {Case{12, true, 0.6f, true}, Case{20, true, 1, false}, Case{21, false, 0, false},
                          Case{30, false, 0, false}})
    {
        SCOPED_TRACE(c.mainStage);
        Record().MainStageId = c.mainStage;
        OpenMain();
        ItemBoomHeadComps& head = C().mItemBoomHeadCompsBoomHead;
        SendPassed(c.mainStage, c.mainStage);
        // ActiveSelf reads the object's own flag, so the result does not depend on whether a
        // parent is shown.
        EXPECT_EQ(head.mGameObject->ActiveSelf(), c.shows);
        if (c.shows)
        {
            // The expected text stops right after the equals sign, so the check does not depend on
            // how the fraction is formatted.
            EXPECT_TRUE(Logged("CheckBoomHead stageId=" + std::to_string(c.mainStage) + " numRequire=20 progress="));
            // By now the bar has reached its value but has not begun to fold: full width, handle
            // on, circle off. The further 2.2 seconds below carry it through the fold to width 0.
            Seconds(0.7);
            EXPECT_FLOAT_EQ(head.mSliderProgress->Value(), c.progress);
            EXPECT_FLOAT_EQ(head.mSliderProgress->GetGameObject().GetRectTransform()->SizeDelta().x, 443);
            EXPECT_TRUE(head.mSliderProgress->HandleRect()->GetGameObject().ActiveSelf());
            EXPECT_FALSE(head.mTransCircleBg->GetGameObject().ActiveSelf());
            EXPECT_TRUE(head.mGameObject->ActiveSelf());
        }
        Seconds(2.2);
        EXPECT_EQ(head.mGameObject->ActiveSelf(), c.staysAfter);
        if (c.staysAfter)
        {
            EXPECT_TRUE(head.mTransCircleBg->GetGameObject().ActiveSelf());
            EXPECT_FALSE(head.mSliderProgress->HandleRect()->GetGameObject().ActiveSelf());
            EXPECT_FLOAT_EQ(head.mSliderProgress->GetGameObject().GetRectTransform()->SizeDelta().x, 0);

            // The circle replays the bar towards the current stage; a second tap mid-run is ignored.
            logs.clear();
            Tap(head.mTransCircleBg->GetGameObject());
            // The log was emptied just before the tap, so one entry means one replay was started.
            // No frame is run, so the click is handled within the tap.
            EXPECT_EQ(logs.size(), 1u);
            EXPECT_FALSE(head.mTransCircleBg->GetGameObject().ActiveSelf());
        }
        // Closes the window so that the next case starts with a fresh head rather than one left
        // folded or mid-run. Until the next OpenMain, main must not be used.
        Stack().CloseWindow(main->WindowName());
        Frame();
    }
}

TEST_F(MainScreenStageTest, ANewTraitWavePunchesTheChestAndFlashesTheBarEvenWithoutProgress)
{
    OpenMain();
    UpdateStageInfoEvent::SendEventMessage(StageType::Trait, 0, 30, -2.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(C().mImgTraitMaskBar->Alpha(), 0);
    UpdateStageInfoEvent::SendEventMessage(StageType::Trait, 0, 29, 0.5f);
    Seconds(0.1);
    // The two bars are staggered: after 0.1 seconds the front one is falling while the delta bar
    // still waits at full. Both have reached 0.5 by half a second.
    EXPECT_LT(C().mSliderTraitHpBar->Value(), 1);
    EXPECT_FLOAT_EQ(C().mSliderTraitDeltaHpBar->Value(), 1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(C().mSliderTraitHpBar->Value(), 0.5f);
    EXPECT_FLOAT_EQ(C().mSliderTraitDeltaHpBar->Value(), 0.5f);
    EXPECT_EQ(C().mTmpTraitStageWave->GetText(), "1");

    UpdateStageInfoEvent::SendEventMessage(StageType::Trait, 1, 28, -1.0f);
    // The second argument is the zero-based wave, so 1 is shown as 2. Progress -1 carries no
    // health, and the bar is still at 0.5 when it is checked after the flash.
    EXPECT_EQ(C().mTmpTraitStageWave->GetText(), "2");
    EXPECT_FLOAT_EQ(C().mImgTraitMaskBar->Alpha(), 1);
    // The punch swings out and back, and its peak falls on no fixed frame, so the largest scale
    // over 20 frames is kept. Starting from the rest scale of 1 means that a missing punch fails
    // the check.
    float widest = 1;
    for (int i = 0; i < 20; ++i)
    {
        Frame();
        widest = std::max(widest, C().mTransTraitChest->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.1f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(C().mTransTraitChest->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(C().mImgTraitMaskBar->Alpha(), 0);
    EXPECT_FLOAT_EQ(C().mSliderTraitHpBar->Value(), 0.5f);

    // The new wave's boss at full health refills both bars before they follow it.
    UpdateStageInfoEvent::SendEventMessage(StageType::Trait, 1, 27, 0.9f);
    EXPECT_FLOAT_EQ(C().mSliderTraitDeltaHpBar->Value(), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(C().mSliderTraitHpBar->Value(), 0.9f);
    EXPECT_FLOAT_EQ(C().mSliderTraitDeltaHpBar->Value(), 0.9f);
}

TEST_F(MainScreenStageTest, TheBombTasksStagesCarryScissorsAndTheirPassQueuesTheScissorsPopup)
{
    // Created before any stage is passed, so that the popup queue exists when the window has a
    // reward to add.
    auto* popups = m_Engine->Singletons().CreateSingleton<Game::WindowPopupMgr>();
    const Cfg::Output::CfgAssignmentBoom& task = *Cfg::Output::TbAssignmentBoom::Instance()->DataList().front();
    const int taskStage = task.TaskStageId.front();
    // The task is started in the data layer and its id written to the record before the window
    // opens, so the window finds a running task from its first event on.
    m_Data->StartAssignmentBoomTask(task);
    Record().AssignmentBoomTaskStartCfgId = task.Id;
    OpenMain();

    struct Case
    {
        int mainStage;
        int remaining;  // -1: the waves, else the boss fight
        bool bossScissors;
        bool stageScissors;
    };
    // Same stage, two phases: during the waves the scissors sit on the boss mark, and in the boss
    // fight they move to the stage mark. The stage after it shows neither.
    for (const Case& c : {Case{taskStage, -1, true, false}, Case{taskStage, BossLimit(), false, true},
                          Case{taskStage + 1, -1, false, false}})
    {
        SCOPED_TRACE(c.mainStage);
        Record().MainStageId = c.mainStage;
        SendMain(c.mainStage, 1, false, c.remaining);
        EXPECT_EQ(Shows(C().mTransBossScissors), c.bossScissors);
        EXPECT_EQ(Shows(C().mTransStageScissors), c.stageScissors);
    }

    SendPassed(taskStage + 1, 0);
    EXPECT_TRUE(popups->windowQueue.empty());
    SendPassed(taskStage, taskStage);
    EXPECT_TRUE(Shows(C().mTransVic));
    // Fatal on purpose, since front() on an empty queue is undefined.
    ASSERT_EQ(popups->windowQueue.size(), 1u);
    const Game::WindowPopupMgr::QueuedWindow& queued = popups->windowQueue.front();
    EXPECT_EQ(queued.WindowName, Platform::TypeName<UICommGet>());
    const auto* drops = queued.UserDatas.GetIf<Game::RewardList>(0);
    ASSERT_NE(drops, nullptr);
    ASSERT_EQ(drops->size(), 1u);
    EXPECT_EQ(drops->front().first->Type, Cfg::PropsType::Scissors);
    EXPECT_EQ(drops->front().second, Platform::BigInteger(1));
    // The stage id travels as the second datum after the rewards. The default of -1 makes a
    // missing entry fail the comparison.
    EXPECT_EQ(queued.UserDatas.Get<int>(1, -1), taskStage);
}

TEST_F(MainScreenStageTest, BadDesignDataShowsFullOrNothingAndIsLoggedOnce)
{
    // A zero boss limit: the timer's bar stays full.
    common->BossLimitTime = -BossLimit() + common->BossLimitTime;
    ASSERT_EQ(BossLimit(), 0);
    OpenMain();
    SendMain(5, 5, false, 30);
    // A second event with the same bad limit, so the count of one below shows that the warning is
    // not repeated on every update.
    SendMain(5, 5, false, 29);
    Seconds(1.1);
    EXPECT_TRUE(Shows(C().mTransBossTimer));
    EXPECT_FLOAT_EQ(C().mSliderBossTimer->Value(), 1);
    EXPECT_EQ(logs.size(), 1u);

    // A coin stage without its row: no number.
    logs.clear();
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, 987654, 60, 1.0f);
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, 987654, 59, 0.5f);
    // Three events with falling progress would normally make the counter run, yet the text stays
    // empty and one warning covers them all.
    UpdateStageInfoEvent::SendEventMessage(StageType::Coin, 987654, 58, 0.25f);
    Seconds(1.1);
    EXPECT_EQ(C().mTmpCoinStageNum->GetText(), "");
    EXPECT_EQ(logs.size(), 1u);

    // A bomb-cat rule asking for stage 0 on an account at stage 0: no head, no 0/0 bar.
    logs.clear();
    catBomb->NumRequire = 0;
    Record().MainStageId = 0;
    SendPassed(0, 0);
    Seconds(0.7);
    ItemBoomHeadComps& head = C().mItemBoomHeadCompsBoomHead;
    EXPECT_FALSE(head.mGameObject->ActiveSelf());
    // Dividing stage 0 by a requirement of 0 would give NaN, and a NaN compares unequal to
    // everything, so it is tested for explicitly.
    EXPECT_FALSE(std::isnan(head.mSliderProgress->Value()));
    EXPECT_EQ(logs.size(), 1u);
    // Together with the count of one, this shows that the collected line is a warning and that the
    // progress line was never reached.
    EXPECT_FALSE(Logged("CheckBoomHead stageId"));
}

}  // namespace

}  // namespace Ostrand::UI::Testing
