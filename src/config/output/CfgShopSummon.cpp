/*
 * Turns a total of summon experience into a machine level by paying each row's Exp in turn, until
 * one cannot be paid or a row with Exp 0 is reached.
 */
#include "config/output/CfgShopSummon.h"

#include <stdexcept>
#include "config/TableCode.h"

namespace Cfg::Output
{

bool TbShopSummon::GetExpAndLv(std::int32_t exp, std::int32_t& lv, std::int32_t& currExp,
                               std::int32_t& maxExp)
{
    const auto& rows = DataList();
    if (rows.empty())
        throw std::out_of_range("the summon level table has no rows");
    lv = rows.front()->Level;
    maxExp = rows.front()->Exp;
    for (const CfgShopSummon* row : rows)
    {
        // Tested before the subtraction: any experience could pay an Exp of 0, so the walk would
        // run past the top level.
        if (row->Exp == 0)
        {
            lv = row->Level;
            currExp = 0;
            maxExp = 0;
            return true;
        }
        // 64-bit, so that no experience or Exp of the data overflows the subtraction.
        const std::int64_t left = static_cast<std::int64_t>(exp) - row->Exp;
        // With Exp 100, 200, 0 a total of 250 pays 100, and the 150 left falls short of 200:
        // second row, 150 of 200. Exactly 100 leaves 0 and moves on to the second row.
        if (left < 0)
        {
            lv = row->Level;
            maxExp = row->Exp;
            break;
        }
        exp = static_cast<std::int32_t>(left);
    }
    currExp = exp;
    return false;
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgShopSummon)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbShopSummon)
