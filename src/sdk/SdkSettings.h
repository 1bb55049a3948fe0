#pragma once

// Ad unit identifiers and the host activity are build settings; a build overrides them with -D.
#ifndef OSTRAND_MAX_REWARDED_AD_ID
#define OSTRAND_MAX_REWARDED_AD_ID "0000000000000000"
#endif
#ifndef OSTRAND_WX_REWARDED_AD_ID
#define OSTRAND_WX_REWARDED_AD_ID "adunit-0000000000000000"
#endif
#ifndef OSTRAND_ANDROID_ACTIVITY_CLASS
#define OSTRAND_ANDROID_ACTIVITY_CLASS "com.vormak.tq.MainActivity"
#endif

namespace Ostrand::Game::SdkConstants::AdId
{
inline constexpr const char* MaxRewardedAd = OSTRAND_MAX_REWARDED_AD_ID;
inline constexpr const char* MaxInterstitialAd = "";
inline constexpr const char* WxRewardedAd = OSTRAND_WX_REWARDED_AD_ID;
}  // namespace Ostrand::Game::SdkConstants::AdId

namespace Ostrand::Game::SdkConstants
{
// Full name of the host's main activity, whose static GetInstance() gives the plugin object.
inline constexpr const char* AndroidActivityClass = OSTRAND_ANDROID_ACTIVITY_CLASS;
}  // namespace Ostrand::Game::SdkConstants
