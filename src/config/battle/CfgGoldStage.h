#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// One level of the coin dungeon (one boss). Holds only its key field yet: the rest of the record is defined
// with its schema.
struct CfgGoldStage : ConfigRecord<CfgGoldStage, "Battle.CfgGoldStage">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbGoldStage final : MapTable<TbGoldStage, CfgGoldStage, &CfgGoldStage::Id, "Battle.TbGoldStage">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
