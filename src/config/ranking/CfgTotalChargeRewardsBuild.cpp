#include "config/ranking/CfgTotalChargeRewards.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/shared/ItemChecks.h"

namespace Cfg::Ranking
{

void TbTotalChargeRewards::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTotalChargeRewards>();
    if (rows.size() != 1)
        return;
    const CfgTotalChargeRewards& event = rows[0];
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "ShowRole", event.ShowRole);
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "ShowSkill", event.ShowSkill);
    checks.RowExists<Global::TbProps, TbTotalChargeRewards>(0, "FreeItem.Id", event.FreeItem.Id);
    for (const auto& [total, items] : event.Rewards)
        CheckItemProps<TbTotalChargeRewards>(checks, 0, "Rewards[" + std::to_string(total) + "]", items);
}

}  // namespace Cfg::Ranking

OSTRAND_CONFIG_TABLE_BUILD_CODE(Ranking, TbTotalChargeRewards)
