/*
 * Turns a total of watched ads into an ad-VIP level and the progress within it, by walking the
 * levels in index order and taking each one's Exp from the total.
 */
#include "config/global/CfgAdVip.h"

#include <stdexcept>
#include "config/TableCode.h"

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
        // Tested before the subtraction: taking 0 from what is left would let the walk pass the
        // top level.
        if (row->Exp == 0)
        {
            result.IsMax = true;
            result.Lv = row->Id;
            result.CurrExp = 0;
            result.MaxExp = 0;
            result.CfgAdVip = row;
            return result;
        }
        // Meeting Exp exactly passes the level. With Exp 10, 20, 0, a total of 10 gives the second
        // level at 0 of 20, and 15 gives it at 5 of 20.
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

}  // namespace Cfg::Global

OSTRAND_CONFIG_RECORD_CODE(Cfg::Global::CfgAdVip)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Global, TbAdVip)
