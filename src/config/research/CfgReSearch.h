#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::ReSearch
{

// A research node. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgReSearch : ConfigRecord<CfgReSearch, "ReSearch.CfgReSearch">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbReSearch final : MapTable<TbReSearch, CfgReSearch, &CfgReSearch::Id, "ReSearch.TbReSearch">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::ReSearch
