/*
 * Declares the facade as a set of requests over mSdk, plus public state that other code can read
 * and fill. The game calls a request method, and results come back through the Run methods, the
 * purchase record methods or the callback fields. OnCreate picks the implementation; product ids
 * are added after it, since it empties the lists, and before DealyCall or InitBilling hands them
 * on. As the fields are public, their rules bind outside code as much as this class.
 */
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IBaseSdk.h"
#include "sdk/SdkDict.h"
#include "sdk/SdkTypes.h"
#include "platform/OrderedMap.h"
#include "platform/Signal.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The game's one entry point to the platform: rewarded video, analytics and attribution, store
// billing records, and the publisher's login, logout, region, payment and failed-bill re-check.
// Requests return at once; answers arrive through the stored callbacks and the events.
class SdkMgr : public Platform::ServiceSingleton<SdkMgr>
{
public:
    using LoginCallback = std::function<void(const std::vector<std::string>&)>;
    using LogoutCallback = std::function<void(bool)>;
    using PayCallback = std::function<void(bool, const std::vector<std::string>&)>;
    using RegionCallback = std::function<void(bool, const std::string&)>;
    // Makes the implementation; the create parameter may hold one, else DefaultSdk is made.
    using SdkFactory = std::function<std::unique_ptr<IBaseSdk>(SdkMgr&)>;
    using QueryItemsMap = Platform::OrderedMap<std::string, std::vector<GooglePurchaseProto>>;

    SdkMgr();
    ~SdkMgr() override;

    void OnCreate(const std::any& createParam) override;

    // Registration at start-up.
    void AddSku(const std::string& sku);
    // Start-up in a fixed order: the implementation's InitOther, then billing, then the rewarded
    // ad.
    void DealyCall();
    void InitBilling();
    void createAd(const std::string& type, const std::string& adId);

    // Rewarded video.
    bool hasVideo();
    void showVideo();
    void showVideo(const std::string& pos);
    void showVideo(const std::string& pos, const std::string& cusData);
    // Raise their event one frame later, never inside the platform's callback.
    void RunAdLoadSucceeded();
    void RunAdShow();
    void RunAdRewarded(const std::string& pos);
    // Runs `action` after one frame.
    void RunWithCor(std::function<void()> action);

    // Analytics and attribution.
    void trackEvents(const std::string& eventName, const SdkDict& dictionary);
    void trackUserSet(const SdkDict& dictionary);
    void trackUserAdd(const SdkDict& dictionary);
    void trackUserSetOnce(const SdkDict& dictionary);
    void setLoginAccount(const std::string& bid, const std::string& networkName);
    void setExitTime(int seconds);
    void adjustEvent(const std::string& token);
    void adjustEvent(const std::string& token, const std::vector<std::string>& keys,
                     const std::vector<std::string>& va);

    // Store billing.
    bool IsAllowBuy() const { return IsInitBili; }
    void queryPurchasesInApp();
    void purchaseInApp(const std::string& skuid);
    void purchaseInAppByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                   const std::string& obfuscatedProfileId);
    void purchaseSubs(const std::string& skuid);
    void purchaseSubsByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                  const std::string& obfuscatedProfileId);
    void setSkuId(const std::string& sku);
    void firstVerifyPurchase(int responseCode);
    void queryPurchasesSubs();
    void queryHistoryInApp();
    void queryHistorySubs();
    void isValidSubscription(const std::string& subSKU, const std::string& purchaseToken);
    void verifyPurchase(int responseCode, const PurchaseHandle& p);
    void verifyPurchase(int responseCode, const std::string& orderId);
    void verifyPurchase(int responseCode, const PurchaseHandle& p, const std::string& notes);
    void updateStatus(const std::string& orderId, int status);
    // The flag has no effect in this class; only the token is passed on.
    void consumeAsync(const std::string& purchaseToken, bool isShowLoading);
    void TryConsume(bool isShowTip);
    bool IsBuy(const std::string& sku) const;
    std::string GetToken(const std::string& sku) const;
    void AddGooglePurchaseProto(const std::string& key, const GooglePurchaseProto& record);
    // Result of a lookup by token. Check found first: when it is false, key is empty and record is
    // a default one.
    struct PurchaseInfo
    {
        bool found = false;
        std::string key;
        GooglePurchaseProto record;
    };
    PurchaseInfo GetGooglePurchaseInfo(const std::string& token) const;
    void RemoveGooglePurchaseInfo(const std::string& token);
    void RunIapCallBack(IapBuyType type, int code, const std::string& text);
    void RunIapVerifyCallBack(IapVerifyType type, int code);

    // Publisher account and payment.
    void tqSdkInit();
    bool isTqSdkInit();
    void tqSdkClearAutoLogin();
    void tqSdkLogin(LoginCallback success, LoginCallback fail);
    void tqSdkLogout(LogoutCallback cb);
    void getRegoin(RegionCallback cb);
    void tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                  const std::string& sku, const std::string& dsc, PayCallback cb);
    void tqSdkCheckFailBill(const std::string& serverId, const std::string& roleId, const std::string& sdkUid,
                            const std::string& sPcText);

    // Developer log.
    void PrintLog(const std::string& str, bool isClear);
    std::string GetSdkLog() const { return sb; }

    // DefaultSdk writing analytics to `analyticsFile` (none when empty).
    static SdkFactory DefaultSdkFactory(std::string analyticsFile = "");
    // AndroidSdk over the host's plugin object; `host` may be null.
    static SdkFactory AndroidSdkFactory(IJavaHost* host);

    // Number of the next log entry, starting at 1. PrintLog sets it back when it clears, but
    // OnCreate does not.
    int _id = 1;
    std::string sb;
    // OnCreate turns this off, so the log has to be switched on after creation to record anything.
    bool _isLog = true;
    // This class only ever clears it, so IsAllowBuy stays false until outside code reports billing
    // as ready by setting it.
    bool IsInitBili = false;
    bool IsCreateSdk = false;
    // The static settings hold one value for the whole process: they can be set before the facade
    // exists and OnCreate does not reset them.
    inline static bool IsDebug = false;
    inline static bool IsAutoVerify = false;
    inline static bool AutoRenewEnabled = false;
    inline static int VerifyTime = 30;
    std::function<void()> QueryOverAction;
    // Purchase records in lists by key. Tokens are unique within one list as long as records are
    // added through AddGooglePurchaseProto, and a list may be empty.
    QueryItemsMap QueryItems;
    std::map<std::string, std::string> QuerySkus;
    std::vector<std::string> AppSku;
    // AddSku fills only AppSku, so subscription ids are appended here directly, before
    // InitBilling.
    std::vector<std::string> SubSku;
    // Owned here and set by OnCreate. Members declared below it are destroyed earlier, so the
    // implementation's destructor must not raise the events or use the callbacks.
    std::unique_ptr<IBaseSdk> mSdk;
    bool IsCreateAd = false;
    // Emptied as the last step of OnCreate, so a value written while the implementation is being
    // made does not last.
    std::string OpenId;
    std::string tqUId;
    // One slot for each kind of answer: a new request overwrites the callback of an earlier one
    // still waiting. A slot is empty until its first request, and calling an empty std::function
    // throws.
    LogoutCallback tqlogoutCb;
    LoginCallback tqloginSuccessCb;
    LoginCallback tqloginFailCb;
    PayCallback tqPayCb;
    RegionCallback tqregCb;
    // The Run methods for ads raise these events a frame late, while the two billing events below
    // are raised directly.
    Platform::Signal<> AdLoadSucceeded;
    Platform::Signal<const std::string&> AdRewarded;
    Platform::Signal<> AdShow;
    Platform::Signal<IapBuyType, int, const std::string&> IapCallBack;
    Platform::Signal<IapVerifyType, int> IapVerifyTypeCallBack;
    const std::array<const char*, 8> colorArr{"aqua", "blue", "brown", "fuchsia", "green", "orange", "purple", "teal"};
    // Upper bound for the random color index in PrintLog. Keep it equal to the length of colorArr,
    // where the valid indexes are 0 to 7.
    const int colorCnt = 8;

private:
    // Deferred actions check it, so none runs once the facade is gone.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Ostrand::Game
