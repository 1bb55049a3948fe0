#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// An enemy model, a look plus per-stat scaling. Holds only its key field yet: the rest of the record is
// defined with its schema.
struct CfgEnemyModel : ConfigRecord<CfgEnemyModel, "Battle.CfgEnemyModel">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbEnemyModel final : MapTable<TbEnemyModel, CfgEnemyModel, &CfgEnemyModel::Id, "Battle.TbEnemyModel">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
