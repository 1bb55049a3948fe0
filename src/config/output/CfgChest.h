#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/RollPool.h"

#include <vector>

namespace Cfg::Output
{

// One mine chest. A mine chest prop names its row by the prop's Index.
struct CfgChest : ConfigRecord<CfgChest, "Output.CfgChest">
{
    std::int32_t Id = 0;
    std::int32_t PropIdLimit = 0;           // the most distinct props ids one opening gives
    std::vector<RollPool> PropProbability;  // one pool drawn by weight per opening

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("PropIdLimit", PropIdLimit);
        v("PropProbability", PropProbability);
    }
};

struct TbChest final : MapTable<TbChest, CfgChest, &CfgChest::Id, "Output.TbChest">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgChest)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbChest)
