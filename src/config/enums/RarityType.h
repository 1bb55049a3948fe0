#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The rarity of props, weapons, armors, skills, pets, relics and equipment.
#define CFG_RARITY_TYPE_MEMBERS(X) \
    X(None, 0)                     \
    X(Common, 1)                   \
    X(Uncommon, 2)                 \
    X(Rare, 3)                     \
    X(Epic, 4)                     \
    X(Legendary, 5)                \
    X(Mythic, 6)                   \
    X(Exotic, 7)
CFG_ENUM(RarityType, CFG_RARITY_TYPE_MEMBERS)
#undef CFG_RARITY_TYPE_MEMBERS

}  // namespace Cfg
