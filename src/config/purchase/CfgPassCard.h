#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Drops.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Purchase
{

// One pass-card level. The rules take level L at list position L - 1 and the top level from the last row.
struct CfgPassCard : ConfigRecord<CfgPassCard, "Purchase.CfgPassCard">
{
    std::int32_t Level = 0;
    std::int32_t Exp = 0;  // pass experience from this level to the next; past the top, a chest's price
    Drops HighReward;      // the paid track
    Drops NoneReward;      // the free track

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("Exp", Exp);
        v("HighReward", HighReward);
        v("NoneReward", NoneReward);
    }
};

struct TbPassCard final : MapTable<TbPassCard, CfgPassCard, &CfgPassCard::Level, "Purchase.TbPassCard">
{
    using MapTable::MapTable;

    // Levels run 1, 2, 3 ... in row order.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgPassCard)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbPassCard)
