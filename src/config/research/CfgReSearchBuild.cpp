#include "config/research/CfgReSearch.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::ReSearch
{

namespace
{

// The stats the research caches feed: ratios lift these, values only the pickaxe count.
bool StatFed(StatsType type, bool isRatio)
{
    if (!isRatio)
    {
        return type == StatsType::PickaxeMax;
    }
    return type == StatsType::ATK || type == StatsType::HP || type == StatsType::ResearchTime ||
           type == StatsType::PickaxeBonus || type == StatsType::OreCubeBonus;
}

}  // namespace

void TbReSearch::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbReSearch>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowsExist<TbReSearch, TbReSearch>(i, "Condition", rows[i].Condition);
        if (!StatFed(rows[i].Type, rows[i].IsRatio))
        {
            checks.Problem<TbReSearch>(i, "Type",
                                       rows[i].IsRatio ? "no final stat reads this stat from the research ratios"
                                                       : "no final stat reads this stat from the research values");
        }
    }
}

}  // namespace Cfg::ReSearch

OSTRAND_CONFIG_TABLE_BUILD_CODE(ReSearch, TbReSearch)
