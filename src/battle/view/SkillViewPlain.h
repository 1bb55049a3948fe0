#pragma once

#include "battle/view/SkillViewBase.h"

namespace Ostrand::Battle
{

// Views whose skills' bullets carry the whole picture: they add nothing to the base.
#define OSTRAND_PLAIN_SKILL_VIEW(Name)           \
    class Name final : public SkillViewBehaviour \
    {                                            \
        OSTRAND_COMPONENT(Name)                  \
    };

OSTRAND_PLAIN_SKILL_VIEW(SkillViewBigPress)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewLightningStrikes)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewReaper)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewBirdStrike)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewEggThrow)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewMeteorSwarm)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewPyrokinesis)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewTerrify)
OSTRAND_PLAIN_SKILL_VIEW(SkillViewTroops)

#undef OSTRAND_PLAIN_SKILL_VIEW

}  // namespace Ostrand::Battle
