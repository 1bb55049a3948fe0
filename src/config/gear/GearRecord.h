#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/RarityType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"

#include <string>

namespace Cfg::Gear
{

// The fields weapons and armors share: a collectable whose effects raise the hero's ATK (weapon)
// or HP (armor) in basis points, and whose equipped piece brings a battle skill.
template <class Self, FixedString SchemaText>
struct GearRecord : ConfigRecord<Self, SchemaText>
{
    // The level at which MaxOwnedEffect stands for OwnedEffect.
    static constexpr std::int32_t MaxEffectLevel = 100;

    std::int32_t Id = 0;
    bool Valid = false;  // false keeps it out of the draws
    RarityType Rarity{};
    Cfg::LockCfg LockCfg;
    GradeValue OwnedEffect;
    std::int64_t MaxOwnedEffect = 0;
    GradeValue EquippedEffect;
    std::int32_t SkillId = 0;
    std::int32_t Name = 0;  // text id
    std::string IconPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Valid", Valid);
        v("Rarity", Rarity);
        v("LockCfg", LockCfg);
        v("OwnedEffect", OwnedEffect);
        v("MaxOwnedEffect", MaxOwnedEffect);
        v("EquippedEffect", EquippedEffect);
        v("SkillId", SkillId);
        v("Name", Name);
        v("IconPath", IconPath);
    }

    // The bonus of owning the item at a level: MaxOwnedEffect at exactly level 100, else
    // OwnedEffect at the level. The equipped bonus is EquippedEffect at every level.
    std::int64_t GetOwnedEffect(std::int32_t level) const
    {
        return level == MaxEffectLevel ? MaxOwnedEffect : OwnedEffect.GetValue(level);
    }
};

}  // namespace Cfg::Gear
