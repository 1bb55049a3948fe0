/*
 * Drives a BattleMgr through whole battles and checks what it counts, sends and records: logic
 * steps per frame, waves, bosses, dungeons, failures and rebuilds. A test creates the manager,
 * enters a stage, then pushes it on with frames, killing hits or events. Transitions wait in the
 * fixture until a test answers them, so the gap between a request and its answer can be filled
 * with a rebuild or a destruction. Listeners are set up before the action whose messages they
 * count. The last two tests also tick the engine, which runs delayed calls and components.
 */
#include "BattleTestFixture.h"

#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/PropsEvents.h"
#include "battle/BattleSpeedUp.h"
#include "core/util/DelayShowOrHide.h"
#include "platform/SceneLoop.h"
#include "platform/render/ParticleSystem.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StageType;
using Cfg::StatsType;

// Adds the two hits that decide a battle by force. Both go through DoUnitDeltaHp, so a death takes
// the battle's own way to its gold, the next wave or the failure.
class BattleMgrTest : public BattleTest
{
protected:
    // Every enemy of the current wave takes a killing hit, in list order.
    void KillWave(BattleMgr& battle)
    {
        // A copy, since a kill changes CurEnemies and the last one may move the next wave into it.
        // The shared pointers keep each enemy alive until its own hit, and the next wave is left
        // untouched.
        std::vector<std::shared_ptr<Enemy>> enemies(battle.UnitMgr()->CurEnemies.begin(),
                                                    battle.UnitMgr()->CurEnemies.end());
        for (auto& enemy : enemies)
        {
            // The hit takes 1000 more than the HP left: an enemy at 30 HP gets -1030.
            battle.UnitMgr()->DoUnitDeltaHp(battle.UnitMgr()->GetLeader(), enemy.get(), -(enemy->CurHp + 1000), false);
        }
    }
    void KillLeader(BattleMgr& battle)
    {
        // The leader must exist here because its HP is read, also when a test hits a dead one
        // again. Extra HP is not part of CurHp, so a test that gave some takes it away first.
        Unit* leader = battle.UnitMgr()->GetLeader();
        battle.UnitMgr()->DoUnitDeltaHp(nullptr, leader, -(leader->CurHp + 1), false);
    }
};

// A step is due at time 0 and then once every step length, so the first frame runs one more than a
// later one. At 60 fps the first frame brings the time to 1/60 and runs the steps at 0 and 1/60;
// sped up by 2.0 it reaches 2/60 and runs three.
TEST_F(BattleMgrTest, StepsPerFrameFollowTheFrameLengthTheRatioAndPowerSaving)
{
    struct Case
    {
        const char* name;
        float frame;
        bool speedUp;
        int firstFrameSteps;
        int laterFrameSteps;
        // Time between two steps. The 0.125 s frame stretches it from 1/60 to 0.125, so a slow
        // frame does not bring a burst of steps to catch up.
        float stepLength;
    };
    for (const Case& c : {Case{"60 fps", 1.0f / 60, false, 2, 1, 1.0f / 60}, Case{"long frame", 0.125f, false, 2, 1, 0.125f},
                          Case{"speed-up", 1.0f / 60, true, 3, 2, 1.0f / 60}})
    {
        BattleMgr& battle = MakeBattle();
        if (c.speedUp)
        {
            // Sent after the creation, as the manager has to exist to hear it.
            BattleSpeedChangeEvent::SendEventMessage(true);
        }
        battle.EnterCurrentMainStage();
        battle.LogicUpdate(c.frame);
        EXPECT_EQ(battle.StepsRun(), c.firstFrameSteps) << c.name;
        const long long before = battle.StepsRun();
        const float gcBefore = battle.GcTimer();
        battle.LogicUpdate(c.frame);
        EXPECT_EQ(battle.StepsRun() - before, c.laterFrameSteps) << c.name;
        // The timer follows battle time, not steps: a sped-up frame of 1/60 s adds 2/60.
        EXPECT_EQ(battle.GcTimer() - gcBefore, c.frame * (c.speedUp ? 2.0f : 1.0f)) << c.name;
        // The due time has to equal count times length exactly; adding up the lengths would drift.
        EXPECT_EQ(battle.NextLogicTickTime(), static_cast<float>(battle.StepsRun()) * c.stepLength) << c.name;
        // The manager is a singleton, so this one has to go before the next case creates its own.
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

// Frames of 1/60 s: sped up, every frame runs two steps, and in power saving one step every four
// frames, for as long as the battle runs (single-precision sums gave one or three from frame 8).
TEST_F(BattleMgrTest, EveryFrameRunsTheStepsItsTimeCallsFor)
{
    BattleMgr& fast = MakeBattle();
    BattleSpeedChangeEvent::SendEventMessage(true);
    fast.EnterCurrentMainStage();
    // The first frame also runs the step due at time 0, so it is taken out before the counting
    // starts.
    Frames(fast, 1);
    // 3600 frames are a minute of play, long enough for rounding errors in the time to add up to a
    // lost or an extra step.
    for (int frame = 1; frame < 60 * 60; ++frame)
    {
        const long long before = fast.StepsRun();
        fast.LogicUpdate(1.0f / 60);
        ASSERT_EQ(fast.StepsRun() - before, 2) << "frame " << frame;
    }
    m_Engine.Singletons().DestroySingleton<BattleMgr>();

    BattleMgr& eco = MakeBattle();
    EcoModeSwitchEvent::SendEventMessage(true);
    eco.EnterCurrentMainStage();
    Frames(eco, 1);
    for (int frame = 1; frame < 60 * 60; ++frame)
    {
        const long long before = eco.StepsRun();
        eco.LogicUpdate(1.0f / 60);
        // Steps lie 1/15 s apart, which is four frames. The first frame ran the one at 0; with
        // frames counted from 0, the next falls in frame 3, when the time reaches 4/60, then in
        // frames 7 and 11.
        ASSERT_EQ(eco.StepsRun() - before, (frame + 1) % 4 == 0 ? 1 : 0) << "frame " << frame;
    }
}

// The switch works in two parts: the camera follows it at once, but the step length is taken over
// at the stage entry, so a battle under way keeps the step it began with.
TEST_F(BattleMgrTest, PowerSavingChangesTheStepFromTheNextInitAndAPausedBattleRunsNothing)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    EcoModeSwitchEvent::SendEventMessage(true);
    EXPECT_EQ(battle.LogicFrameDuration(), 1.0f / 60);
    EXPECT_FALSE(battle.Camera().Enabled);
    battle.EnterCurrentMainStage();
    EXPECT_EQ(battle.LogicFrameDuration(), 1.0f / 15);
    EcoModeSwitchEvent::SendEventMessage(false);
    EXPECT_TRUE(battle.Camera().Enabled);

    // No time passes in a paused battle, so there is nothing to catch up: after ten paused frames
    // the resumed one still runs just the two steps of a first frame.
    BattleRunSwitchEvent::SendEventMessage(false);
    Frames(battle, 10);
    EXPECT_EQ(battle.StepsRun(), 0);
    EXPECT_EQ(battle.GcTimer(), 0.0f);
    BattleRunSwitchEvent::SendEventMessage(true);
    Frames(battle, 1, 1.0f / 15);
    EXPECT_EQ(battle.StepsRun(), 2);
}

// A listener may enter a stage from inside a step, which resets time and step count under the
// running loop. Sped up, the frame would run three steps; it has to stop after the one under way,
// or the new battle would be stepped on the old battle's time.
TEST_F(BattleMgrTest, AnInitInsideAStepEndsThatFramesSteps)
{
    BattleMgr& battle = MakeBattle();
    BattleSpeedChangeEvent::SendEventMessage(true);
    battle.EnterCurrentMainStage();
    bool rebuilt = false;
    Platform::ListenerGroup group;
    group.Add<LeaderCutSceneSwitchEvent>(
        [&](LeaderCutSceneSwitchEvent&)
        {
            if (!rebuilt)
            {
                // Set before the entry, so the same event coming again, from the rebuild or a
                // later step, does not rebuild once more.
                rebuilt = true;
                battle.EnterCurrentMainStage();
            }
        });
    battle.LogicUpdate(1.0f / 60);
    ASSERT_TRUE(rebuilt);
    // The rebuild put the count back to 0 and the step under way was added afterwards. One step is
    // therefore on record and the next is due at 1/60, though no time has passed.
    EXPECT_EQ(battle.StepsRun(), 1);
    EXPECT_EQ(battle.LogicTickPassTime(), 0.0f);
    EXPECT_EQ(battle.NextLogicTickTime(), 1.0f / 60);
}

TEST_F(BattleMgrTest, TheFirstStepPlaysBothBubblesFromThePresentationStream)
{
    BattleMgr& battle = MakeBattle();
    // Both timers start equal and above 0, and both bubbles play in the first step.
    EXPECT_GT(battle.OwnSideDialogTimer(), 0.0f);
    EXPECT_EQ(battle.OwnSideDialogTimer(), battle.OtherSideDialogTimer());
    battle.EnterCurrentMainStage();
    m_Presentation.PushFloat(7.5f);
    m_Presentation.PushInt(30);
    m_Presentation.PushFloat(9.0f);
    Frames(battle, 1, 0.125f);
    // A first frame of 0.125 s runs two steps: the first plays the bubble and sets the timer to
    // minus the drawn gap, the second adds 0.125. That gives -7.375 here and -8.875 below.
    EXPECT_FLOAT_EQ(battle.OwnSideDialogTimer(), -7.5f + 0.125f);
    EXPECT_FLOAT_EQ(battle.OtherSideDialogTimer(), -9.0f + 0.125f);
}

// Follows one stage from start to end. With a WaveCount of 2 the ordinary waves are 0 and 1, and
// the boss is wave 2.
TEST_F(BattleMgrTest, AMainStageRunsWavesThenTheBossIntroThenTheBossThenTheNextStage)
{
    Heard<StageWaveClearEvent> clears;
    Heard<UpdateStageInfoEvent> infos;
    Heard<StageEnemyDead> deaths;
    BattleMgr& battle = MakeBattle();
    // Not in loop mode, stage 1, wave 0.
    m_Input.Position = {false, 1, 0};
    battle.EnterCurrentMainStage();
    ASSERT_EQ(infos.all.size(), 1u);
    // An ordinary wave of the main stage runs without a clock and reports -1.
    EXPECT_EQ(infos.all[0].RemainningTime, -1);
    EXPECT_FALSE(battle.StageTimer());
    EXPECT_EQ(battle.UnitMgr()->CurEnemies.size(), 3u);
    EXPECT_EQ(battle.UnitMgr()->PreEnemies.size(), 3u);
    EXPECT_TRUE(battle.NeedCutScene());

    KillWave(battle);
    EXPECT_EQ(deaths.all.size(), 3u);
    EXPECT_EQ(m_Input.Gold, 15);  // CoinDrop 5 × CG 10000 / 10000 per kill
    ASSERT_EQ(clears.all.size(), 1u);
    EXPECT_EQ(clears.all[0].PassedWaveIndex, 0);
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 1);
    EXPECT_EQ(battle.UnitMgr()->CurEnemies.size(), 3u);  // the pre-spawned wave moved up
    EXPECT_EQ(infos.all.back().CurrentStageWaveIndex, 1);

    KillWave(battle);  // the wave before the boss
    // This message goes out before the intro is answered: it already names the boss wave but has
    // no clock yet.
    EXPECT_EQ(infos.all.back().CurrentStageWaveIndex, 2);
    EXPECT_EQ(infos.all.back().RemainningTime, -1);
    // The cut types appear as numbers: 2 is asked for before the boss, 1 after its death, and 0 is
    // the last one seen once stage 2 has been entered.
    ASSERT_EQ(m_Cuts.types.back(), 2);
    const long long steps = battle.StepsRun();
    Frames(battle, 3);
    EXPECT_GT(battle.StepsRun(), steps);  // the logic runs during the intro
    m_Cuts.Answer();
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 2);
    // The 30 s come from BossLimitTime in the small tables.
    EXPECT_EQ(battle.Data->CountDownTime, 30);
    ASSERT_TRUE(battle.StageTimer());
    ASSERT_EQ(battle.UnitMgr()->CurEnemies.size(), 1u);
    EXPECT_TRUE(battle.UnitMgr()->CurEnemies.front()->IsBoss);

    KillWave(battle);
    EXPECT_FALSE(battle.StageTimer());
    ASSERT_EQ(m_Cuts.types.back(), 1);
    m_Cuts.Answer();
    // The boss was wave 2 of stage 1, equal to WaveCount, so the fake record answered with stage
    // 2, wave 0.
    EXPECT_EQ(battle.Data->CurStageId, 2);
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 0);
    EXPECT_EQ(battle.Data->CountDownTime, -1);
    EXPECT_EQ(m_Cuts.types.back(), 0);
    EXPECT_EQ(m_Input.Calls, (std::vector<std::string>{"wave 1/0 won", "wave 1/1 won", "wave 1/2 won"}));
    // Three enemies in each of two waves and the boss: 3 + 3 + 1.
    EXPECT_EQ(battle.Kills(), 7);
}

// The way into loop mode and out of it again. Each direction stops the logic first and changes the
// battle when the transition is answered.
TEST_F(BattleMgrTest, ABossLostByTimeOutGoesIntoLoopModeAndTheBossButtonBringsItBack)
{
    Heard<StageFailedEvent> failed;
    Heard<UpdateStageInfoEvent> infos;
    BattleMgr& battle = MakeBattle();
    // Wave 2 is the boss, so the entry itself starts the boss fight and no intro has to be
    // answered.
    m_Input.Position = {false, 1, 2};
    battle.EnterCurrentMainStage();
    EXPECT_EQ(battle.Data->CountDownTime, 30);
    battle.UnitMgr()->Leader->ChangeExtraHp(BigInteger(1000000000) * 1000000000);  // the boss cannot win
    // The first frame runs two steps, so the 30 s are used up in frame 29. The logic stops there,
    // and the frames left over must not fail the stage again.
    Frames(battle, 31, 1.0f);
    ASSERT_EQ(failed.all.size(), 1u);
    EXPECT_TRUE(failed.all[0].IsBoss);
    EXPECT_FALSE(battle.LogicUpdating());
    // Entry 0 belongs to the stage entry; the next message comes once the first second has gone.
    EXPECT_EQ(infos.all[1].RemainningTime, 29);
    EXPECT_EQ(m_Input.Calls.back(), "wave 1/2 lost");
    m_Cuts.Answer();
    EXPECT_TRUE(battle.Data->InLoop);
    EXPECT_FALSE(battle.StageTimer());
    EXPECT_TRUE(battle.LogicUpdating());
    EXPECT_EQ(m_Input.TipsPushed, 1);
    // The fake clock's 1000 plus the FailedTipsGap of 300: the earliest time for the next tip.
    EXPECT_EQ(m_Input.Device["NextFailedTips"], 1300);

    ChallengeBossEvent::SendEventMessage();
    EXPECT_FALSE(battle.LogicUpdating());
    // The answer leads to RechallengeBoss, which puts the fake record back on wave 2 outside loop
    // mode.
    m_Cuts.Answer();
    EXPECT_FALSE(battle.Data->InLoop);
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 2);
    EXPECT_EQ(battle.Data->CountDownTime, 30);
    EXPECT_TRUE(battle.LogicUpdating());
}

// A transition's answer may act only on the battle that asked for it. Here another stage is
// entered between the request and the answer.
TEST_F(BattleMgrTest, ALateTransitionCallBackLeavesANewerBattleAlone)
{
    BattleMgr& battle = MakeBattle();
    m_Input.Position = {false, 1, 1};
    battle.EnterCurrentMainStage();
    KillWave(battle);  // asks for the boss intro
    ASSERT_EQ(m_Cuts.pending.size(), 1u);
    m_Input.Position = {false, 3, 0};
    battle.EnterCurrentMainStage();
    // Held as a shared pointer, so this BattleData stays alive and no later one can take its
    // address and pass the comparison by accident.
    std::shared_ptr<BattleData> newer = battle.Data;
    m_Cuts.Answer();
    EXPECT_EQ(battle.Data, newer);
    EXPECT_EQ(battle.Data->CurStageId, 3);
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 0);
}

// The failure is not sent by the killing hit but by a real-time call made at the death. Until that
// call runs, further hits may arrive or the battle may be rebuilt.
TEST_F(BattleMgrTest, TheLeadersDeathFailsTheStageOnceAndItsLateCallSkipsARebuiltBattle)
{
    Heard<StageFailedEvent> failed;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    KillLeader(battle);
    // This second hit and the result check below meet a leader who is already dead; neither may
    // bring a second failure.
    KillLeader(battle);
    EXPECT_FALSE(battle.LogicUpdating());
    battle.CheckBattleResult(1.0f / 60);
    RunRealTimeCalls();
    ASSERT_EQ(failed.all.size(), 1u);
    EXPECT_FALSE(failed.all[0].IsBoss);
    EXPECT_EQ(m_Input.Calls, (std::vector<std::string>{"wave 1/0 lost"}));

    // The battle is rebuilt before the calls of a second death run.
    m_Cuts.Answer();
    KillLeader(battle);
    // The call of this death is still waiting when the rebuild happens. It has to notice that its
    // battle is gone and leave the new one running.
    battle.EnterCurrentMainStage();
    RunRealTimeCalls();
    EXPECT_EQ(failed.all.size(), 1u);
    EXPECT_NE(battle.UnitMgr()->GetLeader(), nullptr);
    EXPECT_TRUE(battle.LogicUpdating());
}

TEST_F(BattleMgrTest, EveryLeaderOfARebuiltBattleFailsTheStageWhenItDiesWhereverItLives)
{
    // A rebuilt battle's new leader may take the freed place of the one whose death was handled;
    // its own death must still fail the stage.
    Heard<StageFailedEvent> failed;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    // Several rounds give a new leader several chances to land on a freed address. A loss at stage
    // 1, wave 0 leads back to the same place in the fake record, so every round starts alike.
    for (std::size_t death = 1; death <= 6; ++death)
    {
        KillLeader(battle);
        EXPECT_FALSE(battle.LogicUpdating()) << death;
        RunRealTimeCalls();
        ASSERT_EQ(failed.all.size(), death);
        m_Cuts.Answer();
        ASSERT_NE(battle.UnitMgr()->GetLeader(), nullptr);
        ASSERT_TRUE(battle.LogicUpdating());
        // The same happens when the battle is rebuilt between the death and its late call.
        KillLeader(battle);
        battle.EnterCurrentMainStage();
        RunRealTimeCalls();
        // Unchanged after the second half of the round: the first death added one failure, the one
        // overtaken by a rebuild adds none.
        ASSERT_EQ(failed.all.size(), death);
    }
}

// The same step may end a boss fight for two reasons. Whichever is seen first has to settle it, or
// the record would be told of two losses.
TEST_F(BattleMgrTest, ADeathAndATimeOutInOneStepFailTheStageOnce)
{
    Heard<StageFailedEvent> failed;
    BattleMgr& battle = MakeBattle();
    m_Input.Position = {false, 1, 2};
    battle.EnterCurrentMainStage();
    battle.UnitMgr()->Leader->ChangeExtraHp(BigInteger(1000000000) * 1000000000);
    Frames(battle, 28, 1.0f);  // the first frame ran two steps: 29 s on the clock
    ASSERT_TRUE(failed.all.empty());
    // The extra HP kept the leader alive until now. It goes first because KillLeader only hits for
    // CurHp + 1, which extra HP would absorb.
    battle.UnitMgr()->Leader->ExtraHp = 0;
    KillLeader(battle);
    battle.CheckBattleResult(1.0f);  // the rest of the step of the death: the clock runs out
    RunRealTimeCalls();
    EXPECT_EQ(failed.all.size(), 1u);
    EXPECT_EQ(m_Input.Calls, (std::vector<std::string>{"wave 1/2 lost"}));
}

// A dungeon run from its entry to the return to the main stage, with a clock from the start and no
// boss intro between the waves.
TEST_F(BattleMgrTest, AGemDungeonRunsItsWavesAgainstTheClockToItsReward)
{
    Heard<StagePassedEvent> passed;
    Heard<QuitDungeonEvent> quits;
    Heard<UpdateStageInfoEvent> infos;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    EnterDungeonEvent::SendEventMessage(StageType::Gem, 1);
    EXPECT_EQ(battle.Data->CurStageType, StageType::Gem);
    EXPECT_EQ(battle.Data->CountDownTime, 60);
    EXPECT_TRUE(battle.NeedCutScene());
    Frames(battle, 2, 1.0f);
    KillWave(battle);
    EXPECT_EQ(infos.all.back().CurrentStageWaveIndex, 1);
    EXPECT_EQ(infos.all.back().RemainningTime, 57);  // the first frame after the entry ran two steps
    KillWave(battle);
    EXPECT_FALSE(battle.StageTimer());
    // The result is booked when the last wave falls, while the passed and quit messages wait for
    // the transition. The entry reads type 1 (Gem), stage 1 and a total damage of 0.
    EXPECT_EQ(m_Input.Calls.back(), "dungeon 1/1 0");
    EXPECT_TRUE(passed.all.empty());
    m_Cuts.Answer();
    ASSERT_EQ(passed.all.size(), 1u);
    ASSERT_EQ(quits.all.size(), 1u);
    EXPECT_TRUE(quits.all[0].Won);
    EXPECT_EQ(battle.Data->CurStageType, StageType::Main);
}

TEST_F(BattleMgrTest, ALostDungeonRebuildsTheMainStageBeforeTheFailureGoesOut)
{
    BattleMgr& battle = MakeBattle();
    EnterDungeonEvent::SendEventMessage(StageType::Relic, 1);
    EXPECT_EQ(battle.UnitMgr()->CurEnemies.size(), 3u);  // a building and two escorts
    // Starts at a type that neither the lost nor the rebuilt battle has, so a listener that never
    // ran would show.
    StageType typeAtFailure = StageType::Gem;
    Platform::ListenerGroup group;
    // Reads the battle while the message is being sent, since a listener reacting to a failure
    // must already find the main stage.
    group.Add<StageFailedEvent>([&](StageFailedEvent&) { typeAtFailure = battle.Data->CurStageType; });
    Heard<StageFailedEvent> failed;
    KillLeader(battle);
    battle.CheckBattleResult(0.0f);  // no leader tip outside the main stage
    RunRealTimeCalls();
    ASSERT_EQ(failed.all.size(), 1u);
    // The message still names the dungeon that was lost, although the battle behind it has
    // changed.
    EXPECT_EQ(failed.all[0].StageType, StageType::Relic);
    EXPECT_EQ(failed.all[0].StageId, 1);
    EXPECT_EQ(typeAtFailure, StageType::Main);
}

TEST_F(BattleMgrTest, ACoinBossShowsItsHpAndATraitRunAlwaysEndsRewarded)
{
    Heard<UpdateStageInfoEvent> infos;
    Heard<StagePassedEvent> passed;
    Heard<QuitDungeonEvent> quits;
    BattleMgr& battle = MakeBattle();
    EnterDungeonEvent::SendEventMessage(StageType::Coin, 1);
    EXPECT_EQ(infos.all.back().Progress, 1.0f);
    Enemy* boss = battle.UnitMgr()->CurEnemies.front().get();
    battle.UnitMgr()->DoUnitDeltaHp(nullptr, boss, -25, false);
    // The coin boss has 100 HP in the small tables, so 25 lost leave a share of 0.75.
    EXPECT_EQ(infos.all.back().Progress, 0.75f);
    // No frame has run since the entry, so the clock still shows the full limit.
    EXPECT_EQ(infos.all.back().RemainningTime, 60);
    KillWave(battle);
    m_Cuts.Answer();
    ASSERT_EQ(quits.all.size(), 1u);
    EXPECT_EQ(quits.all[0].StageType, StageType::Coin);

    EnterDungeonEvent::SendEventMessage(StageType::Trait, 1);
    // A trait run reports -2 where a coin run reports the share of HP left.
    EXPECT_EQ(infos.all.back().Progress, -2.0f);
    EXPECT_EQ(battle.Data->CountDownTime, 20);
    Enemy* trait = battle.UnitMgr()->CurEnemies.front().get();
    battle.UnitMgr()->DoUnitDeltaHp(nullptr, trait, -150, false);  // 100 of row 0, then into row 1
    EXPECT_EQ(battle.Data->CurStageWaveIndex, 1);
    // The 50 left over from row 0 count against the 200 HP of row 1, which leaves 150. It is the
    // same enemy object throughout, so the pointer stays good.
    EXPECT_EQ(trait->CurHp, 150);
    EXPECT_EQ(battle.UnitMgr()->CurEnemies.size(), 1u);
    // Longer than the 20 s limit. Running out of time ends a trait run as passed, not as failed.
    Frames(battle, 21, 1.0f);
    ASSERT_EQ(passed.all.size(), 2u);
    // Rewarded by the wave reached and the damage dealt, at least the 150 above.
    const std::string call = m_Input.Calls.back();
    const std::string head = "dungeon 4/" + std::to_string(passed.all[1].StageId) + " ";
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix; the damage is the number after it.
    ASSERT_EQ(call.rfind(head, 0), 0u) << call;
    // A lower bound, because the leader may do damage of its own during the frames above.
    EXPECT_GE(std::stoi(call.substr(head.size())), 150);
    EXPECT_EQ(passed.all[1].StageType, StageType::Trait);
    ASSERT_EQ(quits.all.size(), 2u);
    EXPECT_TRUE(quits.all[1].Won);
    EXPECT_EQ(battle.Data->CurStageType, StageType::Main);
}

TEST_F(BattleMgrTest, ADungeonWithoutATimeLimitReportsNoClockAndIgnoresTheBossButton)
{
    m_Input.Stats[StatsType::BattleTimeLimit] = -600000;  // -60 s: the gem limit comes out at 0
    Heard<UpdateStageInfoEvent> infos;
    BattleMgr& battle = MakeBattle();
    EXPECT_EQ(battle.GetDungeonLimitTime(StageType::Gem), 0);
    EXPECT_EQ(battle.GetDungeonLimitTime(StageType::Relic), 0);
    // The stat is added in units of 1/10000 s, so 60 - 60 gives 0 for the dungeons. The main stage
    // has no dungeon limit to add it to and returns the bare -60.
    EXPECT_EQ(battle.GetDungeonLimitTime(StageType::Main), -60);
    EnterDungeonEvent::SendEventMessage(StageType::Gem, 1);
    EXPECT_FALSE(battle.StageTimer());
    ChallengeBossEvent::SendEventMessage();
    EXPECT_TRUE(battle.LogicUpdating());
    // The boss button works for the main stage; in a dungeon it must neither stop the logic nor
    // ask for a transition.
    EXPECT_TRUE(m_Cuts.pending.empty());
    KillWave(battle);
    // A dungeon without a clock reports -2, unlike the -1 of a main stage wave.
    EXPECT_EQ(infos.all.back().RemainningTime, -2);
}

TEST_F(BattleMgrTest, AChangedLeaderRebuildsTheSameBattleWithIt)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    std::shared_ptr<BattleData> data = battle.Data;
    const unsigned generation = battle.Generation();
    // Leader 1 is already the current one; the call rebuilds the battle all the same. The data
    // object stays and only the generation moves on.
    battle.ChangeLeader(1);
    EXPECT_EQ(battle.Data, data);
    EXPECT_EQ(battle.Generation(), generation + 1);
    // The record's pet list is the battle's own.
    m_Input.PetIds[0] = 1;
    EXPECT_EQ((*battle.Data->UsingPetIds)[0], 1);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing

namespace Ostrand::Battle::Testing
{
namespace
{

TEST_F(BattleMgrTest, DestroyingTheBattleWithLateCallsPendingLeavesNothingToRunIntoIt)
{
    // The leader's death calls run on the engine's real-time clock here, as in the game.
    auto makeBattle = [this]() -> BattleMgr&
    {
        // Unlike in MakeBattle no RealTimeCall is given, so the death calls go into the engine's
        // delayed calls and need ticks to run.
        BattleMgr::Environment environment;
        environment.Input = std::shared_ptr<BattleInput>(&m_Input, [](BattleInput*) {});
        environment.LogicRandom = &m_Logic;
        environment.PresentationRandom = &m_Presentation;
        BattleMgr::SetEnvironment(std::move(environment));
        BattleMgr* battle =
            m_Engine.Singletons().CreateSingleton<BattleMgr>(0, std::any(&Platform::GameObject::Create("Battle")));
        BattleMgr::SetEnvironment({});
        battle->EnterCurrentMainStage();
        return *battle;
    };
    auto tickPast = [this](double seconds)
    {
        // One tick more than the time asked for: 1.0 s gives 61 ticks, so a call due at exactly
        // that time is not missed through rounding.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i)
        {
            m_Clock.Advance(1.0 / 60);
            m_Engine.Tick(1.0 / 60);
        }
    };
    Heard<StageFailedEvent> failed;
    // Left alone, the death calls fail the stage.
    KillLeader(makeBattle());
    // The control run: it proves that one second is enough for the death calls, without which the
    // cases below would pass for the wrong reason.
    tickPast(1.0);
    ASSERT_EQ(failed.all.size(), 1u);
    m_Engine.Singletons().DestroySingleton<BattleMgr>();
    // The failure's transition is never answered here. It is dropped so that the cases start with
    // nothing waiting.
    m_Cuts.pending.clear();

    struct Case
    {
        const char* pending;
        // Brings the battle to the point where the calls named in `pending` are waiting.
        std::function<void(BattleMgr&)> arm;
    };
    const std::vector<Case> cases = {
        {"the leader's death calls", [this](BattleMgr& battle) { KillLeader(battle); }},
        {"the boss intro's call-back", [this](BattleMgr& battle)
         {
             m_Input.Position = {false, 1, 1};
             battle.EnterCurrentMainStage();
             KillWave(battle);
         }},
        {"both, the cut first", [this](BattleMgr& battle)
         {
             m_Input.Position = {false, 1, 1};
             battle.EnterCurrentMainStage();
             KillWave(battle);
             KillLeader(battle);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pending);
        // Winning a wave moves the fake record on to the boss, so each case has to start from the
        // first wave again.
        m_Input.Position = {false, 1, 0};
        BattleMgr& battle = makeBattle();
        c.arm(battle);
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
        // Checked before any tick, so a call that ran harmlessly cannot pass for one that was
        // cancelled.
        EXPECT_EQ(m_Engine.Delayed().Count(), 0u) << "cancelled with the battle";
        tickPast(1.0);
        m_Cuts.Answer();  // the main screen ends its animation after the battle went
        // Still the single failure of the control run.
        EXPECT_EQ(failed.all.size(), 1u);
    }
}

TEST_F(BattleMgrTest, SpeedUpComponentsSetEveryAnimatedPartBelowThemToTheBattleSpeed)
{
    auto& early = Platform::GameObject::Create("early");
    auto& earlyChild = Platform::GameObject::Create("p", &early.GetTransform());
    auto& earlyParticles = earlyChild.AddComponent<Platform::ParticleSystem>();
    auto& earlyDelay = earlyChild.AddComponent<Game::DelayShowOrHide>();
    // Neither the normal nor the sped-up rate, so writing either of them would show.
    earlyDelay.TimeScale = 1.5f;
    early.AddComponent<::BattleSpeedUp>();
    EXPECT_EQ(earlyParticles.SimulationSpeed, 1.0f);  // no battle yet: left alone
    EXPECT_EQ(earlyDelay.TimeScale, 1.5f);

    BattleMgr& battle = MakeBattle();
    (void)battle;
    auto& view = Platform::GameObject::Create("view");
    auto& child = Platform::GameObject::Create("child", &view.GetTransform());
    auto& particles = child.AddComponent<Platform::ParticleSystem>();
    auto& delay = child.AddComponent<Game::DelayShowOrHide>();
    // Switched off before the component is added, to prove that the search for animated parts
    // includes inactive children.
    child.SetActive(false);
    view.AddComponent<::BattleSpeedUp>();
    Platform::SceneLoop loop(m_Engine, view.GetScene());
    m_Clock.Advance(1.0 / 60);
    m_Engine.Tick(1.0 / 60);  // components start
    BattleSpeedChangeEvent::SendEventMessage(true);
    EXPECT_EQ(particles.SimulationSpeed, 2.0f);  // inactive parts included
    EXPECT_EQ(delay.TimeScale, 2.0f);
    BattleSpeedChangeEvent::SendEventMessage(false);
    EXPECT_EQ(particles.SimulationSpeed, 1.0f);
    EXPECT_EQ(delay.TimeScale, 1.0f);

    // An effect activated while the speed-up is on starts at the sped-up pace.
    BattleSpeedChangeEvent::SendEventMessage(true);
    auto& effect = Platform::GameObject::Create("effect");
    auto& effectParticles = effect.AddComponent<Platform::ParticleSystem>();
    // Inactive while it is put together, so its components first wake with the speed-up already on
    // and no change event to tell them.
    effect.SetActive(false);
    // A delayed show below it runs at the sped-up pace too: a 1 s delay shows at 0.5 s.
    auto& shown = Platform::GameObject::Create("shown", &effect.GetTransform());
    auto& effectDelay = shown.AddComponent<Game::DelayShowOrHide>();
    effectDelay.Time2DelayShow = 1.0f;
    effect.AddComponent<::BattleSpeedUp>();
    effect.SetActive(true);
    EXPECT_EQ(effectParticles.SimulationSpeed, 2.0f);
    EXPECT_EQ(effectDelay.TimeScale, 2.0f);
    ASSERT_NE(effectDelay.ShowTween(), nullptr);
    // The scale has to reach the running tween too; setting the field alone would not shorten a
    // delay that has already begun.
    EXPECT_EQ(effectDelay.ShowTween()->TimeScale(), 2.0);
    EXPECT_FALSE(shown.ActiveSelf());
    auto frames = [this](int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Clock.Advance(1.0 / 60);
            m_Engine.Tick(1.0 / 60);
        }
    };
    // At double speed the 1 s delay ends after 30 frames. 27 frames are 0.45 s and still hidden,
    // 33 are 0.55 s and shown, which leaves three frames of margin on either side.
    frames(27);
    EXPECT_FALSE(shown.ActiveSelf());
    frames(6);
    EXPECT_TRUE(shown.ActiveSelf());
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
