#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Battle
{

// The single settings row of the trait dungeon, an endless boss run that is scored by the waves it reaches
// within the time limit. Holds no field yet: the rest of the record is defined with its schema.
struct CfgTraitStage : ConfigRecord<CfgTraitStage, "Battle.CfgTraitStage">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbTraitStage final : OneRowTable<TbTraitStage, CfgTraitStage, "Battle.TbTraitStage">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Battle
