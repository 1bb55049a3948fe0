#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One shown text in three languages. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgLocalization : ConfigRecord<CfgLocalization, "Global.CfgLocalization">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbLocalization final
    : MapTable<TbLocalization, CfgLocalization, &CfgLocalization::Id, "Global.TbLocalization">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
