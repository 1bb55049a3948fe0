#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/StatsValue.h"

#include <vector>

namespace Cfg::Mastery
{

// One node of a mastery tree: the common tree (paid in CP) or the promotion tree (paid in PP).
struct CfgMastery : ConfigRecord<CfgMastery, "Mastery.CfgMastery">
{
    std::int32_t Id = 0;
    bool IsPromotion = false;
    std::int32_t Row = 0;
    std::int32_t RowNodeCount = 0;
    std::int32_t Index = 0;  // place in the row, from 1
    std::vector<std::int32_t> FrontIds;
    Cfg::StatsValue StatsValue;  // the amount per level
    std::int32_t MaxLevel = 0;
    std::int32_t Cost = 0;  // per level
    std::int32_t Desc = 0;  // text id

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("IsPromotion", IsPromotion);
        v("Row", Row);
        v("RowNodeCount", RowNodeCount);
        v("Index", Index);
        v("FrontIds", FrontIds);
        v("StatsValue", StatsValue);
        v("MaxLevel", MaxLevel);
        v("Cost", Cost);
        v("Desc", Desc);
    }

    // The node's horizontal offset in its row: -160, 0, 160 in a row of three, -80, 80 in a row of
    // two, 0 otherwise; an Index outside the row takes the last place.
    float GetPosX() const;
};

struct TbMastery final : MapTable<TbMastery, CfgMastery, &CfgMastery::Id, "Mastery.TbMastery">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Mastery

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Mastery::CfgMastery)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Mastery::TbMastery)
