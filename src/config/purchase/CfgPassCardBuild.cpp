#include "config/purchase/CfgPassCard.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

namespace Cfg::Purchase
{

void TbPassCard::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbPassCard>();
    // Both tracks grant their props when claimed.
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<Global::TbProps, TbPassCard>(i, "HighReward.DropsId", rows[i].HighReward.DropsId);
        checks.RowExists<Global::TbProps, TbPassCard>(i, "NoneReward.DropsId", rows[i].NoneReward.DropsId);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Level != static_cast<std::int32_t>(i) + 1)
        {
            checks.Problem<TbPassCard>(i, "Level",
                                       "pass-card levels run from 1 without gaps in row order: expected " +
                                           std::to_string(i + 1) + ", found " +
                                           std::to_string(rows[i].Level));
            return;
        }
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbPassCard)
