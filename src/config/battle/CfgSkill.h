#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RarityType.h"
#include "config/enums/SkillType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"

#include <string>
#include <vector>

namespace Cfg::Battle
{

// An active skill, the leaders' and the weapon and shield skills among them; also the index of its
// props entry of kind Skill. Times are seconds, the reach in hundredths of a world unit.
struct CfgSkill : ConfigRecord<CfgSkill, "Battle.CfgSkill">
{
    std::int32_t Id = 0;
    bool Valid = false;
    SkillType Type{};
    RarityType Rarity{};
    Cfg::LockCfg LockCfg;
    GradeValue OwnedEffect;
    GradeValue EffectValue;  // basis points
    float CoolDown = 0;
    float Duration = 0;  // -1: until the skill ends it
    float EffectSpeed = 0;
    std::int32_t EffectRange = 0;
    float EffectDelay = 0;
    float EffectFade = 0;
    std::int32_t EffectType = 0;
    std::vector<std::int32_t> EffectBullets;
    std::vector<std::int32_t> ExtraParams;  // kind-specific
    std::int32_t Name = 0;                  // text id
    std::int32_t Des = 0;                   // text id
    std::string IconPath;
    std::string GrayIconPath;
    std::string ResPath;
    std::vector<std::string> SubResPath;

    // Whether the skill detail can describe a skill of this type: the active kinds 1 to 21, and the
    // four gear kinds the active skills 18 to 21 use, whose texts take no values.
    static constexpr bool HasDescription(SkillType type)
    {
        const int value = static_cast<int>(type);
        return (value >= 1 && value <= 21) || type == SkillType::ThunderstormClouds ||
               type == SkillType::DragonBreath || type == SkillType::MeteorShower || type == SkillType::HellSoldier;
    }

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Valid", Valid);
        v("Type", Type);
        v("Rarity", Rarity);
        v("LockCfg", LockCfg);
        v("OwnedEffect", OwnedEffect);
        v("EffectValue", EffectValue);
        v("CoolDown", CoolDown);
        v("Duration", Duration);
        v("EffectSpeed", EffectSpeed);
        v("EffectRange", EffectRange);
        v("EffectDelay", EffectDelay);
        v("EffectFade", EffectFade);
        v("EffectType", EffectType);
        v("EffectBullets", EffectBullets);
        v("ExtraParams", ExtraParams);
        v("Name", Name);
        v("Des", Des);
        v("IconPath", IconPath);
        v("GrayIconPath", GrayIconPath);
        v("ResPath", ResPath);
        v("SubResPath", SubResPath);
    }
};

struct TbSkill final : MapTable<TbSkill, CfgSkill, &CfgSkill::Id, "Battle.TbSkill">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgSkill)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbSkill)
