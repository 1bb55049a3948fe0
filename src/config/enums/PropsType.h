/*
 * Gives currencies, tickets, keys, chests, gear and passes one shared numbering, so a single value
 * can tell what kind of thing a prop is. The numbers run from 0 to 56 without a gap, and related
 * kinds mostly sit next to each other.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The kind of a prop, that is of every item and currency the player can hold.
#define CFG_PROPS_TYPE_MEMBERS(X) \
    X(Gold, 0)                    \
    X(Gem, 1)                     \
    X(OreCube, 2)                 \
    X(Crystal, 3)                 \
    X(Teardrop, 4)                \
    X(CP, 5)                      \
    X(PP, 6)                      \
    X(RelicCoin, 7)               \
    X(TraitCoin, 8)               \
    X(StarAsh, 9)                 \
    X(CopperMine, 10)             \
    X(SliverMine, 11)             \
    X(GoldMine, 12)               \
    X(Scissors, 13)               \
    X(Chest, 14)                  \
    X(ActivityChest, 15)          \
    X(MarketCoin, 16)             \
    X(MarketPoint, 17)            \
    X(AutoMergeKey, 18)           \
    X(MagicGearTicket, 19)        \
    X(SkillTicket, 20)            \
    X(PetTicket, 21)              \
    X(GemKey, 22)                 \
    X(GoldKey, 23)                \
    X(RelicKey, 24)               \
    X(TraitKey, 25)               \
    X(Pickaxe, 26)                \
    X(Drill, 27)                  \
    X(Bomb, 28)                   \
    X(IdleGold, 29)               \
    X(RemoveAd365, 30)            \
    X(RemoveAd, 31)               \
    X(AutoBlessing, 32)           \
    X(AutoMergeAdv, 33)           \
    X(ResearchScroll, 34)         \
    X(Cash, 35)                   \
    X(MineChest, 36)              \
    X(FlyCoinChest, 37)           \
    X(FlyGemChest, 38)            \
    X(FlySkillCdChest, 39)        \
    X(FlyGearRollChest, 40)       \
    X(FlySkillRollChest, 41)      \
    X(FlyPetRollChest, 42)        \
    X(Gear, 43)                   \
    X(Weapon, 44)                 \
    X(Armor, 45)                  \
    X(Skill, 46)                  \
    X(Pet, 47)                    \
    X(Leader, 48)                 \
    X(Relic, 49)                  \
    X(PremiumPass, 50)            \
    X(PremiumPassPlus, 51)        \
    X(DragonCrystal, 52)          \
    X(Head, 53)                   \
    X(HeadBox, 54)                \
    X(PlayerTitle, 55)            \
    X(FirstChargeGift, 56)
// Zero is Gold, so a zeroed value reads as a real currency and not as "no prop". Several names
// also occur in other enums under other numbers: CopperMine is 10 here and 4 in MineType, RemoveAd
// is 31 here and 1 in ShopItemType, Weapon is 44 here and 0 in EquipmentType. Convert between them
// by name or by an explicit mapping, not by a cast.
CFG_ENUM(PropsType, CFG_PROPS_TYPE_MEMBERS)
#undef CFG_PROPS_TYPE_MEMBERS

}  // namespace Cfg
