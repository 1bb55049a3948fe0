#include "config/global/CfgAdVip.h"

#include "config/TableChecks.h"

#include <algorithm>
#include <stdexcept>

namespace Cfg::Global
{

TbAdVip::ExpAndLv TbAdVip::GetExpAndLv(std::int32_t exp)
{
    const auto& rows = DataList();
    if (rows.empty())
        throw std::out_of_range("global_tbadvip holds no level");
    ExpAndLv result;
    result.Lv = rows.front()->Id;
    result.MaxExp = rows.front()->Exp;
    // Wide, so a corrupt negative Exp cannot overflow the walk.
    std::int64_t left = exp;
    for (const CfgAdVip* row : rows)
    {
        if (row->Exp == 0)
        {
            result.IsMax = true;
            result.Lv = row->Id;
            result.CurrExp = 0;
            result.MaxExp = 0;
            result.CfgAdVip = row;
            return result;
        }
        if (left - row->Exp < 0)
        {
            result.Lv = row->Id;
            result.MaxExp = row->Exp;
            result.CfgAdVip = row;
            break;
        }
        left -= row->Exp;
    }
    result.CurrExp = static_cast<std::int32_t>(left);
    return result;
}

void TbAdVip::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbAdVip>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Exp < 0)
            checks.Problem<TbAdVip>(i, "Exp", "a level needs 0 or more ads");
    // The walk stops at the first level of Exp 0.
    auto top = std::find_if(rows.begin(), rows.end(), [](const CfgAdVip& row) { return row.Exp == 0; });
    if (top == rows.end())
    {
        if (!rows.empty() || checks.FullSet())
            checks.Problem<TbAdVip>("the levels need a top level of Exp 0 at their end");
    }
    else if (top + 1 != rows.end())
        checks.Problem<TbAdVip>(static_cast<std::size_t>(top - rows.begin()), "Exp",
                                "the levels after this top level are never reached");
}

}  // namespace Cfg::Global
