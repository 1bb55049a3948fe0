#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Battle
{

// The single settings row of the relic dungeon, shared by all its levels. Holds no field yet: the rest of the
// record is defined with its schema.
struct CfgRelicStage : ConfigRecord<CfgRelicStage, "Battle.CfgRelicStage">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbRelicStage final : OneRowTable<TbRelicStage, CfgRelicStage, "Battle.TbRelicStage">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Battle
