#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One ad-VIP level. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAdVip : ConfigRecord<CfgAdVip, "Global.CfgAdVip">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbAdVip final : MapTable<TbAdVip, CfgAdVip, &CfgAdVip::Id, "Global.TbAdVip">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
