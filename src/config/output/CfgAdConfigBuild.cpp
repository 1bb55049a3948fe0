/*
 * Checks that each ad configuration has a reward step, without which GetLvAndExp throws, and that
 * the lucky wheel has a free spin. A partial table set skips both checks.
 */
#include "config/output/CfgAdConfig.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <algorithm>

namespace Cfg::Output
{

void TbAdConfig::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbAdConfig>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AdRewards.empty())
            checks.Problem<TbAdConfig>(i, "AdRewards", "an ad configuration needs at least one reward step");
    // Only the first LotteryTurntable row in table order is looked at.
    auto wheel = std::find_if(rows.begin(), rows.end(),
                              [](const CfgAdConfig& row) { return row.AdType == AdType::LotteryTurntable; });
    // A set with no wheel row passes; the iterator must be tested before it is read.
    if (wheel != rows.end() && wheel->DayFreeCnt < 1)
        checks.Problem<TbAdConfig>(static_cast<std::size_t>(wheel - rows.begin()), "DayFreeCnt",
                                   "the lucky wheel needs at least one free spin a day, or it never lights");
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAdConfig)
