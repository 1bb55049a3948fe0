#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RankActivity.h"

namespace Cfg::Ranking
{

// One ranking activity. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgTopRankingActivity : ConfigRecord<CfgTopRankingActivity, "Ranking.CfgTopRankingActivity">
{
    RankActivity Type{};

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
    }
};

struct TbTopRankingActivity final : MapTable<TbTopRankingActivity, CfgTopRankingActivity,
                                             &CfgTopRankingActivity::Type, "Ranking.TbTopRankingActivity">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Ranking
