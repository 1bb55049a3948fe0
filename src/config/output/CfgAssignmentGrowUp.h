#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One grow-up task. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAssignmentGrowUp : ConfigRecord<CfgAssignmentGrowUp, "Output.CfgAssignmentGrowUp">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentGrowUp final
    : MapTable<TbAssignmentGrowUp, CfgAssignmentGrowUp, &CfgAssignmentGrowUp::Id, "Output.TbAssignmentGrowUp">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
