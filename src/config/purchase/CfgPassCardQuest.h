#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// One quest of the pass-card pool. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgPassCardQuest : ConfigRecord<CfgPassCardQuest, "Purchase.CfgPassCardQuest">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbPassCardQuest final
    : MapTable<TbPassCardQuest, CfgPassCardQuest, &CfgPassCardQuest::Id, "Purchase.TbPassCardQuest">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
