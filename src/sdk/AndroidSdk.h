#pragma once

#include <string>
#include <vector>

#include "sdk/IBaseSdk.h"
#include "sdk/JavaBridge.h"

namespace Ostrand::Game
{

// The platform through the Android host's plugin object. Only the publisher's account, payment,
// region and analytics calls are wired; video, billing and attribution do nothing here.
class AndroidSdk : public IBaseSdk
{
public:
    // `host` may be null (no Android host): every call into the host is then skipped.
    AndroidSdk(IJavaHost* host, std::string className);

    void InitOther() override {}
    bool hasVideo(const std::string&) override { return false; }
    void showVideo(const std::string&) override {}
    void showVideo(const std::string&, const std::string&) override {}
    void showVideo(const std::string&, const std::string&, const std::string&) override {}
    void createAd(const std::string&, const std::string&) override {}
    void trackEvents(const std::string& eventName, const SdkDict& dictionary) override;
    void trackUserSet(const SdkDict& dictionary) override;
    void trackUserAdd(const SdkDict& dictionary) override;
    void trackUserSetOnce(const SdkDict& dictionary) override;
    void setLoginAccount(const std::string& bid, const std::string& networkName) override;
    void setExitTime(int) override {}
    void initBilling(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void firstVerifyPurchase(int) override {}
    void setSkuId(const std::string&) override {}
    void purchaseInApp(const std::string&) override {}
    void purchaseInAppByObfuscated(const std::string&, const std::string&, const std::string&) override {}
    void purchaseSubs(const std::string&) override {}
    void purchaseSubsByObfuscated(const std::string&, const std::string&, const std::string&) override {}
    void queryPurchasesInApp() override {}
    void queryPurchasesSubs() override {}
    void consumeAsync(const std::string&) override {}
    void queryHistoryInApp() override {}
    void updateStatus(const std::string&, int) override {}
    void queryHistorySubs() override {}
    void isValidSubscription(const std::string&, const std::string&) override {}
    void verifyPurchase(int, const PurchaseHandle&) override {}
    void verifyPurchase(int, const std::string&) override {}
    void verifyPurchase(int, const PurchaseHandle&, const std::string&) override {}
    void adjustEvent(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override
    {
    }
    void adjustEvent(const std::string&) override {}
    void getRegoin() override;
    bool isTqSdkInit() override;
    void tqSdkInit() override;
    void tqSdkLogin() override;
    void tqSdkLogout() override;
    void tqSdkClearAutoLogin() override;
    void tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                  const std::string& sku, const std::string& dsc) override;
    void tqSdkCheckFailBill(const std::string& serverId, const std::string& roleId, const std::string& sdkUid,
                            const std::string& sPcText) override;

    // Wrapped host methods the game does not call.
    bool initVerifyPurchaseUtil(int verifyTime);
    void initGoogleBillingUtil(bool isDebug, bool isAutoVerify, const std::vector<std::string>& inAppSKUS,
                               const std::vector<std::string>& subsSKUS, bool mAutoRenewEnabled);

private:
    // The cached plugin object; looked up on first use, and again after a failed lookup.
    JavaObjectPtr PluginObject();
    void Call(const std::string& method, const JavaArgs& args);
    JavaObjectPtr NewArrayList(const std::vector<std::string>& items);

    IJavaHost* m_Host;
    std::string m_ClassName;
    JavaObjectPtr m_PluginObject;
};

}  // namespace Ostrand::Game
