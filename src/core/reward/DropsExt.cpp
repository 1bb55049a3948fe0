/*
 * Resolves a reward entry to its props row and passes it on to CfgPropsExt::Handler.
 */
#include "core/reward/DropsExt.h"

#include "core/reward/CfgPropsExt.h"
#include "core/reward/RewardLookup.h"

namespace Ostrand::Game
{

// The amount n is used in place of the entry's own Num.
void DropsExt::Handler(const Cfg::Drops& drops, const Platform::BigInteger& n, PropsDeltaType deltaType)
{
    if (const auto* props = RewardLookup::Props(drops.DropsId, "Drops"))
    {
        CfgPropsExt::Handler(*props, n, nullptr, deltaType);
    }
}

void DropsExt::Handler(const Cfg::Drops& drops, PropsDeltaType deltaType)
{
    Handler(drops, drops.Num, deltaType);
}

void DropsExt::HandlerAndFly(const Cfg::Drops& drops, const Platform::Transform* tf, PropsDeltaType deltaType)
{
    // A null tf is allowed: the grant is the same, without icons.
    if (const auto* props = RewardLookup::Props(drops.DropsId, "Drops"))
    {
        CfgPropsExt::Handler(*props, drops.Num, tf, deltaType);
    }
}

}  // namespace Ostrand::Game
