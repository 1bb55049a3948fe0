#pragma once

// Rows locked behind an ad: the lock's first parameter names the ad whose views unlock the row.

#include "config/enums/AdType.h"
#include "config/output/CfgAdConfig.h"
#include "config/shared/LockCfg.h"

namespace Ostrand::UI
{

class IAdAction;

// The ad's configuration; null when the ad system or the ad is unknown.
const Cfg::Output::CfgAdConfig* AdConfigOf(int adId);

// Opens the ad tip for `adId` on behalf of `action`; logs under `owner` when the ad is unknown.
bool OpenAdTip(IAdAction& action, int adId, const char* owner);

// A rewarded ad of `adType` counts as one view of the lock's ad when the lock is an ad lock and
// its ad is of that type; true when it was counted.
bool CountLockAd(const Cfg::LockCfg& lock, Cfg::AdType adType);

}  // namespace Ostrand::UI
