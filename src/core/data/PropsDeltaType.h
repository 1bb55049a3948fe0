/*
 * Holds one list of prop-change reasons and expands it twice, into the enum and into the table in
 * its Cfg::EnumTraits, so names and values cannot drift apart. IsCost splits the list by value
 * range, which makes the grouping of the numbers a rule to keep: PropsDeltaRecordMgr records and
 * uploads just the changes it accepts. The list macro is undefined at the end, so it does not leak
 * into files that include this header.
 */
#pragma once

#include <cstdint>

#include "config/EnumTraits.h"

// The reason of a prop change: None 0, the gains Drop_* 1 to 53, the costs Cost_* 54 to 76. The names
// travel as text in the spending records, so each is kept exactly as it stands.
#define OSTRAND_PROPS_DELTA_TYPE_MEMBERS(X) \
    X(None, 0)                              \
    X(Drop_Offline, 1)                      \
    X(Drop_OfflineAd, 2)                    \
    X(Drop_ShopSummon, 3)                   \
    X(Drop_FirstChargeDaily, 4)             \
    X(Drop_RankingTask, 5)                  \
    X(Drop_RankingRound, 6)                 \
    X(Drop_RankingSettle, 7)                \
    X(Drop_ExchangeCode, 8)                 \
    X(Drop_TotalRecharge, 9)                \
    X(Drop_GoodsItem, 10)                   \
    X(Drop_GoodsItemFirst, 11)              \
    X(Drop_ActivityDiary, 12)               \
    X(Drop_Mail, 13)                        \
    X(Drop_PassCards, 14)                   \
    X(Drop_PassCardsPlus, 15)               \
    X(Drop_PassCardsFree, 16)               \
    X(Drop_PassCardsExtra, 17)              \
    X(Drop_PassCardsExp, 18)                \
    X(Drop_ActivityGrowUp, 19)              \
    X(Drop_LeaderDaily, 20)                 \
    X(Drop_Assignment, 21)                  \
    X(Drop_Turntable, 22)                   \
    X(Drop_DailyTask, 23)                   \
    X(Drop_ChapterGift, 24)                 \
    X(Drop_SecretShopGift, 25)              \
    X(Drop_SecretShopTotalIap, 26)          \
    X(Drop_GameMarketQuest, 27)             \
    X(Drop_GameMarketBuy, 28)               \
    X(Drop_DecoHead, 29)                    \
    X(Drop_MainStagePassItem, 30)           \
    X(Drop_TotalRechargeFreeGem, 31)        \
    X(Drop_DungeonGoldPass, 32)             \
    X(Drop_DungeonGemPass, 33)              \
    X(Drop_DungeonRelicPass, 34)            \
    X(Drop_DungeonTraitPass, 35)            \
    X(Drop_AdDungeonKey, 36)                \
    X(Drop_AdDungeonExtRewards, 37)         \
    X(Drop_AdEquip, 38)                     \
    X(Drop_AdPet, 39)                       \
    X(Drop_AdSkill, 40)                     \
    X(Drop_LeaderBuy, 41)                   \
    X(Drop_LeaderUpgrade, 42)               \
    X(Drop_MasteryReset, 43)                \
    X(Drop_MineRecover, 44)                 \
    X(Drop_MineAd, 45)                      \
    X(Drop_MineDig, 46)                     \
    X(Drop_MineAutpDig, 47)                 \
    X(Drop_MineTaskDay, 48)                 \
    X(Drop_AssignBoom, 49)                  \
    X(Drop_AdTrait, 50)                     \
    X(Drop_FlyChest, 51)                    \
    X(Drop_AdLeaderCrystal, 52)             \
    X(Drop_PremiumPass, 53)                 \
    X(Cost_PassDungeon, 54)                 \
    X(Cost_AdBuff, 55)                      \
    X(Cost_ShopItemBuy, 56)                 \
    X(Cost_UpgradeWeapon, 57)               \
    X(Cost_LeaderBuy, 58)                   \
    X(Cost_LeaderUpgrade, 59)               \
    X(Cost_MasteryUpgrade, 60)              \
    X(Cost_PetUpgrade, 61)                  \
    X(Cost_RelicDraw, 62)                   \
    X(Cost_RelicUpgrade, 63)                \
    X(Cost_SkillUpgrade, 64)                \
    X(Cost_Mine, 65)                        \
    X(Cost_AssignBoom, 66)                  \
    X(Cost_TraitChange, 67)                 \
    X(Cost_ContinueBoss, 68)                \
    X(Cost_MaketDoubleCoin, 69)             \
    X(Cost_AdMaketDoubleOffline, 70)        \
    X(Cost_MasteryReset, 71)                \
    X(Cost_PassCardUpgrade, 72)             \
    X(Cost_Research, 73)                    \
    X(Cost_ResearchSpeedUp, 74)             \
    X(Cost_ChangeName, 75)                  \
    X(Cost_ShopSummon, 76)

namespace Ostrand::Game
{

// The numbers are written out in the list, so a new entry does not shift the others. The fixed
// 32-bit type can also hold a number outside the list, for which IsCost returns false.
enum class PropsDeltaType : std::int32_t
{
    OSTRAND_PROPS_DELTA_TYPE_MEMBERS(CFG_ENUM_DECLARE_MEMBER)
};

// The costs, which the spending records keep.
constexpr bool IsCost(PropsDeltaType type)
{
    // Both ends are included: Drop_PremiumPass (53) gives false, Cost_PassDungeon (54) and
    // Cost_ShopSummon (76) give true. A cost added as 77 gives false until the upper bound names
    // it, and a gain numbered between 54 and 76 would be recorded as a cost.
    return type >= PropsDeltaType::Cost_PassDungeon && type <= PropsDeltaType::Cost_ShopSummon;
}

}  // namespace Ostrand::Game

// Stands outside Ostrand::Game because a specialisation must be declared in a namespace that
// encloses its template, here Cfg's. It must also be visible before code first uses the traits of
// this enum, so it shares the enum's header.
template <>
struct Cfg::EnumTraits<Ostrand::Game::PropsDeltaType>
{
    using Type = Ostrand::Game::PropsDeltaType;
    static constexpr std::string_view TypeName = "PropsDeltaType";
    // The array takes its length from the list: 77 entries, None and the values 1 to 76, in list
    // order.
    static constexpr EnumMember<Type> Members[] = {OSTRAND_PROPS_DELTA_TYPE_MEMBERS(CFG_ENUM_LIST_MEMBER)};
};

#undef OSTRAND_PROPS_DELTA_TYPE_MEMBERS
