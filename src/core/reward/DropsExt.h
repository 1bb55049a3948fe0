#pragma once

#include "config/shared/Drops.h"
#include "core/data/PropsDeltaType.h"
#include "platform/BigInteger.h"

namespace Ostrand::Platform
{
class Transform;
}

namespace Ostrand::Game
{

// The grants of a reward entry, through CfgPropsExt::Handler. An entry whose props id has no row is
// logged and grants nothing.
class DropsExt
{
public:
    static void Handler(const Cfg::Drops& drops, const Platform::BigInteger& n, PropsDeltaType deltaType);
    static void Handler(const Cfg::Drops& drops, PropsDeltaType deltaType);
    static void HandlerAndFly(const Cfg::Drops& drops, const Platform::Transform* tf,
                              PropsDeltaType deltaType);
};

}  // namespace Ostrand::Game
