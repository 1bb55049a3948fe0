#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One timed bomb task, a run of steps tied to main-stage progress. Holds only its key field yet: the rest of
// the record is defined with its schema.
struct CfgAssignmentBoom : ConfigRecord<CfgAssignmentBoom, "Output.CfgAssignmentBoom">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentBoom final
    : MapTable<TbAssignmentBoom, CfgAssignmentBoom, &CfgAssignmentBoom::Id, "Output.TbAssignmentBoom">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
