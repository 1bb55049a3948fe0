/*
 * Numbers the stats from 0 to 25 without a gap, mixing battle values with bonuses for research,
 * mining and rewards.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The hero's stats.
#define CFG_STATS_TYPE_MEMBERS(X) \
    X(ATK, 0)                     \
    X(HP, 1)                      \
    X(HPR, 2)                     \
    X(CHC, 3)                     \
    X(CHD, 4)                     \
    X(ASPD, 5)                    \
    X(DS, 6)                      \
    X(TS, 7)                      \
    X(AR, 8)                      \
    X(MS, 9)                      \
    X(SD, 10)                     \
    X(CG, 11)                     \
    X(ASPDPet, 12)                \
    X(SkillTime, 13)              \
    X(ResearchTime, 14)           \
    X(PickaxeMax, 15)             \
    X(PickaxeBonus, 16)           \
    X(OreCubeBonus, 17)           \
    X(ExpBonus, 18)               \
    X(EVA, 19)                    \
    X(AbsenceReward, 20)          \
    X(BattleTimeLimit, 21)        \
    X(BasicATK, 22)               \
    X(SkillHPR, 23)               \
    X(ATKPet, 24)                 \
    X(TraitHPR, 25)
// Zero is ATK, so a zeroed value names a real stat. Variants do not sit beside their base: ASPD is
// 5 and ASPDPet is 12, HPR is 2 while SkillHPR is 23 and TraitHPR is 25.
CFG_ENUM(StatsType, CFG_STATS_TYPE_MEMBERS)
#undef CFG_STATS_TYPE_MEMBERS

}  // namespace Cfg
