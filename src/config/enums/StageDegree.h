#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The difficulty band of a main stage; each number is the text id of the band's name.
#define CFG_STAGE_DEGREE_MEMBERS(X) \
    X(Normal, 400001)               \
    X(Hard, 400002)                 \
    X(VeryHard, 400003)             \
    X(Hell_I, 400004)               \
    X(Hell_II, 400005)              \
    X(Hell_III, 400006)             \
    X(Inferno_I, 400007)            \
    X(Inferno_II, 400008)           \
    X(Inferno_III, 400009)          \
    X(Cocytus_I, 400010)
CFG_ENUM(StageDegree, CFG_STAGE_DEGREE_MEMBERS)
#undef CFG_STAGE_DEGREE_MEMBERS

}  // namespace Cfg
