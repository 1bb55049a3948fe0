/*
 * Numbers the battle skills from 0 to 29 without a gap, with the placeholder-like Empy at 0 ahead
 * of the named skills.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The behaviour of a skill in battle.
#define CFG_SKILL_TYPE_MEMBERS(X) \
    X(Empy, 0)                    \
    X(Battlesphere, 1)            \
    X(MagicCoin, 2)               \
    X(SlimyPress, 3)              \
    X(Rage, 4)                    \
    X(EggThrow, 5)                \
    X(LightningStrikes, 6)        \
    X(Reaper, 7)                  \
    X(SummonHydra, 8)             \
    X(GoblinTroops, 9)            \
    X(MeteorSwarm, 10)            \
    X(BatBombardier, 11)          \
    X(DetonativeSlime, 12)        \
    X(Pyrokinesis, 13)            \
    X(SummonEvilSpirit, 14)       \
    X(Terrify, 15)                \
    X(BirdStrike, 16)             \
    X(Blizzard, 17)               \
    X(DarkClouds, 18)             \
    X(IrradiatingComet, 19)       \
    X(LordofHell, 20)             \
    X(WarriorBreaker, 21)         \
    X(Weapon, 22)                 \
    X(Shield, 23)                 \
    X(Explosion, 24)              \
    X(ThunderstormClouds, 25)     \
    X(BlockCounter, 26)           \
    X(DragonBreath, 27)           \
    X(MeteorShower, 28)           \
    X(HellSoldier, 29)
// A zeroed value is Empy, so it does not pick one of the named skills. Weapon (22) and Shield (23)
// are skill behaviours here; EquipmentType uses the same names for 0 and 1, so the two enums must
// not be cast into each other.
CFG_ENUM(SkillType, CFG_SKILL_TYPE_MEMBERS)
#undef CFG_SKILL_TYPE_MEMBERS

}  // namespace Cfg
