#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Ranking
{

// The one row of the cumulative-purchase event. Holds no field yet: the rest of the record is defined with
// its schema.
struct CfgTotalChargeRewards : ConfigRecord<CfgTotalChargeRewards, "Ranking.CfgTotalChargeRewards">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbTotalChargeRewards final
    : OneRowTable<TbTotalChargeRewards, CfgTotalChargeRewards, "Ranking.TbTotalChargeRewards">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Ranking
