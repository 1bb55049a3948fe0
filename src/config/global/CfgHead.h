#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One head picture that the player can wear. Holds only its key field yet: the rest of the record is defined
// with its schema.
struct CfgHead : ConfigRecord<CfgHead, "Global.CfgHead">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbHead final : MapTable<TbHead, CfgHead, &CfgHead::Id, "Global.TbHead">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
