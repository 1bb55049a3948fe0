#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One group of game servers on the server-choice screen. Holds only its key field yet: the rest of the record
// is defined with its schema.
struct CfgService : ConfigRecord<CfgService, "Global.CfgService">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbService final : MapTable<TbService, CfgService, &CfgService::Id, "Global.TbService">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
