#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One task of the seven-day diary. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgAssignmentDiary : ConfigRecord<CfgAssignmentDiary, "Output.CfgAssignmentDiary">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentDiary final
    : MapTable<TbAssignmentDiary, CfgAssignmentDiary, &CfgAssignmentDiary::Id, "Output.TbAssignmentDiary">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
