#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Market
{

// One market quest; the player record keeps the ids of quests whose reward was taken. Holds only its key
// field yet: the rest of the record is defined with its schema.
struct CfgMarketQuest : ConfigRecord<CfgMarketQuest, "Market.CfgMarketQuest">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMarketQuest final
    : MapTable<TbMarketQuest, CfgMarketQuest, &CfgMarketQuest::Id, "Market.TbMarketQuest">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Market
