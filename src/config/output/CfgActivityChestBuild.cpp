/*
 * Reports a table set in which no activity chest row carries FlyingChestId.
 */
#include "config/output/CfgActivityChest.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <algorithm>

namespace Cfg::Output
{

void TbActivityChest::Check(TableChecks& checks)
{
    // A partial set may simply not include the row, so its absence counts only in a full one.
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbActivityChest>();
    if (std::none_of(rows.begin(), rows.end(),
                     [](const CfgActivityChest& row) { return row.Id == FlyingChestId; }))
        checks.Problem<TbActivityChest>("no row " + std::to_string(FlyingChestId) + " for the flying chest");
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbActivityChest)
