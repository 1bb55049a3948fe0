/*
 * Checks that the props table has an index-0 row for each kind in a fixed list, and invokes the
 * table's build macro. Check gathers the kinds it finds into a set, then reports each listed kind
 * the set lacks.
 */
#include "config/global/CfgProps.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <set>

namespace Cfg::Global
{

namespace
{

// The currencies, tools and tickets the rules address by their kind with index 0.
constexpr PropsType singleProps[] = {
    PropsType::Gold,         PropsType::Gem,
    PropsType::OreCube,      PropsType::Crystal,
    PropsType::CP,           PropsType::PP,
    PropsType::RelicCoin,    PropsType::TraitCoin,
    PropsType::StarAsh,      PropsType::Scissors,
    PropsType::MarketCoin,   PropsType::MarketPoint,
    PropsType::Pickaxe,      PropsType::Drill,
    PropsType::Bomb,         PropsType::MagicGearTicket,
    PropsType::SkillTicket,  PropsType::PetTicket,
    PropsType::AutoMergeAdv, PropsType::ResearchScroll,
    PropsType::Cash,         PropsType::DragonCrystal,
};

}  // namespace

void TbProps::Check(TableChecks& checks)
{
    // An absent row counts as a problem only when FullSet() holds.
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbProps>();
    std::set<PropsType> singles;
    // Several index-0 rows of one kind count once in the set.
    for (const CfgProps& row : rows)
        if (row.Index == 0)
            singles.insert(row.Type);
    for (PropsType type : singleProps)
        if (!singles.contains(type))
            checks.Problem<TbProps>("no row of kind " + EnumToString(type) + " with index 0");
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbProps)
