#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Gear
{

// A weapon. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgWeapon : ConfigRecord<CfgWeapon, "Gear.CfgWeapon">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbWeapon final : MapTable<TbWeapon, CfgWeapon, &CfgWeapon::Id, "Gear.TbWeapon">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Gear
