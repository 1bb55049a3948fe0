#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// A projectile. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgBullet : ConfigRecord<CfgBullet, "Battle.CfgBullet">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbBullet final : MapTable<TbBullet, CfgBullet, &CfgBullet::Id, "Battle.TbBullet">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
