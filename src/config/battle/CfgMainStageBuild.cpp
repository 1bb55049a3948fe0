/*
 * Checks the main stages when the tables are built. Each row is first checked alone, its layers
 * against its counts and its drops against the props; then the range in TbCommon is walked to find
 * a stage without a row. Faults are reported through checks, and the row loop carries on after
 * them.
 */
#include "config/battle/CfgMainStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"

#include <algorithm>

namespace Cfg::Battle
{

void TbMainStage::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMainStage>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgMainStage& stage = rows[i];
        if (stage.Enemies.size() < stage.Nnumbers.size())
            checks.Problem<TbMainStage>(i, "Enemies", "needs a layer for each entry of Nnumbers");
        // Stops at the shorter list, so layers missing from Enemies, reported above, are not
        // indexed. A layer whose count is 0 may have an empty List.
        for (std::size_t layer = 0; layer < stage.Nnumbers.size() && layer < stage.Enemies.size(); ++layer)
            if (stage.Nnumbers[layer] > 0 && stage.Enemies[layer].List.empty())
                checks.Problem<TbMainStage>(i, "Enemies[" + std::to_string(layer) + "].List",
                                            "a layer that brings enemies needs enemy models");
        checks.RowExists<Global::TbProps, TbMainStage>(i, "BossDrops.DropsId", stage.BossDrops.DropsId);
        // The leader runs between waves while the wave is whole: WaveNum is its size (a row that
        // sets both).
        std::int32_t sum = 0;
        // A negative count adds nothing: {3, -1, 2} sums to 5.
        for (std::int32_t n : stage.Nnumbers)
            sum += std::max(n, 0);
        if (stage.WaveNum > 0 && !stage.Nnumbers.empty() && stage.WaveNum != sum)
            checks.Problem<TbMainStage>(i, "WaveNum",
                                        std::to_string(stage.WaveNum) + " but the layers of Nnumbers bring " +
                                            std::to_string(sum));
    }
    // The stage rules play every stage of the range.
    const auto& common = checks.Rows<Global::TbCommon>();
    // Gaps in the range mean something only in a full data set, and the range is read from the
    // single TbCommon row.
    if (!checks.FullSet() || common.size() != 1)
        return;
    const Interval& range = common[0].MainStageRange;
    if (range.Min < 1 || range.Max < range.Min)
        checks.Problem<Global::TbCommon>(0, "MainStageRange", "needs 1 <= Min <= Max");
    // Starts at 1 even if Min is lower, so a range of 0 to 3 looks up 1, 2 and 3. With Max below
    // Min the loop does not run.
    for (std::int32_t id = std::max(range.Min, 1); id <= range.Max; ++id)
        if (!checks.HasRow<TbMainStage>(id))
        {
            checks.Problem<TbMainStage>("no row for the main stage " + std::to_string(id) +
                                        " of TbCommon.MainStageRange");
            // The first gap ends the search, so a long run of absent stages gives one message.
            return;
        }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbMainStage)
