#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The period of a pass quest: daily, weekly or none.
#define CFG_TASK_LIMIT_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Day, 1)                          \
    X(Week, 2)
CFG_ENUM(TaskLimitType, CFG_TASK_LIMIT_TYPE_MEMBERS)
#undef CFG_TASK_LIMIT_TYPE_MEMBERS

}  // namespace Cfg
