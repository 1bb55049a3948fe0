#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Purchase
{

// One pass-card level. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgPassCard : ConfigRecord<CfgPassCard, "Purchase.CfgPassCard">
{
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
    }
};

struct TbPassCard final : MapTable<TbPassCard, CfgPassCard, &CfgPassCard::Level, "Purchase.TbPassCard">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Purchase
