#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One tutorial guide. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgGuide : ConfigRecord<CfgGuide, "Global.CfgGuide">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbGuide final : MapTable<TbGuide, CfgGuide, &CfgGuide::Id, "Global.TbGuide">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
