#pragma once

#include "config/MapTable.h"
#include "config/gear/GearRecord.h"

namespace Cfg::Gear
{

// A weapon; also the index of its props entry of kind Weapon.
struct CfgWeapon : GearRecord<CfgWeapon, "Gear.CfgWeapon">
{
};

struct TbWeapon final : MapTable<TbWeapon, CfgWeapon, &CfgWeapon::Id, "Gear.TbWeapon">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Gear

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Gear::CfgWeapon)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Gear::TbWeapon)
