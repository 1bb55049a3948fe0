/*
 * Defines an enum from one list macro of name and number pairs, which is handed to CFG_ENUM and
 * then undefined so that it does not leak into files that include this header.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The rewarded-ad placements.
#define CFG_AD_TYPE_MEMBERS(X)  \
    X(ShopEquip, 0)             \
    X(ShopSkill, 1)             \
    X(ShopPet, 2)               \
    X(BattleBuffGold, 3)        \
    X(BattleBuffAtk, 4)         \
    X(BattleBuffCd, 5)          \
    X(LotteryTurntable, 6)      \
    X(OfflineReward, 7)         \
    X(BattleSpeedX2, 8)         \
    X(GemStage, 9)              \
    X(CoinStage, 10)            \
    X(RelicStage, 11)           \
    X(TraitStage, 12)           \
    X(ReSearch, 13)             \
    X(MineDrill, 14)            \
    X(MinePickax, 15)           \
    X(MineBmob, 16)             \
    X(LeaderExp, 17)            \
    X(Task, 18)                 \
    X(Mail, 19)                 \
    X(AutoMerge, 20)            \
    X(ContinueBoss, 21)         \
    X(EquipUnlockAd, 22)        \
    X(SkillUnlockAd, 23)        \
    X(PetUnlockAd, 24)          \
    X(SkillPosUnlockAd, 25)     \
    X(PetPosUnlockAd, 26)       \
    X(Atlas, 27)                \
    X(Diary7, 28)               \
    X(OqiGrowUp, 29)            \
    X(FlyChest, 30)             \
    X(RelicUnlockAd, 31)        \
    X(DungeonContinue, 32)      \
    X(DoubleDungeonRewards, 33) \
    X(Trait, 34)                \
    X(MarketOfflineAd, 35)      \
    X(MarketDoublePrice, 36)    \
    X(MarketShopRefresh, 37)    \
    X(MarketFlyChest, 38)       \
    X(LotteryTurntableAd, 39)
// The list macro must still be defined here, because the preprocessor expands it at this use. The
// numbers run from 0 to 39 without a gap, and 0 is a real placement, ShopEquip, not a "none"
// value. LotteryTurntable (6) and LotteryTurntableAd (39) are separate members.
CFG_ENUM(AdType, CFG_AD_TYPE_MEMBERS)
#undef CFG_AD_TYPE_MEMBERS

}  // namespace Cfg
