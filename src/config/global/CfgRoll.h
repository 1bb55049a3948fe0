#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One roll entry. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgRoll : ConfigRecord<CfgRoll, "Global.CfgRoll">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbRoll final : MapTable<TbRoll, CfgRoll, &CfgRoll::Id, "Global.TbRoll">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
