#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Trait
{

// A trait effect, a set bonus. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgTraitEffect : ConfigRecord<CfgTraitEffect, "Trait.CfgTraitEffect">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbTraitEffect final
    : MapTable<TbTraitEffect, CfgTraitEffect, &CfgTraitEffect::Id, "Trait.TbTraitEffect">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Trait
