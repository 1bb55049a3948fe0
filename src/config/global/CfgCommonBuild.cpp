#include "config/global/CfgCommon.h"

#include <algorithm>

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgMainStage.h"
#include "config/equipment/CfgEquipment.h"
#include "config/purchase/CfgShopItem.h"

namespace Cfg::Global
{

namespace
{

// The blessing packs: the lists read by the pack's number, 0 to 2.
constexpr std::size_t blessingPacks = 3;

// The merge board flies at most this many cells at once; the weapon enhancement window has rows
// for this many stats.
constexpr std::int32_t maxAutoCombineCells = 7;
constexpr std::size_t weaponEnhanceRows = 4;

}  // namespace

void TbCommon::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbCommon>();
    if (rows.size() != 1)
        return;
    const CfgCommon& common = rows[0];
    for (auto [field, locks] : {std::pair{"SkillSiteAdLockCfgs", &common.SkillSiteAdLockCfgs},
                                std::pair{"PetSiteAdLockCfgs", &common.PetSiteAdLockCfgs}})
        for (std::size_t i = 0; i < locks->size(); ++i)
            (*locks)[i].CheckUnlocker(checks, TableKey, 0,
                                      std::string(field) + "[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < common.ShopGifts.size(); ++i)
        checks.RowsExist<Purchase::TbShopItem, TbCommon>(0, "ShopGifts[" + std::to_string(i) + "].Items",
                                                         common.ShopGifts[i].Items);
    checks.RowsExist<Purchase::TbShopItem, TbCommon>(0, "AdBuffShopIds", common.AdBuffShopIds);
    // The blessing window's pack card holds five item slots.
    if (checks.FullSet())
    {
        const auto& shopItems = checks.Rows<Purchase::TbShopItem>();
        for (std::size_t i = 0; i < common.AdBuffShopIds.size(); ++i)
            for (const Purchase::CfgShopItem& item : shopItems)
                if (item.Id == common.AdBuffShopIds[i] && item.ShopItems.size() > 5)
                    checks.Problem<TbCommon>(0, "AdBuffShopIds[" + std::to_string(i) + "]",
                                             "blessing pack " + std::to_string(item.Id) + " holds " +
                                                 std::to_string(item.ShopItems.size()) + " items, at most 5 show");
    }
    // The mine: the depth entries cover every row from 0 on without gaps (the last serves beyond
    // its end), each with blocks to choose from; pickaxes come back at a positive pace.
    for (std::size_t i = 0; i < common.MineTypes.size(); ++i)
    {
        const MineDepth& depth = common.MineTypes[i];
        const std::string field = "MineTypes[" + std::to_string(i) + "]";
        const std::int32_t start = i == 0 ? 0 : common.MineTypes[i - 1].Interval.Max;
        if (depth.Interval.Min != start)
            checks.Problem<TbCommon>(0, field + ".Interval.Min",
                                     "must be " + std::to_string(start) + ": the depths start at 0 without gaps");
        if (depth.Interval.Max <= depth.Interval.Min)
            checks.Problem<TbCommon>(0, field + ".Interval", "Max must be above Min");
        if (depth.MineId.empty())
            checks.Problem<TbCommon>(0, field + ".MineId", "needs at least one mine block");
    }
    // The merge board: every piece's rarity lights in its colour, auto-merge flies what the board
    // can show, and the weapon's enhance stats fit the window's rows.
    for (const auto& piece : checks.Rows<Equipment::TbEquipment>())
        if (common.RariyColors.find(piece.Rarity) == common.RariyColors.end())
        {
            checks.Problem<TbCommon>(0, "RariyColors", "no colour for the rarity " + EnumToString(piece.Rarity) +
                                                           " of equipment_tbequipment");
            break;
        }
    for (auto [field, count] : {std::pair{"CombineCount", common.CombineCount},
                                std::pair{"CombineCountAdv", common.CombineCountAdv}})
        if (count > maxAutoCombineCells)
            checks.Problem<TbCommon>(0, field, "is " + std::to_string(count) + ": auto-merge flies at most " +
                                                   std::to_string(maxAutoCombineCells) + " cells");
    if (auto it = common.EquipmentEnhanceTypes.find(EquipmentType::Weapon);
        it != common.EquipmentEnhanceTypes.end() && it->second.size() > weaponEnhanceRows)
        checks.Problem<TbCommon>(0, "EquipmentEnhanceTypes",
                                 "Weapon has " + std::to_string(it->second.size()) + " stats; the enhancement window has " +
                                     std::to_string(weaponEnhanceRows) + " rows");
    if (checks.FullSet() && common.MineTypes.empty())
        checks.Problem<TbCommon>(0, "MineTypes", "needs at least one depth entry");
    // The server choice lists the servers in groups of this many.
    if (common.ServiceNumLimit < 1)
        checks.Problem<TbCommon>(0, "ServiceNumLimit", "must be at least 1, found " + std::to_string(common.ServiceNumLimit));
    if (common.MinePickaxRecTime <= 0)
        checks.Problem<TbCommon>(0, "MinePickaxRecTime", "must be a positive number of seconds");
    // A crystal feed climbs while the exp covers the next cost: a cost of 0 or less below the top
    // would hand out levels for nothing.
    if (common.LeaderMaxLevel < 1)
        checks.Problem<TbCommon>(0, "LeaderMaxLevel", "must be at least 1");
    for (std::int32_t level = 1; level < common.LeaderMaxLevel; ++level)
        if (common.LeaderUpgrade.GetValue(level) <= 0)
        {
            checks.Problem<TbCommon>(0, "LeaderUpgrade",
                                     "costs " + std::to_string(common.LeaderUpgrade.GetValue(level)) + " at level " +
                                         std::to_string(level) + ", below LeaderMaxLevel");
            break;
        }
    // Site i opens at entry i: the stages climb, and each is a main stage.
    for (auto [field, stages] : {std::pair{"SkillSiteUnlockStageIds", &common.SkillSiteUnlockStageIds},
                                 std::pair{"PetSiteUnlockStageIds", &common.PetSiteUnlockStageIds}})
    {
        if (checks.FullSet())
            checks.RowsExist<Battle::TbMainStage, TbCommon>(0, field, *stages);
        for (std::size_t i = 1; i < stages->size(); ++i)
            if ((*stages)[i] <= (*stages)[i - 1])
                checks.Problem<TbCommon>(0, std::string(field) + "[" + std::to_string(i) + "]",
                                         "stage " + std::to_string((*stages)[i]) + " does not follow stage " +
                                             std::to_string((*stages)[i - 1]));
    }
    // Every pet that can be placed stands at its own offset from the leader.
    const std::size_t pets = std::min<std::size_t>(
        common.PetSiteUnlockStageIds.size() + common.PetSiteAdLockCfgs.size(), 5);
    if (common.PetDeltaPos.size() < pets)
        checks.Problem<TbCommon>(0, "PetDeltaPos",
                                 "needs an offset for each of the " + std::to_string(pets) + " pet sites, found " +
                                     std::to_string(common.PetDeltaPos.size()));
    // The battle places a pet in any of its five sites.
    if (common.PetDeltaPos.size() < 5)
        checks.Problem<TbCommon>(0, "PetDeltaPos",
                                 "the battle's 5 pet sites need an offset each, found " +
                                     std::to_string(common.PetDeltaPos.size()));
    for (auto [field, dialogs] : {std::pair{"LeaderDialogs", &common.LeaderDialogs},
                                  std::pair{"PetDialogs", &common.PetDialogs},
                                  std::pair{"OtherSideDialogs", &common.OtherSideDialogs}})
        if (dialogs->empty())
            checks.Problem<TbCommon>(0, field, "the battle's bubbles need at least one text");
    if (!checks.FullSet())
        return;
    for (auto [field, values] : {std::pair{"AdBuffShopIds", &common.AdBuffShopIds},
                                 std::pair{"AdBuffTimeAddition", &common.AdBuffTimeAddition},
                                 std::pair{"AdBuffCostGemSub", &common.AdBuffCostGemSub},
                                 std::pair{"AdBuffHighAddition", &common.AdBuffHighAddition}})
        if (values->size() != blessingPacks)
            checks.Problem<TbCommon>(
                0, field, "needs one value per blessing pack, 3, found " + std::to_string(values->size()));
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbCommon)
