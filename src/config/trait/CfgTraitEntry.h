#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Trait
{

// A trait entry, a stat bonus whose size depends on its quality. Holds only its key field yet: the rest of
// the record is defined with its schema.
struct CfgTraitEntry : ConfigRecord<CfgTraitEntry, "Trait.CfgTraitEntry">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbTraitEntry final : MapTable<TbTraitEntry, CfgTraitEntry, &CfgTraitEntry::Id, "Trait.TbTraitEntry">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Trait
