#include "BattleTestFixture.h"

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
constexpr std::uint64_t Golden = 6195250236508517253ull;

// The fixture with six slotted skills of different families, a leader skill and the weapon and
// armor skills switched on.
BattleFixture::Sources HashTables()
{
    using BattleFixture::Row;
    BattleFixture::Sources sources = SmallTables();
    sources["global_tbcommon"][0]["WeaponSkillEnable"] = true;
    sources["battle_tbbullet"].push_back(Row("battle_tbbullet", {{"Id", 2}, {"FlyType", 2}, {"HitRange", 80}}));
    sources["battle_tbleader"][0]["Skill"] = 9;
    auto skill = [](int id, const char* type, float coolDown, float duration, float speed, const Json& bullets,
                    const Json& params)
    {
        return Row("battle_tbskill", {{"Id", id},
                                      {"Type", type},
                                      {"EffectValue", {{"Base", 20000}}},
                                      {"CoolDown", coolDown},
                                      {"Duration", duration},
                                      {"EffectSpeed", speed},
                                      {"EffectRange", 900},
                                      {"EffectDelay", 0.2},
                                      {"EffectFade", 0.3},
                                      {"EffectBullets", bullets},
                                      {"ExtraParams", params}});
    };
    const Json none = Json::array();
    sources["battle_tbskill"] = {
        skill(1, "SlimyPress", 3.0f, 0.0f, 1.0f, {2}, {100}),
        skill(2, "Battlesphere", 8.0f, 3.0f, 1.0f, {1}, {-60, 160, 20000}),
        skill(3, "MagicCoin", 6.0f, 2.0f, 2.0f, none, {0, 120, 0, 150, 300, 900}),
        skill(4, "BatBombardier", 7.0f, 3.0f, 2.0f, {2}, {300, 400, 60}),
        skill(5, "DarkClouds", 7.0f, 3.0f, 1.5f, {2}, {300, 200, 80}),
        skill(6, "ThunderstormClouds", 9.0f, 3.0f, 1.0f, none, {4}),
        skill(7, "Weapon", 5.0f, 0.5f, 0.0f, none, {300, 700, 0, 0}),
        skill(8, "Shield", 10.0f, 4.0f, 0.0f, none, {0, 10000, 5000}),
        skill(9, "Explosion", 10.0f, 0.0f, 1.0f, none, none),
    };
    sources["gear_tbweapon"] = {Row("gear_tbweapon", {{"Id", 1}, {"Rarity", "Epic"}, {"SkillId", 7}})};
    sources["gear_tbarmor"] = {Row("gear_tbarmor", {{"Id", 1}, {"Rarity", "Rare"}, {"SkillId", 8}})};
    return sources;
}

class BattleHashTest : public BattleTest
{
protected:
    BattleHashTest() : BattleTest(HashTables()) { SkillMagicCoin::ResetTotalCount(); }

    // Frames of 1/60 s; transitions and the leader's death calls answer after 30 frames.
    void Run(BattleMgr& battle, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            battle.LogicUpdate(1.0f / 60.0f);
            if (++m_Frame % 30 == 0)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
        }
    }
    int m_Frame = 0;
};

TEST_F(BattleHashTest, AFixedBattleOverEveryStageTypeGivesTheGoldenDigest)
{
    m_Input.Stats[StatsType::CHC] = 2000;
    m_Input.Stats[StatsType::DS] = 3000;
    m_Input.Stats[StatsType::TS] = 1000;
    m_Input.Stats[StatsType::HPR] = 3;
    m_Input.PetIds[0] = 1;
    m_Input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    m_Input.Stats[StatsType::SD] = 10000;
    m_Input.Stats[StatsType::SkillTime] = 10000;
    m_Input.SkillIds = {1, 2, 3, 4, 5, 6};
    m_Input.WeaponId = 1;
    m_Input.ArmorId = 1;
    std::set<Cfg::SkillType> acted;
    Platform::ListenerGroup listeners;
    listeners.Add<BattleSkillDurationOver>([&acted](BattleSkillDurationOver& message)
                                           { acted.insert(message.Skill->Cfg->Type); });
    BattleMgr& battle = MakeBattle();
    SkillAutoSwtichEvent::SendEventMessage(true);
    battle.EnterCurrentMainStage();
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
    EXPECT_GT(m_Input.Gold, 0);
    EXPECT_GE(mainStage, 1);
    for (const char* kind : {"dungeon 1/", "dungeon 2/", "dungeon 3/", "dungeon 4/"})
    {
        EXPECT_TRUE(std::any_of(m_Input.Calls.begin(), m_Input.Calls.end(),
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
        ASSERT_NE(skill, nullptr);
        props.Add(skill->DurationTimer);
        props.Add(skill->CDTimer);
        props.Add(static_cast<std::int32_t>(skill->FireCounter()));
        props.Add(static_cast<std::int32_t>(skill->Level));
    }
    props.Add(static_cast<std::int32_t>(SkillMagicCoin::TotalCount));
    props.Add(m_Input.Gold);
    props.Add(static_cast<std::int32_t>(m_Input.Position.StageId));
    props.Add(static_cast<std::int32_t>(m_Input.Position.WaveIndex));
    props.Add(m_Input.Position.InLoop);
    for (const std::string& call : m_Input.Calls)
    {
        props.Add(call);
    }
    const std::uint64_t digest = BattleStateHash::Of(battle, props.Value());
    EXPECT_EQ(digest, Golden) << "digest " << digest << " after " << battle.StepsRun() << " steps, "
                              << battle.Kills() << " kills";
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
