#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// Tags shown on a pet; each number is the text id of the tag's name.
#define CFG_PET_TAG_MEMBERS(X) \
    X(Element, 134001)         \
    X(Slime, 134002)           \
    X(Dryad, 134003)           \
    X(Golem, 134004)           \
    X(Chocobo, 134005)         \
    X(Bat, 134006)             \
    X(Boar, 134007)            \
    X(DragonEgg, 134008)       \
    X(Wolf, 134009)            \
    X(Dragon, 134010)          \
    X(Ghost, 134011)
CFG_ENUM(PetTag, CFG_PET_TAG_MEMBERS)
#undef CFG_PET_TAG_MEMBERS

}  // namespace Cfg
