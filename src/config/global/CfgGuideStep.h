#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One step of a guide. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgGuideStep : ConfigRecord<CfgGuideStep, "Global.CfgGuideStep">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbGuideStep final : MapTable<TbGuideStep, CfgGuideStep, &CfgGuideStep::Id, "Global.TbGuideStep">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
