#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Pet
{

// The shard price of one band of levels, shared by weapons, armors, skills and pets. Holds only its key field
// yet: the rest of the record is defined with its schema.
struct CfgShardsUpgrade : ConfigRecord<CfgShardsUpgrade, "Pet.CfgShardsUpgrade">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbShardsUpgrade final
    : MapTable<TbShardsUpgrade, CfgShardsUpgrade, &CfgShardsUpgrade::Id, "Pet.TbShardsUpgrade">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Pet
