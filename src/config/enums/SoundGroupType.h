#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The mixer group a sound plays in.
#define CFG_SOUND_GROUP_TYPE_MEMBERS(X) \
    X(Bgm, 0)                           \
    X(UI, 1)                            \
    X(BattleNormal, 2)                  \
    X(BattleStress, 3)
CFG_ENUM(SoundGroupType, CFG_SOUND_GROUP_TYPE_MEMBERS)
#undef CFG_SOUND_GROUP_TYPE_MEMBERS

}  // namespace Cfg
