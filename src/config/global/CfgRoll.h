#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RollType.h"
#include "config/shared/RollPool.h"

#include <vector>

namespace Cfg::Global
{

// One roll entry. No rule reads the roll table; it is built and registered like the others.
struct CfgRoll : ConfigRecord<CfgRoll, "Global.CfgRoll">
{
    std::int32_t Id = 0;
    std::int32_t Item = 0;
    Cfg::RollType RollType{};
    std::vector<RollPool> MineChest;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Item", Item);
        v("RollType", RollType);
        v("MineChest", MineChest);
    }
};

struct TbRoll final : MapTable<TbRoll, CfgRoll, &CfgRoll::Id, "Global.TbRoll">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgRoll)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbRoll)
