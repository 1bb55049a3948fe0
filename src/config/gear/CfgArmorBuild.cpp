/*
 * Runs the shared gear check, unlock route and skill, on the armor rows.
 */
#include "config/gear/CfgArmor.h"

#include "config/TableCompiler.h"
#include "config/gear/GearChecks.h"

namespace Cfg::Gear
{

void TbArmor::Check(TableChecks& checks)
{
    CheckGear<TbArmor>(checks);
}

}  // namespace Cfg::Gear

OSTRAND_CONFIG_TABLE_BUILD_CODE(Gear, TbArmor)
