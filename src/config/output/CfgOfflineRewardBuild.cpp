#include "config/output/CfgOfflineReward.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"

#include <algorithm>

namespace Cfg::Output
{

void TbOfflineReward::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbOfflineReward>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].GoldCollectTime < 60)
            checks.Problem<TbOfflineReward>(
                i, "GoldCollectTime",
                "must be at least 60 seconds, found " + std::to_string(rows[i].GoldCollectTime));
    // Items are drawn per ItemCollectTime; the idle windows show 16 kinds at most.
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].ItemCollectTime <= 0)
            checks.Problem<TbOfflineReward>(i, "ItemCollectTime",
                                            "must be above 0, found " + std::to_string(rows[i].ItemCollectTime));
        if (rows[i].MaxTypeCount > 16)
            checks.Problem<TbOfflineReward>(i, "MaxTypeCount",
                                            "must be 16 or less, found " + std::to_string(rows[i].MaxTypeCount));
    }
    // A main stage is served by the first row whose Id reaches it: the last stage needs one too.
    const auto& common = checks.Rows<Global::TbCommon>();
    if (common.size() != 1)
        return;
    const std::int32_t last = common[0].MainStageRange.Max;
    if (std::none_of(rows.begin(), rows.end(), [&](const CfgOfflineReward& row) { return row.Id >= last; }))
        checks.Problem<TbOfflineReward>("no row serves the main stages up to " + std::to_string(last) +
                                        " (TbCommon.MainStageRange.Max)");
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbOfflineReward)
