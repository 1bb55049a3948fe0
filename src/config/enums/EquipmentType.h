#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The four equipment slots of the merge board.
#define CFG_EQUIPMENT_TYPE_MEMBERS(X) \
    X(Weapon, 0)                      \
    X(Shield, 1)                      \
    X(Necklace, 2)                    \
    X(Ring, 3)
CFG_ENUM(EquipmentType, CFG_EQUIPMENT_TYPE_MEMBERS)
#undef CFG_EQUIPMENT_TYPE_MEMBERS

}  // namespace Cfg
