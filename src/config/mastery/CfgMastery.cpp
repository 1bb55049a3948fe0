#include "config/mastery/CfgMastery.h"

#include "config/TableChecks.h"

namespace Cfg::Mastery
{

float CfgMastery::GetPosX() const
{
    if (RowNodeCount == 3)
    {
        if (Index == 1)
            return -160.0f;
        return Index == 2 ? 0.0f : 160.0f;
    }
    if (RowNodeCount == 2)
        return Index == 1 ? -80.0f : 80.0f;
    return 0.0f;
}

void TbMastery::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMastery>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        checks.RowsExist<TbMastery, TbMastery>(i, "FrontIds", rows[i].FrontIds);
}

}  // namespace Cfg::Mastery
