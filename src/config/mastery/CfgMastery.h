#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Mastery
{

// One node of a mastery tree. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgMastery : ConfigRecord<CfgMastery, "Mastery.CfgMastery">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMastery final : MapTable<TbMastery, CfgMastery, &CfgMastery::Id, "Mastery.TbMastery">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Mastery
