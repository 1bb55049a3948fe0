#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// One level of the gem dungeon. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgGemStage : ConfigRecord<CfgGemStage, "Battle.CfgGemStage">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbGemStage final : MapTable<TbGemStage, CfgGemStage, &CfgGemStage::Id, "Battle.TbGemStage">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
