#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One chapter gift, a reward for reaching a main stage. Holds only its key field yet: the rest of the record
// is defined with its schema.
struct CfgDogAdvGuide : ConfigRecord<CfgDogAdvGuide, "Output.CfgDogAdvGuide">
{
    std::int32_t StageId = 0;

    template <class V>
    void Visit(V& v)
    {
        v("StageId", StageId);
    }
};

struct TbDogAdvGuide final
    : MapTable<TbDogAdvGuide, CfgDogAdvGuide, &CfgDogAdvGuide::StageId, "Output.TbDogAdvGuide">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
