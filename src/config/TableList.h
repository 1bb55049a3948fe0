#pragma once

#include "config/TypeList.h"

#include <cstddef>
#include <type_traits>

// Every table of the design data, in the order the registry builds them: X(namespace, table).
// The registry key is "<namespace>.<table>", the file name that key in lower case with "_" for
// the point. Each table is declared beside its record in config/<namespace>/Cfg<Name>.h (see
// ConfigRecord.h for the files of a table).
#define OSTRAND_CONFIG_TABLES(X)               \
    X(Global, TbService)                       \
    X(Global, TbInitial)                       \
    X(Global, TbCommon)                        \
    X(Global, TbProps)                         \
    X(Global, TbLocalization)                  \
    X(Global, TbSound)                         \
    X(Global, TbRoll)                          \
    X(Global, TbSystemUnLock)                  \
    X(Global, TbAdVip)                         \
    X(Global, TbGuide)                         \
    X(Global, TbGuideStep)                     \
    X(Global, TbAssignmentIcon)                \
    X(Global, TbAdjustPoint)                   \
    X(Pet, TbShardsUpgrade)                    \
    X(Illustrated, TbPictorialBook)            \
    X(ReSearch, TbReSearch)                    \
    X(Trait, TbTraitEntry)                     \
    X(Trait, TbTraitEffect)                    \
    X(Gear, TbWeapon)                          \
    X(Gear, TbArmor)                           \
    X(Battle, TbUnitStyle)                     \
    X(Pet, TbPet)                              \
    X(Battle, TbStats)                         \
    X(Battle, TbLeader)                        \
    X(Battle, TbBullet)                        \
    X(Battle, TbSkill)                         \
    X(Battle, TbScene)                         \
    X(Battle, TbEnemyStats)                    \
    X(Battle, TbEnemyModel)                    \
    X(Battle, TbMainStage)                     \
    X(Battle, TbDungeonEnter)                  \
    X(Battle, TbGemStage)                      \
    X(Battle, TbGoldStage)                     \
    X(Battle, TbRelicStage)                    \
    X(Battle, TbTraitStage)                    \
    X(Gameplay, TbMine)                        \
    X(Output, TbShopSummon)                    \
    X(Output, TbAdConfig)                      \
    X(Output, TbOfflineReward)                 \
    X(Output, TbMail)                          \
    X(Output, TbAssignment)                    \
    X(Output, TbAssignmentDay)                 \
    X(Output, TbChest)                         \
    X(Output, TbActivityChest)                 \
    X(Output, TbAssignmentBoom)                \
    X(Output, TbAssignmentGrowUp)              \
    X(Output, TbAssignmentDiary)               \
    X(Output, TbAssignmentDiaryExtra)          \
    X(Output, TbDogAdvGuide)                   \
    X(Output, TbAssignmentDayMine)             \
    X(Purchase, TbShopItemStyle)               \
    X(Purchase, TbShopItem)                    \
    X(Purchase, TbPassCard)                    \
    X(Purchase, TbPassCardQuest)               \
    X(Purchase, TbIapTotal)                    \
    X(Purchase, TbFirstChargeGift)             \
    X(Equipment, TbEquipmentChestCost)         \
    X(Equipment, TbEquipmentChestUpgrade)      \
    X(Equipment, TbEquipmentCombineGridUnlock) \
    X(Equipment, TbEquipment)                  \
    X(Equipment, TbEquipmentEnhance)           \
    X(Mastery, TbMastery)                      \
    X(Relic, TbRelicClass)                     \
    X(Relic, TbRelic)                          \
    X(Relic, TbRelicEnhance)                   \
    X(Market, TbMarketBase)                    \
    X(Market, TbMarketWorkbench)               \
    X(Market, TbMarketAbility)                 \
    X(Market, TbMarketQuest)                   \
    X(Global, TbHead)                          \
    X(Global, TbHeadBox)                       \
    X(Global, TbPlayerTitle)                   \
    X(Ranking, TbTopRankingActivity)           \
    X(Ranking, TbTotalChargeRewards)

// The table classes, declared.
#define OSTRAND_CONFIG_DECLARE_TABLE(ns, table) \
    namespace Cfg::ns                           \
    {                                           \
    struct table;                               \
    }
OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_DECLARE_TABLE)
#undef OSTRAND_CONFIG_DECLARE_TABLE

namespace Cfg
{

#define OSTRAND_CONFIG_TABLE_TYPE(ns, table) , ns::table
// The leading void keeps the list macro free of a trailing comma; AllTables drops it.
template <class Head, class... Tail>
struct DropFirst
{
    using Type = TypeList<Tail...>;
};
// Every table class in registry order, declared only: code over all tables need not see their
// headers (AllTables.h includes them all).
using AllTables = DropFirst<void OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_TABLE_TYPE)>::Type;
#undef OSTRAND_CONFIG_TABLE_TYPE

namespace TableListDetail
{
template <class T, class... List>
constexpr std::size_t IndexIn(TypeList<List...>)
{
    constexpr bool matches[] = {std::is_same_v<T, List>..., false};
    std::size_t index = 0;
    while (index < sizeof...(List) && !matches[index])
        ++index;
    return index;
}
}  // namespace TableListDetail

// The position of a table class in registry order.
template <class T>
inline constexpr std::size_t TableIndex = TableListDetail::IndexIn<T>(AllTables{});

}  // namespace Cfg
