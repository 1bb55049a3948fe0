#include "config/battle/CfgSkill.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgBullet.h"
#include "config/global/CfgProps.h"

#include <algorithm>
#include <set>

namespace Cfg::Battle
{

namespace
{

// How many entries of EffectBullets and ExtraParams each skill kind reads.
struct KindReads
{
    SkillType Type;
    std::size_t Bullets;
    std::size_t Params;
};

constexpr KindReads kindReads[] = {
    {SkillType::Battlesphere, 1, 3},
    {SkillType::MagicCoin, 0, 6},
    {SkillType::SlimyPress, 1, 1},
    {SkillType::Rage, 0, 0},
    {SkillType::EggThrow, 1, 0},
    {SkillType::LightningStrikes, 1, 0},
    {SkillType::Reaper, 1, 1},
    {SkillType::SummonHydra, 1, 4},
    {SkillType::GoblinTroops, 1, 0},
    {SkillType::MeteorSwarm, 1, 2},
    {SkillType::BatBombardier, 1, 3},
    {SkillType::DetonativeSlime, 1, 2},
    {SkillType::Pyrokinesis, 1, 0},
    {SkillType::SummonEvilSpirit, 0, 0},
    {SkillType::Terrify, 1, 1},
    {SkillType::BirdStrike, 1, 2},
    {SkillType::Blizzard, 0, 0},
    {SkillType::DarkClouds, 1, 3},
    {SkillType::LordofHell, 1, 1},
    {SkillType::Weapon, 0, 4},
    {SkillType::Shield, 0, 3},
    {SkillType::Explosion, 0, 0},
    {SkillType::ThunderstormClouds, 0, 1},
    {SkillType::BlockCounter, 1, 1},
    {SkillType::DragonBreath, 1, 0},
    {SkillType::MeteorShower, 1, 1},
    {SkillType::HellSoldier, 1, 8},
};

// A valid skill is one the skills page lists, the player owns, levels and draws: the props entry
// of kind Skill whose Index is its id, without which no account can ever hold it, and a type the
// skill detail describes. The skills of leaders, weapons and armors come with their carrier and are
// not valid. Fixtures without props rows are no full data set: they have nothing to check against.
void CheckValidSkills(TableChecks& checks)
{
    const auto& props = checks.Rows<Global::TbProps>();
    if (props.empty())
        return;
    std::set<std::int32_t> entries;
    for (const auto& prop : props)
        if (prop.Type == PropsType::Skill)
            entries.insert(prop.Index);
    const auto& rows = checks.Rows<TbSkill>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgSkill& skill = rows[i];
        if (!skill.Valid)
            continue;
        if (!entries.contains(skill.Id))
            checks.Problem<TbSkill>(i, "Id",
                                    "skill " + std::to_string(skill.Id) + " (" + EnumToString(skill.Type) +
                                        ") has no row of kind Skill with Index " + std::to_string(skill.Id) +
                                        " in " + Global::TbProps::FileName() + ", so no account can own it");
        if (!CfgSkill::HasDescription(skill.Type))
            checks.Problem<TbSkill>(i, "Type",
                                    "skill " + std::to_string(skill.Id) + " is valid but the skill detail has no "
                                    "description for type " + EnumToString(skill.Type));
    }
}

}  // namespace

void TbSkill::Check(TableChecks& checks)
{
    CheckValidSkills(checks);
    const auto& rows = checks.Rows<TbSkill>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgSkill& skill = rows[i];
        skill.LockCfg.CheckRoute(checks, TableKey, i, "LockCfg");
        checks.RowsExist<TbBullet, TbSkill>(i, "EffectBullets", skill.EffectBullets);
        const auto* reads = std::find_if(std::begin(kindReads), std::end(kindReads),
                                         [&](const KindReads& k) { return k.Type == skill.Type; });
        if (reads == std::end(kindReads))
        {
            // Empy and the two numbers without behaviour make the battle fail.
            checks.Problem<TbSkill>(i, "Type",
                                    "the battle makes no skill of type " + EnumToString(skill.Type));
            continue;
        }
        if (skill.EffectBullets.size() < reads->Bullets)
            checks.Problem<TbSkill>(i, "EffectBullets",
                                    EnumToString(skill.Type) + " reads " + std::to_string(reads->Bullets) +
                                        " bullet(s), found " + std::to_string(skill.EffectBullets.size()));
        if (skill.ExtraParams.size() < reads->Params)
            checks.Problem<TbSkill>(i, "ExtraParams",
                                    EnumToString(skill.Type) + " reads " + std::to_string(reads->Params) +
                                        " parameter(s), found " + std::to_string(skill.ExtraParams.size()));
    }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbSkill)
