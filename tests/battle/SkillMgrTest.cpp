// The skill manager and the skill lifecycle, driven with a probe class that notes every hook.

#include <gtest/gtest.h>

#include <set>

#include <string>
#include <utility>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/BattleSkillMgr.h"
#include "battle/Skill.h"
#include "config/enums/StatsType.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "platform/Log.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

// Notes each hook with the step it came in.
class Probe final : public Skill
{
public:
    // One entry per hook call in the order the calls came, so a hook that runs twice is here twice
    // and two hooks of one step keep their order.
    std::vector<std::pair<std::string, int>> Events;
    // The caller sets this before each Update. It stays 0 until then, so hooks raised by Init or
    // Invoke are noted with step 0.
    int Step = 0;
    // Counted apart from Events, because the tests that look at teardown only ask how often it
    // ran, not when.
    int DeInits = 0;

    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& [event, step] : Events)
        {
            n += event == name ? 1 : 0;
        }
        return n;
    }
    // Empty when the hook did not come, so callers check the size before they index into the
    // result.
    std::vector<int> Steps(const std::string& name) const
    {
        std::vector<int> steps;
        for (const auto& [event, step] : Events)
        {
            if (event == name)
            {
                steps.push_back(step);
            }
        }
        return steps;
    }

    void OnStart() override { Events.emplace_back("start", Step); }
    void OnFire() override { Events.emplace_back("fire", Step); }
    void OnEffectDelayOver() override { Events.emplace_back("delay", Step); }
    void OnDurationOver() override { Events.emplace_back("end", Step); }
    void OnEffectFadeOver() override { Events.emplace_back("fade", Step); }
    void OnCdOver() override
    {
        // The only hook here that passes on to the base class. The note is taken first, so it is
        // in Events before whatever the base does at the end of a cooldown.
        Events.emplace_back("cd", Step);
        Skill::OnCdOver();
    }
    void OnOver() override { Events.emplace_back("over", Step); }
    void OnDeInit() override { ++DeInits; }
};

// The changes are merged over the table's row, so a test names only the keys it cares about:
// {"CoolDown", 2} replaces that one value and leaves the rest. An array in the changes replaces
// the old array whole, and a null would remove the key.
Json SkillRow(int id, const Json& changes)
{
    Json row = BattleFixture::Row("battle_tbskill", {{"Id", id}});
    row.merge_patch(changes);
    return row;
}

// Five floats in a row: delay, duration, speed, fade, cooldown. The compiler can't catch two that
// are swapped. The result has to outlive the skill it is given to, since Init takes its address.
Cfg::Battle::CfgSkill Timing(float delay, float duration, float speed, float fade, float coolDown)
{
    Cfg::Battle::CfgSkill cfg;
    cfg.EffectDelay = delay;
    cfg.Duration = duration;
    cfg.EffectSpeed = speed;
    cfg.EffectFade = fade;
    cfg.CoolDown = coolDown;
    return cfg;
}

class SkillLifecycleTest : public BattleTest
{
protected:
    // 10000 stands for a factor of one: a row's CoolDown of 10 s stays 10 s. The cooldown test
    // below sets 5000 and gets 5 s.
    SkillLifecycleTest() { m_Input.Stats[StatsType::SkillTime] = 10000; }

    // Casts a probe over this row and steps it until it is idle again or the steps run out.
    void Run(Probe& probe, const Cfg::Battle::CfgSkill& cfg, float step, int maxSteps)
    {
        // Player carries the SkillTime stat that scales the cooldown, so it is in place before
        // Init.
        probe.Player = &m_Input;
        // The helper can be null because the probe replaces the hooks that would need one. The
        // last argument false leaves the skill idle, so that Invoke can start it.
        probe.Init(nullptr, &cfg, 1, false);
        probe.Invoke();
        // Step is set before the Update it belongs to, so the first Update is step 1. The limit
        // matters for a cast that doesn't end by itself, which would otherwise loop for ever.
        for (probe.Step = 1; probe.Step <= maxSteps && probe.IsStarted(); ++probe.Step)
        {
            probe.Update(step);
        }
    }
};

TEST_F(SkillLifecycleTest, AWorkedCastRunsDelayTimedFiresFadeAndCoolDownOnFloatSums)
{
    // Delay 0.5 s, effect 3 s, fade 0.5 s and cooldown 10 s make 14 s, or about 840 steps of 1/60
    // s, well inside the limit of 2000.
    const Cfg::Battle::CfgSkill cfg = Timing(0.5f, 3.0f, 1.0f, 0.5f, 10.0f);
    Probe probe;
    Run(probe, cfg, 1.0f / 60.0f, 2000);
    // The float sum passes 0.5 in step 30; the first fire at 1.5 s comes 61 steps later.
    EXPECT_EQ(probe.Steps("delay"), std::vector<int>{30});
    const std::vector<int> fires = probe.Steps("fire");
    ASSERT_EQ(fires.size(), 3u);
    EXPECT_EQ(fires[0], 91);
    // At speed 1 the fires come 1, 2 and 3 s into the effect. The third falls on the duration of 3
    // s, so the last fire and the end share one step.
    EXPECT_EQ(probe.Steps("end"), std::vector<int>{fires[2]});
    ASSERT_EQ(probe.Steps("fade").size(), 1u);
    ASSERT_EQ(probe.Steps("cd").size(), 1u);
    // 0.5 s is 30 steps and 10 s is 600, but a float sum may pass its limit one step late, hence
    // the tolerance of 1.
    EXPECT_NEAR(probe.Steps("fade")[0] - fires[2], 30, 1);
    EXPECT_NEAR(probe.Steps("cd")[0] - probe.Steps("fade")[0], 600, 1);
    // Comparing the whole lists also shows that the skill was over just once, in the very step the
    // cooldown ended.
    EXPECT_EQ(probe.Steps("over"), probe.Steps("cd"));
    EXPECT_FALSE(probe.IsStarted());
    EXPECT_TRUE(probe.CanInvoke());
}

TEST_F(SkillLifecycleTest, FiresPerCastFollowTheSpeedAtMostOnePerStep)
{
    struct Case
    {
        const char* name;
        float duration;
        float speed;
        float step;
        int fires;  // -1: one in every effect step
        // True checks that the last fire and the end share a step. False leaves this unchecked; it
        // doesn't claim the opposite.
        bool lastFireEndsTheEffect;
    };
    // Speed 2 over 1.5 s fires at 0.5, 1.0 and 1.5 s, so three times. Speed 30 asks for 30 fires
    // in 1 s, but steps of 1/15 s leave room for about 15. A negative duration neither fires nor
    // ends within the 600 steps, even at speed 5.
    for (const Case& c : {Case{"speed 0: one fire", 1.0f, 0.0f, 1.0f / 60, 1, false},
                          Case{"speed 2 over 1.5 s", 1.5f, 2.0f, 1.0f / 60, 3, true},
                          Case{"power saving drops fires", 1.0f, 30.0f, 1.0f / 15, -1, true},
                          Case{"no time limit", -1.0f, 5.0f, 1.0f / 60, 0, false}})
    {
        const Cfg::Battle::CfgSkill cfg = Timing(0.0f, c.duration, c.speed, 0.0f, 1.0f);
        Probe probe;
        Run(probe, cfg, c.step, 600);
        if (c.fires >= 0)
        {
            EXPECT_EQ(probe.Count("fire"), c.fires) << c.name;
        }
        else
        {
            ASSERT_EQ(probe.Steps("end").size(), 1u) << c.name;
            // One fire in each step after the delay's step, up to and including the step of the
            // end.
            EXPECT_EQ(probe.Count("fire"), probe.Steps("end")[0] - probe.Steps("delay")[0]) << c.name;
            // Fires that find no step of their own are lost, not made up later: the count stays
            // near 15 instead of 30.
            EXPECT_LT(probe.Count("fire"), 20) << c.name;
        }
        if (c.lastFireEndsTheEffect)
        {
            EXPECT_EQ(probe.Steps("end"), std::vector<int>{probe.Steps("fire").back()}) << c.name;
        }
        if (c.duration < 0.0f)
        {
            EXPECT_EQ(probe.Count("end"), 0) << c.name;
            EXPECT_EQ(probe.DurationType(), 1) << c.name;
            EXPECT_TRUE(probe.IsStarted()) << c.name;
        }
    }
}

TEST_F(SkillLifecycleTest, CoolDownScalesWithSkillTimeAndCdOverRunsTheOneShotActionOnce)
{
    // Half of 10000, so the row's 10 s become the 5 s expected from Cd below.
    m_Input.Stats[StatsType::SkillTime] = 5000;
    const Cfg::Battle::CfgSkill cfg = Timing(0.0f, 0.0f, 0.0f, 0.0f, 10.0f);
    Probe probe;
    probe.Player = &m_Input;
    // With true the skill begins in its cooldown: it counts as started without an Invoke, and its
    // timer stands at 0.
    probe.Init(nullptr, &cfg, 1, true);
    EXPECT_TRUE(probe.IsStarted());
    EXPECT_EQ(probe.CDTimer, 0.0f);
    EXPECT_EQ(probe.Cd(), 5.0f);
    int ran = 0;
    probe.SetCdOverAction([&ran] { ++ran; });
    // 4.5 cut and 0.5 stepped make exactly 5.0, with no rounding in floats. Reaching the cooldown
    // is thus enough to end it; it need not be passed.
    probe.CutCd(4.5f);
    probe.Update(0.5f);
    EXPECT_EQ(probe.Count("cd"), 1);
    // A second end on a skill that is already idle must neither run the action again nor add
    // another "over".
    probe.CdOver();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(probe.Count("over"), 1);
}

// A battle whose skills are probes: skill rows 1-9 (all but 2 reach the whole road), a weapon and an
// armor with skills, and a leader with a skill.
BattleFixture::Sources SkillTables()
{
    BattleFixture::Sources sources = SmallTables();
    // The assignment replaces the table's content with this one row, so a value set by the small
    // tables is gone unless it is repeated here or comes from CommonRow.
    sources["global_tbcommon"] = {CommonRow({{"SceneWidth", 1080},
                                            {"LeaderPos", {-250, 0}},
                                            {"CutSceneSpeed", 600},
                                            {"RoadLimitHeight", 80},
                                            {"StageEnemyGapX", {{"Min", 60}, {"Max", 110}}},
                                            {"PetDeltaPos", {{-110, 70}, {-110, -70}, {-180, 0}, {-180, 140}, {-250, 70}}},
                                            {"WeaponSkillEnable", true}})};
    sources["battle_tbleader"] = {BattleFixture::Row("battle_tbleader", {{"Id", 1}, {"UnitStyleId", 1}, {"Skill", 9}})};
    for (int id = 1; id <= 9; ++id)
    {
        // Row 2 has a range of 1 where the others have 5000, so a skill that waits for an enemy in
        // range can be told from one that casts.
        sources["battle_tbskill"].push_back(
            SkillRow(id, {{"EffectRange", id == 2 ? 1 : 5000}, {"CoolDown", 2}, {"Duration", 0.5}}));
    }
    // The probe factory returns null for this type, which makes row 20 a row that exists but can't
    // become a skill.
    sources["battle_tbskill"].push_back(SkillRow(20, {{"Type", "IrradiatingComet"}}));
    // Weapon 1 brings skill 7 into slot 6, and armor 1 brings skill 8 into slot 7, behind the six
    // sites 0 to 5.
    sources["gear_tbweapon"] = {BattleFixture::Row("gear_tbweapon", {{"Id", 1}, {"SkillId", 7}})};
    sources["gear_tbarmor"] = {BattleFixture::Row("gear_tbarmor", {{"Id", 1}, {"SkillId", 8}})};
    return sources;
}

class SkillMgrTest : public BattleTest
{
protected:
    SkillMgrTest() : BattleTest(SkillTables())
    {
        m_Input.Stats[StatsType::SkillTime] = 10000;
        // Sites 0 and 1 hold rows 1 and 2; a 0 leaves its site empty.
        m_Input.SkillIds = {1, 2, 0, 0, 0, 0};
    }

    // A battle whose skills are probes, except rows of type IrradiatingComet, which have no class.
    BattleMgr& MakeSkillBattle()
    {
        BattleMgr& battle = MakeBattle();
        // The factory has to be in place before the stage is entered and the gear is set, because
        // both create skills. Skills made earlier would be of the real classes, and Slot would
        // return null for them.
        battle.Skills().SetFactory(
            [](const Cfg::Battle::CfgSkill& cfg) -> std::unique_ptr<Skill>
            {
                if (cfg.Type == Cfg::SkillType::IrradiatingComet)
                {
                    return nullptr;
                }
                return std::make_unique<Probe>();
            });
        battle.EnterCurrentMainStage();
        // As with Init, false means the two gear skills are ready at once instead of cooling down
        // first.
        battle.Skills().InitEquipmentSkill(1, 1, false);
        return battle;
    }
    static Probe* Slot(BattleMgr& battle, int index)
    {
        // Null means an empty slot or a skill that is not a probe. The pointer doesn't own the
        // skill: after a slot is refilled, a test has to ask again.
        return dynamic_cast<Probe*>(battle.Skills().UsingSkills[static_cast<std::size_t>(index)].get());
    }
    static Probe* LeaderSkill(BattleMgr& battle) { return dynamic_cast<Probe*>(battle.Skills().LeaderSkill().get()); }
};

TEST_F(SkillMgrTest, TheAutoSwitchGatesOnlyTheSixSitesWhileGearAndLeaderCastByThemselves)
{
    for (bool autoOn : {false, true})
    {
        BattleMgr& battle = MakeSkillBattle();
        // Sent after the battle is made, so that there is someone to hear it.
        SkillAutoSwtichEvent::SendEventMessage(autoOn);
        ASSERT_NE(Slot(battle, 0), nullptr);
        ASSERT_NE(Slot(battle, 6), nullptr);
        ASSERT_NE(Slot(battle, 7), nullptr);
        ASSERT_NE(LeaderSkill(battle), nullptr);
        // Long enough for each self-casting skill to start, yet too short for a second start, so
        // the counts below are exactly 1.
        Frames(battle, 120);
        EXPECT_EQ(Slot(battle, 6)->Count("start"), 1) << autoOn;
        EXPECT_EQ(Slot(battle, 7)->Count("start"), 1) << autoOn;
        EXPECT_EQ(LeaderSkill(battle)->Count("start"), 1) << autoOn;
        EXPECT_EQ(Slot(battle, 0)->Count("start"), autoOn ? 1 : 0) << autoOn;
        // Site 1's range reaches no enemy: it never casts by itself.
        EXPECT_EQ(Slot(battle, 1)->Count("start"), 0) << autoOn;
        // The battle is a singleton. It goes at the end of each round so that the next one starts
        // with new skills and the other switch setting.
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillMgrTest, CastsByButtonRollTheHealForSitesOnlyAndRefuseWhatIsNotIdle)
{
    struct Case
    {
        const char* name;
        int skillHpr;
        int roll;
        bool heals;
    };
    // The heal comes when the roll is below the chance, counted in ten-thousandths: 2999 is below
    // 3000 and heals, 3000 is not and doesn't. A chance of 10000 heals even on the highest roll,
    // 9999.
    for (const Case& c : {Case{"no chance", 0, 0, false}, Case{"sure", 10000, 9999, true},
                          Case{"just under", 3000, 2999, true}, Case{"just over", 3000, 3000, false}})
    {
        m_Input.Stats[StatsType::SkillHPR] = c.skillHpr;
        BattleMgr& battle = MakeSkillBattle();
        Heard<BattleSkillInvoked> invoked;
        Unit* leader = battle.UnitMgr()->GetLeader();
        // Lowered so that a heal has room to show: 100 becomes 150 with it and stays 100 without.
        leader->CurHp = 100;
        m_Logic.PushInt(c.roll);
        SkillInvokeEvent::SendEventMessageByIndex(0);
        EXPECT_EQ(leader->CurHp, c.heals ? BigInteger(150) : BigInteger(100)) << c.name;
        ASSERT_EQ(invoked.all.size(), 1u) << c.name;
        EXPECT_EQ(invoked.all[0].Skill, Slot(battle, 0)) << c.name;
        EXPECT_EQ(Slot(battle, 0)->Count("start"), 1) << c.name;
        // Not idle any more: refused, nothing drawn, nothing sent.
        SkillInvokeEvent::SendEventMessageByIndex(0);
        EXPECT_EQ(Slot(battle, 0)->Count("start"), 1) << c.name;
        EXPECT_EQ(invoked.all.size(), 1u) << c.name;
        // The weapon slot casts without a roll and without the message.
        m_Logic.PushInt(0);
        battle.Skills().InvokeSkillByIndex(6);
        EXPECT_EQ(Slot(battle, 6)->Count("start"), 1) << c.name;
        EXPECT_EQ(invoked.all.size(), 1u) << c.name;
        // The pushed 0 must still be waiting. If the weapon cast had drawn a number, it would have
        // taken this one.
        EXPECT_EQ(m_Logic.Range(0, 10000), 0) << c.name << ": the weapon cast drew";
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
}

TEST_F(SkillMgrTest, WithoutALeaderACastDoesNothingAndDrawsNothing)
{
    // With a sure heal, an unused roll can't be put down to a chance of zero.
    m_Input.Stats[StatsType::SkillHPR] = 10000;
    BattleMgr& battle = MakeSkillBattle();
    battle.UnitMgr()->DeleteLeader();
    Heard<BattleSkillInvoked> invoked;
    // A marker for the end of the test: whichever of the three casts below drew a number would
    // take it, and the last line would not read 1234.
    m_Logic.PushInt(1234);
    SkillInvokeEvent::SendEventMessageByIndex(0);
    // Casting by id makes a one-off skill instead of using a slot, so it needs its own check; an
    // empty running list shows that none was made.
    SkillInvokeEvent::SendEventMessageById(3);
    battle.Skills().TryAutoInvokeSkill(1.0f / 60);
    EXPECT_EQ(Slot(battle, 0)->Count("start"), 0);
    EXPECT_TRUE(invoked.all.empty());
    EXPECT_TRUE(battle.Skills().InvokeSkills().empty());
    EXPECT_EQ(m_Logic.Range(0, 10000), 1234);
}

TEST_F(SkillMgrTest, ASkillPlacedMidBattleWaitsOneCoolDownAndResetEndsIt)
{
    BattleMgr& battle = MakeSkillBattle();
    Heard<BattleSetSkillOver> placed;
    // Site 2 gets row 3. Both the battle's data and the slot itself must follow, which the next
    // lines check.
    Game::UsingSkillChangeEvent::SendEventMessage(2, 3);
    EXPECT_EQ((*battle.Data->UsingSkills)[2], 3);
    Probe* skill = Slot(battle, 2);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(placed.all.size(), 1u);
    EXPECT_EQ(placed.all[0].Skill, skill);
    // Started with the timer at 0 and no "start" noted: the new skill is cooling down, not
    // casting. That is why the cast by index just below is refused.
    EXPECT_TRUE(skill->IsStarted());
    EXPECT_EQ(skill->CDTimer, 0.0f);
    battle.Skills().InvokeSkillByIndex(2);
    EXPECT_EQ(skill->Count("start"), 0);
    // A cast skill is not reset; a cooling one is ready at once and leaves the running list.
    Game::ResetSkillCdEvent::SendEventMessage(2);
    EXPECT_EQ(skill->Count("cd"), 1);
    EXPECT_TRUE(skill->CanInvoke());
    // The reset only ends the cooldown. The running list lets go of the skill in the next Update,
    // and that is when it is deinitialised.
    battle.Skills().Update(1.0f / 60);
    EXPECT_EQ(skill->DeInits, 1);
    battle.Skills().InvokeSkillByIndex(2);
    EXPECT_EQ(skill->Count("start"), 1);
    Game::ResetSkillCdEvent::SendEventMessage(2);
    EXPECT_EQ(skill->Count("cd"), 1);
    EXPECT_NE(skill->DurationTimer, -1.0f);
}

TEST_F(SkillMgrTest, BadRowsAndUnknownGearLeaveTheirSlotsEmptyAndTheBattleStarts)
{
    // 20 has a row but no class, and 99 is not among the rows added above. Row 1 comes after them
    // to show that a bad entry doesn't stop the sites behind it from being filled.
    m_Input.SkillIds = {20, 99, 1, 0, 0, 0};
    BattleMgr& battle = MakeSkillBattle();
    EXPECT_EQ(battle.Skills().UsingSkills[0], nullptr);
    EXPECT_EQ(battle.Skills().UsingSkills[1], nullptr);
    EXPECT_NE(Slot(battle, 2), nullptr);
    EXPECT_GT(battle.UnitMgr()->CurEnemies.size(), 0u);
    // Both slots held skills from gear 1 until now, so null afterwards means that unknown gear
    // clears a slot instead of leaving the old skill in it.
    battle.Skills().InitEquipmentSkill(42, 43, false);
    EXPECT_EQ(battle.Skills().UsingSkills[6], nullptr);
    EXPECT_EQ(battle.Skills().UsingSkills[7], nullptr);
    // The real type table: a type without a class is refused the same way.
    Cfg::Battle::CfgSkill comet;
    comet.Type = Cfg::SkillType::IrradiatingComet;
    EXPECT_EQ(BattleSkillMgr::NewSkillOfType(comet), nullptr);
}

TEST_F(SkillMgrTest, ClearDeInitialisesARunningSlotSkillOnceAndOneOffCastsRunApart)
{
    BattleMgr& battle = MakeSkillBattle();
    SkillInvokeEvent::SendEventMessageByIndex(0);
    Probe* running = Slot(battle, 0);
    // A second owner keeps the probe alive through Clear, so that its DeInits can still be read
    // afterwards.
    std::shared_ptr<Skill> keep = battle.Skills().UsingSkills[0];
    // Each cast by id makes a new skill with its own Index, even for the same row. With the slot's
    // skill that makes three in the list.
    SkillInvokeEvent::SendEventMessageById(3);
    SkillInvokeEvent::SendEventMessageById(3);
    const auto& list = battle.Skills().InvokeSkills();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[1], list[2]);
    EXPECT_NE(list[1]->Index, list[2]->Index);
    battle.Skills().Clear();
    // The skill sat in its slot and in the running list at once, and still must be deinitialised
    // only once.
    EXPECT_EQ(running->DeInits, 1);
    EXPECT_TRUE(battle.Skills().InvokeSkills().empty());
    EXPECT_EQ(battle.Skills().LeaderSkill(), nullptr);
}

TEST_F(SkillMgrTest, ALeaderLevelUpRecreatesItsSkillReadyAndLockedLeadersHaveNone)
{
    BattleMgr& battle = MakeSkillBattle();
    Frames(battle, 120);
    Probe* old = LeaderSkill(battle);
    ASSERT_NE(old, nullptr);
    // The old skill is busy by now. The level-up must not carry this over, so its successor is
    // expected to be ready.
    EXPECT_FALSE(old->CanInvoke());
    Game::LeaderUpgradeEvent::SendEventMessage(1, 2);
    ASSERT_NE(LeaderSkill(battle), nullptr);
    EXPECT_NE(LeaderSkill(battle), old);
    EXPECT_TRUE(LeaderSkill(battle)->CanInvoke());
    // Changed while the battle runs: the next level-up reads it anew and removes the skill that
    // was there.
    m_Input.LeaderSkillUnlocked = false;
    Game::LeaderUpgradeEvent::SendEventMessage(1, 3);
    EXPECT_EQ(LeaderSkill(battle), nullptr);
}

// The default data: every row of the skill table slotted in turn (six at a time) with the weapon
// and either armor skill, over a few minutes of main stages; each row that casts by itself casts.
class DefaultDataSkillTest : public BattleTest
{
protected:
    // No sources of its own, so the fixture's default data is used in place of the small tables.
    DefaultDataSkillTest() : BattleTest(BattleFixture::Sources{}) {}
};

TEST_F(DefaultDataSkillTest, EverySkillRowActsInADefaultDataBattle)
{
    auto* table = Cfg::Battle::TbSkill::Instance();
    ASSERT_NE(table, nullptr);
    std::vector<int> slotted;
    for (const Cfg::Battle::CfgSkill* row : table->DataList())
    {
        // These three types are kept out of the six sites. The gear skills are checked by their
        // ids at the end instead.
        if (row->Type != Cfg::SkillType::Weapon && row->Type != Cfg::SkillType::Shield &&
            row->Type != Cfg::SkillType::BlockCounter)
        {
            slotted.push_back(row->Id);
        }
    }
    // acted holds the ids whose effect ran to its end, created the ids that were put into a slot.
    // Both are declared before the listeners that refer to them, so they are destroyed after them.
    std::set<int> acted;
    std::set<int> created;
    Platform::ListenerGroup listeners;
    listeners.Add<BattleSkillDurationOver>([&acted](BattleSkillDurationOver& m) { acted.insert(m.Skill->Cfg->Id); });
    listeners.Add<BattleSetSkillOver>([&created](BattleSetSkillOver& m) { created.insert(m.Skill->Cfg->Id); });
    m_Input.Stats[StatsType::ATK] = 1;  // weak enough that enemies walk up to the leader
    m_Input.Stats[StatsType::HP] = 100000;
    m_Input.Stats[StatsType::SD] = 10000;
    m_Input.Stats[StatsType::SkillTime] = 10000;
    m_Input.WeaponId = 1;
    for (std::size_t first = 0; first < slotted.size(); first += 6)
    {
        for (std::size_t i = 0; i < 6; ++i)
        {
            // The last group may have fewer than six ids; its free sites get 0. With 14 ids the
            // third group holds two skills and four empty sites.
            m_Input.SkillIds[i] = first + i < slotted.size() ? slotted[first + i] : 0;
        }
        // first runs 0, 6, 12, 18, so the groups take armor 1 and armor 2 in turn. Both come up
        // only if there are at least two groups.
        m_Input.ArmorId = first % 12 == 0 ? 1 : 2;
        BattleMgr& battle = MakeBattle();
        SkillAutoSwtichEvent::SendEventMessage(true);
        battle.EnterCurrentMainStage();
        // 9000 steps of 1/60 s, so 150 s of battle for each group.
        for (int frame = 1; frame <= 60 * 150; ++frame)
        {
            battle.LogicUpdate(1.0f / 60.0f);
            // Every half second of battle time the test itself runs the waiting real-time calls
            // and answers the cut scenes.
            if (frame % 30 == 0)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
        }
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
    }
    for (int id : slotted)
    {
        const Cfg::Battle::CfgSkill& row = table->Get(id);
        // The storm casts only with a boss in range.
        if (row.Type != Cfg::SkillType::ThunderstormClouds)
        {
            EXPECT_TRUE(acted.count(id)) << "skill " << id << " " << Cfg::EnumToString(row.Type);
        }
    }
    // 203 needs only to have been created, while 201 and 202 must also have finished an effect.
    for (int gear : {201, 202, 203})
    {
        EXPECT_TRUE(created.count(gear)) << gear;
    }
    EXPECT_TRUE(acted.count(201));
    EXPECT_TRUE(acted.count(202));
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
