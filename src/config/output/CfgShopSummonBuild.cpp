/*
 * Checks the summon levels against the way they are used. The first pass makes sure the level walk
 * of GetExpAndLv can end only on the last row. The second takes each level's weights, tests their
 * order, sign and sum, and then looks through the props, skill, pet, weapon and armor tables for
 * an item behind each positive weight.
 */
#include "config/output/CfgShopSummon.h"

#include <string>

#include "config/EnumTraits.h"
#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"

namespace Cfg::Output
{

namespace
{

// Every rarity a level weighs, Common first; the weights are parts per million.
constexpr RarityType LevelRarities[] = {RarityType::Common, RarityType::Uncommon, RarityType::Rare,
                                        RarityType::Epic,   RarityType::Legendary, RarityType::Mythic,
                                        RarityType::Exotic};
constexpr std::int64_t WeightTotal = 1000000;

// Whether a summon of this machine can find an item of the rarity for every new player: a props
// row of one of its kinds whose item is valid and needs no unlock.
template <class Record>
bool HasOpenItem(TableChecks& checks, const std::vector<Record>& items, PropsType kind, RarityType rarity)
{
    for (const auto& props : checks.Rows<Global::TbProps>())
    {
        if (props.Type != kind)
            continue;
        // The props Index is matched with the item's Id, so an item that no props row of this kind
        // points at does not count, even if it is valid and unlocked.
        for (const Record& item : items)
            if (item.Id == props.Index && item.Valid && item.Rarity == rarity && item.LockCfg.LockType == LockType::None)
                return true;
    }
    return false;
}

}  // namespace

void TbShopSummon::Check(TableChecks& checks)
{
    // The item search below reads five other tables, so nothing is judged until the full set is
    // there.
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbShopSummon>();
    const char* message = "the last summon level must be the top level, with Exp 0";
    // The return matters as much as the problem: back() needs a row, and size() - 1 would wrap
    // around on an empty table.
    if (rows.empty())
    {
        checks.Problem<TbShopSummon>(message);
        return;
    }
    if (rows.back().Exp != 0)
        checks.Problem<TbShopSummon>(rows.size() - 1, "Exp", message);
    // The bound leaves out the last row, where Exp 0 is required. GetExpAndLv returns at the first
    // Exp 0, so with Exp 100, 0, 300, 0 the last two levels could not be reached.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        if (rows[r].Exp == 0)
            checks.Problem<TbShopSummon>(r, "Exp", "only the last summon level may have Exp 0: the levels after it are never reached");

    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        const CfgShopSummon& row = rows[r];
        const auto& weights = row.SummonPossibilities;
        // Starting from the count catches a missing or extra weight, which the loop's comparison
        // alone would not.
        bool ordered = weights.size() == std::size(LevelRarities);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < weights.size(); ++i)
        {
            // Once false it stays false, and the short circuit then skips the array read. An
            // eighth weight therefore never reads past the end of LevelRarities.
            ordered = ordered && weights[i].Rarity == LevelRarities[i];
            // The sum alone would miss this: 1000100 and -100 still add up to 1000000.
            if (weights[i].Possibility < 0)
                checks.Problem<TbShopSummon>(r, "SummonPossibilities[" + std::to_string(i) + "]",
                                             "a weight may not be negative");
            sum += weights[i].Possibility;
        }
        if (!ordered)
            checks.Problem<TbShopSummon>(r, "SummonPossibilities",
                                         "a level weighs the seven rarities, Common to Exotic, in order");
        if (sum != WeightTotal)
            checks.Problem<TbShopSummon>(r, "SummonPossibilities",
                                         "the weights sum to " + std::to_string(sum) + ", not " +
                                             std::to_string(WeightTotal) + " (parts per million)");
        for (std::size_t i = 0; i < weights.size(); ++i)
        {
            // A weight of 0 needs no item behind it, and a negative one has been reported above.
            if (weights[i].Possibility <= 0)
                continue;
            const RarityType rarity = weights[i].Rarity;
            const std::string field = "SummonPossibilities[" + std::to_string(i) + "]";
            // The machines share the levels, so each is judged by itself and one weight can raise
            // up to three problems.
            auto need = [&](bool found, const char* machine)
            {
                if (!found)
                    checks.Problem<TbShopSummon>(r, field,
                                                 std::string("the ") + machine + " summon has no valid, unlocked " +
                                                     EnumToString(rarity) + " item for this weight");
            };
            need(HasOpenItem(checks, checks.Rows<Battle::TbSkill>(), PropsType::Skill, rarity), "skill");
            need(HasOpenItem(checks, checks.Rows<Pet::TbPet>(), PropsType::Pet, rarity), "pet");
            // One open weapon or armor is enough, as both belong to the gear summon.
            need(HasOpenItem(checks, checks.Rows<Gear::TbWeapon>(), PropsType::Weapon, rarity) ||
                     HasOpenItem(checks, checks.Rows<Gear::TbArmor>(), PropsType::Armor, rarity),
                 "gear");
        }
    }
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbShopSummon)
