/*
 * Numbers the activities from 1 to 22, with the Progress members first, so 0 names none of them.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The ranking activities; the player record keeps ranking scores and received rewards per activity.
#define CFG_RANK_ACTIVITY_MEMBERS(X) \
    X(ProgressMainStage, 1)          \
    X(ProgressRolesTotalLevel, 2)    \
    X(ProgressMineDepth, 3)          \
    X(ProgressGemStage, 4)           \
    X(ProgressGoldStage, 5)          \
    X(ProgressRelicStage, 6)         \
    X(ProgressTraitStage, 7)         \
    X(MagicGearScoreRank, 8)         \
    X(SkillScoreRank, 9)             \
    X(PetScoreRank, 10)              \
    X(GemDungRank, 11)               \
    X(CoinDungRank, 12)              \
    X(RelicDungRank, 13)             \
    X(WeaponLevelRank, 14)           \
    X(ShieldLevelRank, 15)           \
    X(NecklaceLevelRank, 16)         \
    X(ChestScoreRank, 17)            \
    X(DiamondScoreRank, 18)          \
    X(RelicScoreRank, 19)            \
    X(ResearchScoreRank, 20)         \
    X(LeaderScoreRank, 21)           \
    X(TraitScoreRank, 22)
// WeaponLevelRank, ShieldLevelRank and NecklaceLevelRank equal 14 plus the EquipmentType number,
// but the ring has no entry: 14 + 3 is 17, which is ChestScoreRank. Likewise the DungRank members
// cover gem, coin and relic but not trait.
CFG_ENUM(RankActivity, CFG_RANK_ACTIVITY_MEMBERS)
#undef CFG_RANK_ACTIVITY_MEMBERS

}  // namespace Cfg
