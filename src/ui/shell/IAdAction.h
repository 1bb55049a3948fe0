#pragma once

#include "config/enums/AdType.h"

namespace Ostrand::UI
{

// A window that asked for a rewarded ad: told once the ad (or its free substitute) has paid out.
class IAdAction
{
public:
    virtual ~IAdAction() = default;
    virtual void OnAdReward(Cfg::AdType adType) = 0;
};

}  // namespace Ostrand::UI
