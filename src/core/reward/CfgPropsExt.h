#pragma once

#include "config/global/CfgProps.h"
#include "core/data/PropsDeltaType.h"
#include "platform/BigInteger.h"

namespace Ostrand::Platform
{
class Transform;
}

namespace Ostrand::Game
{

// Grants rewards: every granted prop goes through Handler.
class CfgPropsExt
{
public:
    // The most flying icons one grant sends.
    static constexpr int MaxFlyIcons = 12;
    // The most activity chests one grant opens; a larger count is bad data and is cut to this.
    static constexpr int MaxChestOpens = 10000;

    static constexpr const char* LeaderNewObtainWindow = "Ostrand.UI.UILeaderNewObtain";
    static constexpr const char* CommGetWindow = "Ostrand.UI.UICommGet";
    static constexpr const char* PropChestWindow = "Ostrand.UI.UIPropChest";

    // Grants `num` of the prop. A leader opens its obtain window; idle gold becomes gold by the idle
    // income per minute; an activity chest is opened `num` times and shows what it gave. Any other
    // prop is held; with `tf` its icons fly from that object's screen point.
    static void Handler(const Cfg::Global::CfgProps& props, const Platform::BigInteger& num,
                        const Platform::Transform* tf, PropsDeltaType deltaType);
};

}  // namespace Ostrand::Game
