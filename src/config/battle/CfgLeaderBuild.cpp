#include "config/battle/CfgLeader.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"

namespace Cfg::Battle
{

void TbLeader::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbLeader>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<TbSkill, TbLeader>(i, "Skill", rows[i].Skill);
        checks.RowExists<TbUnitStyle, TbLeader>(i, "UnitStyleId", rows[i].UnitStyleId);
    }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbLeader)
