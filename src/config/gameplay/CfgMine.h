#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Gameplay
{

// One layer of the mine mini-game, a block of rows that the mine fills with tiles. Holds only its key field
// yet: the rest of the record is defined with its schema.
struct CfgMine : ConfigRecord<CfgMine, "Gameplay.CfgMine">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMine final : MapTable<TbMine, CfgMine, &CfgMine::Id, "Gameplay.TbMine">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Gameplay
