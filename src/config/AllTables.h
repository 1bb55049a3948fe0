/*
 * Turns the macro list of config tables into one compile-time type, AllTables, so that code can
 * work over the tables as a type list instead of naming them one by one. The list macro supplies
 * the entries and their order, while the includes supply the types those entries name. An entry
 * whose type is not declared by the time the alias is formed stops the build. Including this
 * header pulls in every table header below, so a file that needs a single table is cheaper to
 * build with that table's own header.
 */
#pragma once

// The header of every table, and the list of their types in registry order.

#include "config/TableList.h"
#include "config/TypeList.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/battle/CfgTraitStage.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentChestCost.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "config/gameplay/CfgMine.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgAdVip.h"
#include "config/global/CfgAdjustPoint.h"
#include "config/global/CfgAssignmentIcon.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgGuide.h"
#include "config/global/CfgGuideStep.h"
#include "config/global/CfgHead.h"
#include "config/global/CfgHeadBox.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgLocalization.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/global/CfgProps.h"
#include "config/global/CfgRoll.h"
#include "config/global/CfgService.h"
#include "config/global/CfgSound.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "config/market/CfgMarketWorkbench.h"
#include "config/mastery/CfgMastery.h"
#include "config/output/CfgActivityChest.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgAssignment.h"
#include "config/output/CfgAssignmentBoom.h"
#include "config/output/CfgAssignmentDay.h"
#include "config/output/CfgAssignmentDayMine.h"
#include "config/output/CfgAssignmentDiary.h"
#include "config/output/CfgAssignmentDiaryExtra.h"
#include "config/output/CfgAssignmentGrowUp.h"
#include "config/output/CfgChest.h"
#include "config/output/CfgDogAdvGuide.h"
#include "config/output/CfgMail.h"
#include "config/output/CfgOfflineReward.h"
#include "config/output/CfgShopSummon.h"
#include "config/pet/CfgPet.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgIapTotal.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "config/purchase/CfgShopItem.h"
#include "config/purchase/CfgShopItemStyle.h"
#include "config/ranking/CfgTopRankingActivity.h"
#include "config/ranking/CfgTotalChargeRewards.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "config/relic/CfgRelicEnhance.h"
#include "config/research/CfgReSearch.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"

namespace Cfg
{

// Each entry expands to a comma followed by its type, which is why something has to stand before
// the first one. Entries (Global, CfgCommon) and (N, T) give DropFirst<void, Global::CfgCommon,
// N::T>; void is matched as Head, and Tail becomes TypeList<Global::CfgCommon, N::T>. An empty
// list would leave DropFirst<void> and so an empty TypeList. Namespaces are written relative to
// Cfg, since the expansion happens inside it. The macro must stay defined until the alias has been
// formed and is removed right after, so it does not leak into files that include this one.
#define OSTRAND_CONFIG_TABLE_TYPE(ns, table) , ns::table
// The leading void keeps the list macro free of a trailing comma; AllTables drops it.
template <class Head, class... Tail>
struct DropFirst
{
    using Type = TypeList<Tail...>;
};
using AllTables = DropFirst<void OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_TABLE_TYPE)>::Type;
#undef OSTRAND_CONFIG_TABLE_TYPE

}  // namespace Cfg
