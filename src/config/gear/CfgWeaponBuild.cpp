/*
 * Runs the shared gear check, unlock route and skill, on the weapon rows.
 */
#include "config/gear/CfgWeapon.h"

#include "config/TableCompiler.h"
#include "config/gear/GearChecks.h"

namespace Cfg::Gear
{

void TbWeapon::Check(TableChecks& checks)
{
    CheckGear<TbWeapon>(checks);
}

}  // namespace Cfg::Gear

OSTRAND_CONFIG_TABLE_BUILD_CODE(Gear, TbWeapon)
