#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// One main stage (a level of the campaign). Holds only its key field yet: the rest of the record is defined
// with its schema.
struct CfgMainStage : ConfigRecord<CfgMainStage, "Battle.CfgMainStage">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMainStage final : MapTable<TbMainStage, CfgMainStage, &CfgMainStage::Id, "Battle.TbMainStage">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
