#pragma once

#include <string>

namespace Ostrand::Game
{

// Progress of a store purchase as the billing side reports it; the numbers are fixed.
enum class IapBuyType
{
    Pending = 0,
    Completed = 1,
    Canceled = 2,
    Failed = 3,
    Error = 4,
    ConsumeSuccess = 5,
    ConsumeFail = 6,
    RepeatConsume = 7,
    ITEM_ALREADY_OWNED = 8,
};

enum class IapVerifyType
{
    Unverified = 0,
    Valid = 1,
    Timeout = 2,
    Invalid = 3,
    Error = 4,
};

// One owned store purchase, filled from the host's JSON or by the desktop implementation.
struct GooglePurchaseProto
{
    std::string orderId;
    std::string productId;
    int purchaseState = 0;
    std::string purchaseToken;
    std::string obfuscatedAccountId;
    std::string obfuscatedProfileId;
};

// Start-up progress ids of the "game_event" analytics event.
enum class GameEventId
{
    Error = -1,
    Start = 1000,
    StartLoadTables = 1010,
    EndLoadTables = 1011,
    StartGameInit = 2000,
    StartGameLogin = 3000,
    EndGameLogin = 3001,
    StartOpenShow = 4000,
    EndOpenShow = 4001,
    EndGameNetLogin = 5000,
    Preloading = 6000,
    PreloadingOver = 6001,
    MainPage = 100000,
};

// Bridge status ids of the "sdk_err" analytics event.
enum class SdkEventId
{
    AdLoad = 1,
    AdLoadFailed = 2,
    AdCreate = 3,
    GoogleSetupSuccess = 101,
    GoogleSetupFail = 102,
    GoogleSetupError = 103,
    GoogleQueryFail = 104,
    GoogleQueryError = 105,
    GoogleQuerySuccess = 106,
};

// Fixed texts and codes shared with the host side.
namespace SdkConstants
{
namespace AdType
{
inline constexpr const char* AdRewarded = "RewardedAd";
inline constexpr const char* AdInterstitial = "InterstitialAd";
}  // namespace AdType

namespace AdPos
{
inline constexpr const char* DlgOfflineQuickUI = "DlgOfflineQuickUI";
inline constexpr const char* DlgChestPopupHeroUI = "DlgChestPopupHeroUI";
}  // namespace AdPos

// Mirrors the store's billing response codes.
enum class BillingResponseCode
{
    SERVICE_TIMEOUT = -3,
    FEATURE_NOT_SUPPORTED = -2,
    SERVICE_DISCONNECTED = -1,
    OK = 0,
    USER_CANCELED = 1,
    SERVICE_UNAVAILABLE = 2,
    BILLING_UNAVAILABLE = 3,
    ITEM_UNAVAILABLE = 4,
    DEVELOPER_ERROR = 5,
    ERROR = 6,
    ITEM_ALREADY_OWNED = 7,
    ITEM_NOT_OWNED = 8,
};
}  // namespace SdkConstants

}  // namespace Ostrand::Game
