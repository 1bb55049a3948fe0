#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// A daily task of the mine. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAssignmentDayMine : ConfigRecord<CfgAssignmentDayMine, "Output.CfgAssignmentDayMine">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentDayMine final : MapTable<TbAssignmentDayMine, CfgAssignmentDayMine,
                                            &CfgAssignmentDayMine::Id, "Output.TbAssignmentDayMine">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
