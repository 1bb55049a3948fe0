#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// A leader, the hero figure of the battle; the player owns several and fields one. Holds only its key field
// yet: the rest of the record is defined with its schema.
struct CfgLeader : ConfigRecord<CfgLeader, "Battle.CfgLeader">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbLeader final : MapTable<TbLeader, CfgLeader, &CfgLeader::Id, "Battle.TbLeader">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
