/*
 * Computes a mastery node's horizontal offset and invokes the record and table code macros.
 */
#include "config/mastery/CfgMastery.h"

#include "config/TableCode.h"

namespace Cfg::Mastery
{

float CfgMastery::GetPosX() const
{
    // Neighbours stand 160 apart, centred on 0.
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

}  // namespace Cfg::Mastery

OSTRAND_CONFIG_RECORD_CODE(Cfg::Mastery::CfgMastery)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Mastery, TbMastery)
