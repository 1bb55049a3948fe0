#pragma once

#include "config/MapTable.h"
#include "config/gear/GearRecord.h"

namespace Cfg::Gear
{

// An armor; also the index of its props entry of kind Armor.
struct CfgArmor : GearRecord<CfgArmor, "Gear.CfgArmor">
{
};

struct TbArmor final : MapTable<TbArmor, CfgArmor, &CfgArmor::Id, "Gear.TbArmor">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Gear

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Gear::CfgArmor)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Gear::TbArmor)
