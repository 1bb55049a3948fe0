#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One head frame. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgHeadBox : ConfigRecord<CfgHeadBox, "Global.CfgHeadBox">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbHeadBox final : MapTable<TbHeadBox, CfgHeadBox, &CfgHeadBox::Id, "Global.TbHeadBox">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
