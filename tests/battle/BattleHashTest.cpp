#include "BattleTestFixture.h"
#include "ViewFixture.h"

#include <algorithm>
#include <set>

#include "battle/BattleStateHash.h"
#include "battle/SkillCoin.h"
#include "config/battle/CfgSkill.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StageType;
using Cfg::StatsType;

// Minutes of battle over every stage type from a fixed seed, fixed frames and a fixed transition
// delay: the digest must come out the same in every build. It moves only with a change of the
// battle's behaviour, and the change says why.
constexpr std::uint64_t Golden = 15654811447235460629ull;
// The same run's logic alone: the units, bullets, loop clocks, kills and the logic stream, without the
// dialog timers, which run on the presentation's stream.
constexpr std::uint64_t LogicGolden = 3157567250435265162ull;

// The fixture with six slotted skills of different families, a leader skill and the weapon and
// armor skills switched on; the default relics.
BattleFixture::Sources HashTables()
{
    using BattleFixture::Row;
    BattleFixture::Sources sources = SmallTables();
    sources["global_tbcommon"][0]["WeaponSkillEnable"] = true;
    sources["battle_tbbullet"].push_back(Row("battle_tbbullet", {{"Id", 2}, {"FlyType", 2}, {"HitRange", 80}}));
    sources["battle_tbleader"][0]["Skill"] = 9;
    const Json none = Json::array();
    sources["battle_tbskill"] = {
        SkillRow(1, "SlimyPress", 3.0f, 0.0f, 1.0f, {2}, {100}),
        SkillRow(2, "Battlesphere", 8.0f, 3.0f, 1.0f, {1}, {-60, 160, 20000}),
        SkillRow(3, "MagicCoin", 6.0f, 2.0f, 2.0f, none, {0, 120, 0, 150, 300, 900}),
        SkillRow(4, "BatBombardier", 7.0f, 3.0f, 2.0f, {2}, {300, 400, 60}),
        SkillRow(5, "DarkClouds", 7.0f, 3.0f, 1.5f, {2}, {300, 200, 80}),
        SkillRow(6, "ThunderstormClouds", 9.0f, 3.0f, 1.0f, none, {4}),
        SkillRow(7, "Weapon", 5.0f, 0.5f, 0.0f, none, {300, 700, 0, 0}),
        SkillRow(8, "Shield", 10.0f, 4.0f, 0.0f, none, {0, 10000, 5000}),
        SkillRow(9, "Explosion", 10.0f, 0.0f, 1.0f, none, none),
    };
    sources["gear_tbweapon"] = {Row("gear_tbweapon", {{"Id", 1}, {"Rarity", "Epic"}, {"SkillId", 7}})};
    sources["gear_tbarmor"] = {Row("gear_tbarmor", {{"Id", 1}, {"Rarity", "Rare"}, {"SkillId", 8}})};
    return sources;
}

// The fixed battle, on a fixture with or without unit views; a frame is one call of the loop.
template <class Base>
class HashRun : public Base
{
protected:
    HashRun() : Base(HashTables()) { SkillMagicCoin::ResetTotalCount(); }

    virtual void Frame(BattleMgr& battle) = 0;
    // Frames of 1/60 s; transitions and the leader's death calls answer after 30 frames.
    void Run(BattleMgr& battle, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Frame(battle);
            if (++m_Frame % 30 == 0)
            {
                this->RunRealTimeCalls();
                this->m_Cuts.Answer();
            }
        }
    }
    struct Digests
    {
        std::uint64_t All = 0;
        std::uint64_t Logic = 0;
    };
    // Runs every stage type and checks that the run got somewhere; the digests of where it ended.
    Digests Digest(BattleMgr& battle);

    int m_Frame = 0;
};

class BattleHashTest : public HashRun<BattleTest>
{
protected:
    void Frame(BattleMgr& battle) override { battle.LogicUpdate(1.0f / 60.0f); }
};

// The same battle with a view on every unit, stepped by engine frames as the game steps it.
class BattleHashViewsTest : public HashRun<ViewBattleTest>
{
protected:
    void Frame(BattleMgr& battle) override
    {
        (void)battle;
        Tick();
    }
};

template <class Base>
typename HashRun<Base>::Digests HashRun<Base>::Digest(BattleMgr& battle)
{
    FakeInput& input = this->m_Input;
    input.Stats[StatsType::CHC] = 2000;
    input.Stats[StatsType::DS] = 3000;
    input.Stats[StatsType::TS] = 1000;
    input.Stats[StatsType::HPR] = 3;
    input.PetIds[0] = 1;
    input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    input.Stats[StatsType::SD] = 10000;
    input.Stats[StatsType::SkillTime] = 10000;
    input.SkillIds = {1, 2, 3, 4, 5, 6};
    input.WeaponId = 1;
    input.ArmorId = 1;
    // Seven relics of different families: leader stats, a timer, a skill change, two casters, the
    // cool-down pillow and a fight-power relic.
    input.RelicIds = {1, 7, 9, 12, 16, 20, 26};
    std::set<Cfg::SkillType> acted;
    Platform::ListenerGroup listeners;
    listeners.Add<BattleSkillDurationOver>([&acted](BattleSkillDurationOver& message)
                                           { acted.insert(message.Skill->Cfg->Type); });
    SkillAutoSwtichEvent::SendEventMessage(true);
    battle.EnterCurrentMainStage();
    for (const auto& relic : battle.Relics().UsingRelics)
    {
        EXPECT_NE(relic, nullptr);
    }
    Run(battle, 60 * 120);
    const int mainStage = battle.Data->CurStageId;
    EnterDungeonEvent::SendEventMessage(StageType::Gem, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Coin, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Relic, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Trait, 1);
    Run(battle, 60 * 40);

    // The run reached somewhere: kills, gold, a stage past the first or its boss.
    EXPECT_GT(battle.Kills(), 20);
    EXPECT_GT(input.Gold, 0);
    EXPECT_GE(mainStage, 1);
    for (const char* kind : {"dungeon 1/", "dungeon 2/", "dungeon 3/", "dungeon 4/"})
    {
        EXPECT_TRUE(std::any_of(input.Calls.begin(), input.Calls.end(),
                                [kind](const std::string& call) { return call.rfind(kind, 0) == 0; }))
            << kind;
    }

    // Every slotted skill, the leader's and the weapon and armor skills cast by themselves.
    using Cfg::SkillType;
    EXPECT_EQ(acted, (std::set<SkillType>{SkillType::SlimyPress, SkillType::Battlesphere, SkillType::MagicCoin,
                                          SkillType::BatBombardier, SkillType::DarkClouds,
                                          SkillType::ThunderstormClouds, SkillType::Weapon, SkillType::Shield,
                                          SkillType::Explosion}));

    BattleStateHash props;
    for (const auto& skill : battle.Skills().UsingSkills)
    {
        if (skill == nullptr)
        {
            ADD_FAILURE() << "an empty skill slot among the used skills";
            continue;
        }
        props.Add(skill->DurationTimer);
        props.Add(skill->CDTimer);
        props.Add(static_cast<std::int32_t>(skill->FireCounter()));
        props.Add(static_cast<std::int32_t>(skill->Level));
    }
    props.Add(static_cast<std::int32_t>(SkillMagicCoin::TotalCount));
    props.Add(input.Gold);
    props.Add(static_cast<std::int32_t>(input.Position.StageId));
    props.Add(static_cast<std::int32_t>(input.Position.WaveIndex));
    props.Add(input.Position.InLoop);
    for (const std::string& call : input.Calls)
    {
        props.Add(call);
    }
    BattleStateHash logic;
    logic.Add(props.Value());
    logic.Add(battle.LogicTickPassTime());
    logic.Add(battle.NextLogicTickTime());
    logic.Add(static_cast<std::uint64_t>(battle.StepsRun()));
    logic.Add(static_cast<std::int32_t>(battle.Kills()));
    logic.Add(battle.TotalDamage());
    Platform::Random stream = battle.LogicRandom();
    logic.Add(stream.NextUInt64());
    const BattleUnitMgr& units = *battle.UnitMgr();
    logic.Add(units.Leader != nullptr);
    if (units.Leader)
    {
        logic.AddUnit(*units.Leader);
    }
    for (const auto& pet : units.Pets)
    {
        logic.Add(pet != nullptr);
        if (pet)
        {
            logic.AddUnit(*pet);
        }
    }
    for (const auto* list : {&units.CurEnemies, &units.PreEnemies})
    {
        logic.Add(static_cast<std::uint64_t>(list->size()));
        for (const auto& enemy : *list)
        {
            logic.AddUnit(*enemy);
        }
    }
    for (const auto& bullet : units.bullets)
    {
        logic.Add(bullet->Damage);
        logic.Add(bullet->EndPos.x);
        logic.Add(bullet->EndPos.y);
    }
    return {BattleStateHash::Of(battle, props.Value()), logic.Value()};
}

TEST_F(BattleHashTest, AFixedBattleOverEveryStageTypeGivesTheGoldenDigest)
{
    BattleMgr& battle = MakeBattle();
    const Digests digest = Digest(battle);
    EXPECT_EQ(digest.All, Golden) << "digest " << digest.All << " after " << battle.StepsRun() << " steps, "
                                  << battle.Kills() << " kills";
    EXPECT_EQ(digest.Logic, LogicGolden) << "logic digest " << digest.Logic;
}

// Views read the battle and never write it: with every unit shown the logic ends the same. (Their
// draws from the presentation's stream move the dialog timers, which are the presentation's.)
TEST_F(BattleHashViewsTest, ViewsOnEveryUnitLeaveTheLogicAsItIs)
{
    BattleMgr& battle = MakeBattle();
    std::size_t mostShown = 0;
    Platform::ListenerGroup listeners;
    listeners.Add<StageEnemyDead>([&mostShown](StageEnemyDead&) { mostShown = std::max(mostShown, ViewsOut()); });
    const Digests digest = Digest(battle);
    EXPECT_GT(mostShown, 2u);
    ASSERT_NE(battle.UnitMgr()->Leader, nullptr);
    EXPECT_NE(battle.UnitMgr()->Leader->View, nullptr);
    EXPECT_EQ(digest.Logic, LogicGolden) << "logic digest " << digest.Logic << " after " << battle.StepsRun()
                                         << " steps, " << battle.Kills() << " kills";
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
