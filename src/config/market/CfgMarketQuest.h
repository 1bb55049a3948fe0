#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/MarketQuest.h"
#include "config/shared/Drops.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Market
{

// One market quest, offered once the quest FrontId (0 for none) is taken.
struct CfgMarketQuest : ConfigRecord<CfgMarketQuest, "Market.CfgMarketQuest">
{
    std::int32_t Id = 0;
    std::int32_t FrontId = 0;
    MarketQuest Type{};
    std::int32_t TargetValue = 0;  // for AbilityCompleted, the ability to own
    std::int32_t Param = 0;        // the workbench of WorkbenchLevel and ItemsSaleNum
    Drops Rewards;
    std::int32_t Desc = 0;  // text id: {0} progress, {1} target, {2} the ability's name

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("FrontId", FrontId);
        v("Type", Type);
        v("TargetValue", TargetValue);
        v("Param", Param);
        v("Rewards", Rewards);
        v("Desc", Desc);
    }
};

struct TbMarketQuest final
    : MapTable<TbMarketQuest, CfgMarketQuest, &CfgMarketQuest::Id, "Market.TbMarketQuest">
{
    using MapTable::MapTable;

    // A FrontId names a quest and an AbilityCompleted target an ability, or the quest is never offered
    // or never done.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Market

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Market::CfgMarketQuest)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Market::TbMarketQuest)
