#include "config/battle/CfgMainStage.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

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
        for (std::size_t layer = 0; layer < stage.Nnumbers.size() && layer < stage.Enemies.size(); ++layer)
            if (stage.Nnumbers[layer] > 0 && stage.Enemies[layer].List.empty())
                checks.Problem<TbMainStage>(i, "Enemies[" + std::to_string(layer) + "].List",
                                            "a layer that brings enemies needs enemy models");
        checks.RowExists<Global::TbProps, TbMainStage>(i, "BossDrops.DropsId", stage.BossDrops.DropsId);
    }
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbMainStage)
