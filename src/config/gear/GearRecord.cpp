/*
 * Runs one template over the weapon rows and the armor rows, checking each row's unlock route and
 * then its skill.
 */
#include "config/TableChecks.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"

namespace Cfg::Gear
{

namespace
{

// Table must offer a TableKey and rows with LockCfg and SkillId, which GearRecord gives both
// kinds.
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

}  // namespace

void TbWeapon::Check(TableChecks& checks)
{
    CheckGear<TbWeapon>(checks);
}

void TbArmor::Check(TableChecks& checks)
{
    CheckGear<TbArmor>(checks);
}

}  // namespace Cfg::Gear
