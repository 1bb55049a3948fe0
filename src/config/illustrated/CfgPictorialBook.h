#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Illustrated
{

// One entry of the collection book, a group of collection items that together raise one stat. Holds only its
// key field yet: the rest of the record is defined with its schema.
struct CfgPictorialBook : ConfigRecord<CfgPictorialBook, "Illustrated.CfgPictorialBook">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbPictorialBook final
    : MapTable<TbPictorialBook, CfgPictorialBook, &CfgPictorialBook::Id, "Illustrated.TbPictorialBook">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Illustrated
