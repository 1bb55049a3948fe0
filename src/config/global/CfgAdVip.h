#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/StatsType.h"

#include <vector>

namespace Cfg::Global
{

// One ad-VIP level. The levels follow the index order; the top level has Exp 0.
struct CfgAdVip : ConfigRecord<CfgAdVip, "Global.CfgAdVip">
{
    std::int32_t Id = 0;   // the level number
    std::int32_t Exp = 0;  // rewarded ads needed to pass this level
    StatsType StatsType1{};
    std::int32_t Addition1 = 0;  // basis points
    StatsType StatsType2{};
    std::int32_t Addition2 = 0;  // basis points

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Exp", Exp);
        v("StatsType1", StatsType1);
        v("Addition1", Addition1);
        v("StatsType2", StatsType2);
        v("Addition2", Addition2);
    }
};

struct TbAdVip final : MapTable<TbAdVip, CfgAdVip, &CfgAdVip::Id, "Global.TbAdVip">
{
    using MapTable::MapTable;

    struct ExpAndLv
    {
        bool IsMax = false;  // the top level is reached
        std::int32_t Lv = 0;
        std::int32_t CurrExp = 0;  // the experience within the level
        std::int32_t MaxExp = 0;   // what the level needs; 0 at the top level
        const Global::CfgAdVip* CfgAdVip = nullptr;
    };

    // The ad-VIP level of an experience total (the rewarded ads watched ever): the levels in
    // index order each take their Exp from it while it lasts. An experience beyond every level of
    // a table without a top level gives the first row's level and Exp, no row, and what is left.
    // A table without rows raises std::out_of_range.
    ExpAndLv GetExpAndLv(std::int32_t exp);

    // The levels end with the one top level; the ad rules need it.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgAdVip)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbAdVip)
