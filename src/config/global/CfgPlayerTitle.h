#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One title picture shown under the player's name. Holds only its key field yet: the rest of the record is
// defined with its schema.
struct CfgPlayerTitle : ConfigRecord<CfgPlayerTitle, "Global.CfgPlayerTitle">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbPlayerTitle final
    : MapTable<TbPlayerTitle, CfgPlayerTitle, &CfgPlayerTitle::Id, "Global.TbPlayerTitle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
