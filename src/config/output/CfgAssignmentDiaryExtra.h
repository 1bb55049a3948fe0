#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// A reward for the number of diary tasks claimed. Holds only its key field yet: the rest of the record is
// defined with its schema.
struct CfgAssignmentDiaryExtra : ConfigRecord<CfgAssignmentDiaryExtra, "Output.CfgAssignmentDiaryExtra">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAssignmentDiaryExtra final : MapTable<TbAssignmentDiaryExtra, CfgAssignmentDiaryExtra,
                                               &CfgAssignmentDiaryExtra::Id, "Output.TbAssignmentDiaryExtra">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
