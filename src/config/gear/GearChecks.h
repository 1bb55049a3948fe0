#pragma once

#include "config/TableChecks.h"
#include "config/battle/CfgSkill.h"

#include <cstddef>

namespace Cfg::Gear
{

// What weapons and armors both check: the unlock route and the skill of every row.
template <class Table>
void CheckGear(TableChecks& checks)
{
    const auto& rows = checks.Rows<Table>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        rows[i].LockCfg.CheckRoute(checks, Table::TableKey, i, "LockCfg");
        checks.RowExists<Battle::TbSkill, Table>(i, "SkillId", rows[i].SkillId);
    }
}

}  // namespace Cfg::Gear
