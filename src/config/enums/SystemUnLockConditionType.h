/*
 * Numbers the conditions from 0 to 4 and sets Lock far apart at 9999.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The kind of condition that unlocks a feature.
#define CFG_SYSTEM_UN_LOCK_CONDITION_TYPE_MEMBERS(X) \
    X(None, 0)                                       \
    X(Task, 1)                                       \
    X(Stage, 2)                                      \
    X(Mine, 3)                                       \
    X(GameMarketWorkLv, 4)                           \
    X(Lock, 9999)
// Because of the jump to 9999, neither an array sized by the largest number nor a counting loop
// fits.
CFG_ENUM(SystemUnLockConditionType, CFG_SYSTEM_UN_LOCK_CONDITION_TYPE_MEMBERS)
#undef CFG_SYSTEM_UN_LOCK_CONDITION_TYPE_MEMBERS

}  // namespace Cfg
