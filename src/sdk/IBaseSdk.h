#pragma once

#include <string>
#include <vector>

#include "sdk/JavaBridge.h"
#include "sdk/SdkDict.h"

namespace Ostrand::Game
{

// A store purchase handle as the billing side hands it over; disposable.
using PurchaseHandle = JavaObjectPtr;

// What the game asks of the platform. The facade (SdkMgr) is the only caller; answers come back
// through the facade's stored callbacks and events.
class IBaseSdk
{
public:
    virtual ~IBaseSdk() = default;

    virtual void InitOther() = 0;
    virtual bool hasVideo(const std::string& type) = 0;
    virtual void showVideo(const std::string& type) = 0;
    virtual void showVideo(const std::string& type, const std::string& pos) = 0;
    virtual void showVideo(const std::string& type, const std::string& pos, const std::string& cusData) = 0;
    virtual void createAd(const std::string& type, const std::string& adId) = 0;
    virtual void trackEvents(const std::string& eventName, const SdkDict& dictionary) = 0;
    virtual void trackUserSet(const SdkDict& dictionary) = 0;
    virtual void trackUserAdd(const SdkDict& dictionary) = 0;
    virtual void trackUserSetOnce(const SdkDict& dictionary) = 0;
    virtual void setLoginAccount(const std::string& bid, const std::string& networkName) = 0;
    virtual void setExitTime(int seconds) = 0;
    virtual void initBilling(const std::vector<std::string>& appSku, const std::vector<std::string>& subSku) = 0;
    virtual void firstVerifyPurchase(int responseCode) = 0;
    virtual void setSkuId(const std::string& sku) = 0;
    virtual void purchaseInApp(const std::string& skuid) = 0;
    virtual void purchaseInAppByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                           const std::string& obfuscatedProfileId) = 0;
    virtual void purchaseSubs(const std::string& skuid) = 0;
    virtual void purchaseSubsByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                          const std::string& obfuscatedProfileId) = 0;
    virtual void queryPurchasesInApp() = 0;
    virtual void queryPurchasesSubs() = 0;
    virtual void consumeAsync(const std::string& purchaseToken) = 0;
    virtual void queryHistoryInApp() = 0;
    virtual void updateStatus(const std::string& orderId, int status) = 0;
    virtual void queryHistorySubs() = 0;
    virtual void isValidSubscription(const std::string& subSKU, const std::string& purchaseToken) = 0;
    virtual void verifyPurchase(int responseCode, const PurchaseHandle& p) = 0;
    virtual void verifyPurchase(int responseCode, const std::string& orderId) = 0;
    virtual void verifyPurchase(int responseCode, const PurchaseHandle& p, const std::string& notes) = 0;
    virtual void adjustEvent(const std::string& token, const std::vector<std::string>& keys,
                             const std::vector<std::string>& va) = 0;
    virtual void adjustEvent(const std::string& token) = 0;
    virtual void getRegoin() = 0;
    virtual bool isTqSdkInit() = 0;
    virtual void tqSdkInit() = 0;
    virtual void tqSdkLogin() = 0;
    virtual void tqSdkLogout() = 0;
    virtual void tqSdkClearAutoLogin() = 0;
    virtual void tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                          const std::string& sku, const std::string& dsc) = 0;
    virtual void tqSdkCheckFailBill(const std::string& serverId, const std::string& roleId,
                                    const std::string& sdkUid, const std::string& sPcText) = 0;
};

}  // namespace Ostrand::Game
