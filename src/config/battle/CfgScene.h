#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// One battle scene. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgScene : ConfigRecord<CfgScene, "Battle.CfgScene">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbScene final : MapTable<TbScene, CfgScene, &CfgScene::Id, "Battle.TbScene">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
