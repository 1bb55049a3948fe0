#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One activity chest, opened by the rules of Part 1.117. A prop of kind `ActivityChest` (15) names its chest
// by the prop's `Index`; the flying chest of the main screen always uses row 5. Holds only its key field yet:
// the rest of the record is defined with its schema.
struct CfgActivityChest : ConfigRecord<CfgActivityChest, "Output.CfgActivityChest">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbActivityChest final
    : MapTable<TbActivityChest, CfgActivityChest, &CfgActivityChest::Id, "Output.TbActivityChest">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
