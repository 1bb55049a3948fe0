#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One group of game servers on the server-choice screen. Group n, from 1, holds the servers
// (n - 1) * ServiceNumLimit + 1 to n * ServiceNumLimit of the common settings.
struct CfgService : ConfigRecord<CfgService, "Global.CfgService">
{
    std::int32_t Id = 0;
    std::int32_t Name = 0;  // text id of the group's tab title

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Name", Name);
    }
};

struct TbService final : MapTable<TbService, CfgService, &CfgService::Id, "Global.TbService">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgService)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbService)
