#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One mine chest, opened by the rules of Part 1.117. A mine chest prop names its row by the prop's `Index`.
// Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgChest : ConfigRecord<CfgChest, "Output.CfgChest">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbChest final : MapTable<TbChest, CfgChest, &CfgChest::Id, "Output.TbChest">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
