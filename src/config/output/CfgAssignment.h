#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One step of the main task chain. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgAssignment : ConfigRecord<CfgAssignment, "Output.CfgAssignment">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignment final : MapTable<TbAssignment, CfgAssignment, &CfgAssignment::Id, "Output.TbAssignment">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
