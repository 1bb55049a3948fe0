/*
 * Names the step actions in two number ranges, 1 to 7 and 100 to 106.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The action of a tutorial step.
#define CFG_GUIDE_ACTION_TYPE_MEMBERS(X) \
    X(Dialog, 1)                         \
    X(MaskShow, 2)                       \
    X(MaskClick, 3)                      \
    X(MaskDrag, 4)                       \
    X(BackToMainTab, 5)                  \
    X(MaskDialogShow, 6)                 \
    X(MaskDialogClick, 7)                \
    X(PushTask, 100)                     \
    X(MaskClickBestWeapon, 101)          \
    X(MaskClickBestArmor, 102)           \
    X(MaskClickBestSkill, 103)           \
    X(MaskClickBestPet, 104)             \
    X(ResetSkillCd, 105)                 \
    X(UIDungeonJump, 106)
// No member has the number 0, so a zeroed value names no action. The gap from 8 to 99 rules out
// using the number as a dense index.
CFG_ENUM(GuideActionType, CFG_GUIDE_ACTION_TYPE_MEMBERS)
#undef CFG_GUIDE_ACTION_TYPE_MEMBERS

}  // namespace Cfg
