#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/shared/Item.h"

#include <vector>

namespace Cfg::Ranking
{

// The one row of the cumulative-purchase event.
struct CfgTotalChargeRewards : ConfigRecord<CfgTotalChargeRewards, "Ranking.CfgTotalChargeRewards">
{
    std::int32_t Duration = 0;   // seconds from the first check after the unlock
    std::int32_t ShowRole = 0;   // props id of the leader on the banner
    std::int32_t ShowSkill = 0;  // props id of the skill on the banner
    Item FreeItem;               // taken once a day during the event
    // By the purchase total in yuan that each reward needs; each reached key is claimed once.
    OrderedMap<std::int32_t, std::vector<Item>> Rewards;

    template <class V>
    void Visit(V& v)
    {
        v("Duration", Duration);
        v("ShowRole", ShowRole);
        v("ShowSkill", ShowSkill);
        v("FreeItem", FreeItem);
        v("Rewards", Rewards);
    }
};

// The fields read through the table: `tables.TbTotalChargeRewards()->Duration`, or
// `TbTotalChargeRewards::Instance()->Data().Duration`.
struct TbTotalChargeRewards final
    : OneRowTable<TbTotalChargeRewards, CfgTotalChargeRewards, "Ranking.TbTotalChargeRewards">
{
    using OneRowTable::OneRowTable;

    // The props the event shows and gives exist; at most 7 positive amounts of at most 3 rewards.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Ranking::CfgTotalChargeRewards)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Ranking::TbTotalChargeRewards)
