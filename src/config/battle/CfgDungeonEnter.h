#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/StageType.h"

namespace Cfg::Battle
{

// The entry data of one dungeon. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgDungeonEnter : ConfigRecord<CfgDungeonEnter, "Battle.CfgDungeonEnter">
{
    StageType Type{};

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
    }
};

struct TbDungeonEnter final
    : MapTable<TbDungeonEnter, CfgDungeonEnter, &CfgDungeonEnter::Type, "Battle.TbDungeonEnter">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
