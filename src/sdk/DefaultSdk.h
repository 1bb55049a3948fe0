#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/AnalyticsSink.h"
#include "sdk/IBaseSdk.h"

namespace Ostrand::Game
{

class SdkMgr;

// The platform of a build without the Android host: every request is answered locally and its
// log lines begin "Win ". Analytics events go to the JSON-lines sink when one is given.
class DefaultSdk : public IBaseSdk
{
public:
    explicit DefaultSdk(SdkMgr& owner, std::unique_ptr<AnalyticsSink> sink = nullptr);

    void InitOther() override {}
    bool hasVideo(const std::string& type) override;
    void showVideo(const std::string& type) override;
    void showVideo(const std::string& type, const std::string& pos) override;
    void showVideo(const std::string& type, const std::string& pos, const std::string& cusData) override;
    void createAd(const std::string& type, const std::string& adId) override;
    void trackEvents(const std::string& eventName, const SdkDict& dictionary) override;
    void trackUserSet(const SdkDict& dictionary) override;
    void trackUserAdd(const SdkDict& dictionary) override;
    void trackUserSetOnce(const SdkDict& dictionary) override;
    void setLoginAccount(const std::string& bid, const std::string& networkName) override;
    void setExitTime(int seconds) override;
    void initBilling(const std::vector<std::string>& appSku, const std::vector<std::string>& subSku) override;
    void firstVerifyPurchase(int) override {}
    void setSkuId(const std::string& sku) override;
    void purchaseInApp(const std::string& skuid) override;
    void purchaseInAppByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                   const std::string& obfuscatedProfileId) override;
    void purchaseSubs(const std::string& skuid) override;
    // Not available on this build: throws std::logic_error.
    void purchaseSubsByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                  const std::string& obfuscatedProfileId) override;
    void queryPurchasesInApp() override;
    void queryPurchasesSubs() override;
    void consumeAsync(const std::string& purchaseToken) override;
    void queryHistoryInApp() override;
    void updateStatus(const std::string& orderId, int status) override;
    void queryHistorySubs() override;
    void isValidSubscription(const std::string& subSKU, const std::string& purchaseToken) override;
    void verifyPurchase(int responseCode, const PurchaseHandle& p) override;
    void verifyPurchase(int responseCode, const std::string& orderId) override;
    void verifyPurchase(int responseCode, const PurchaseHandle& p, const std::string& notes) override;
    void adjustEvent(const std::string& token, const std::vector<std::string>& keys,
                     const std::vector<std::string>& va) override;
    void adjustEvent(const std::string& token) override;
    void getRegoin() override {}
    bool isTqSdkInit() override { return true; }
    void tqSdkInit() override {}
    void tqSdkLogin() override;
    void tqSdkLogout() override;
    void tqSdkClearAutoLogin() override {}
    // There is no payment here: the pending pay callback is answered one frame later with
    // "not paid", so a purchase never waits forever; the order flow then asks the server.
    void tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                  const std::string& sku, const std::string& dsc) override;
    void tqSdkCheckFailBill(const std::string&, const std::string&, const std::string&,
                            const std::string&) override
    {
    }

private:
    SdkMgr& m_Owner;
    std::unique_ptr<AnalyticsSink> m_Sink;
};

}  // namespace Ostrand::Game
