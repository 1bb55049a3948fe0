#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// A daily task. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAssignmentDay : ConfigRecord<CfgAssignmentDay, "Output.CfgAssignmentDay">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentDay final
    : MapTable<TbAssignmentDay, CfgAssignmentDay, &CfgAssignmentDay::Id, "Output.TbAssignmentDay">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
