#include "sdk/DefaultSdk.h"

#include <stdexcept>
#include <utility>

#include "sdk/SdkMgr.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

DefaultSdk::DefaultSdk(SdkMgr& owner, std::unique_ptr<AnalyticsSink> sink)
    : m_Owner(owner), m_Sink(std::move(sink))
{
}

bool DefaultSdk::hasVideo(const std::string& type)
{
    Log::Info("Win hasVideo = " + type);
    return true;
}

void DefaultSdk::showVideo(const std::string& type)
{
    Log::Info("Win showVideo = " + type);
    m_Owner.RunAdRewarded("");
}

void DefaultSdk::showVideo(const std::string& type, const std::string& pos)
{
    Log::Info("Win showVideo = " + type + " pos = " + pos);
    m_Owner.RunAdRewarded(pos);
}

void DefaultSdk::showVideo(const std::string& type, const std::string& pos, const std::string& cusData)
{
    Log::Info("Win showVideo = " + type + " pos = " + pos + " cusData = " + cusData);
    m_Owner.RunAdRewarded(pos);
}

void DefaultSdk::createAd(const std::string& type, const std::string& adId)
{
    Log::Info("Win createAd type = " + type + " | adId = " + adId);
}

void DefaultSdk::trackEvents(const std::string& eventName, const SdkDict& dictionary)
{
    if (m_Sink)
    {
        m_Sink->Write(eventName, dictionary);
    }
}

void DefaultSdk::trackUserSet(const SdkDict& dictionary)
{
    Log::Info("Win trackUserSet :" + SdkDictToJson(dictionary));
}

void DefaultSdk::trackUserAdd(const SdkDict& dictionary)
{
    Log::Info("Win trackUserAdd :" + SdkDictToJson(dictionary));
}

void DefaultSdk::trackUserSetOnce(const SdkDict& dictionary)
{
    Log::Info("Win trackUserSetOnce :" + SdkDictToJson(dictionary));
}

void DefaultSdk::setLoginAccount(const std::string& bid, const std::string& networkName)
{
    Log::Info("Win setLoginAccount :bid=" + bid + " networkName=" + networkName);
}

void DefaultSdk::setExitTime(int seconds) { Log::Info("Win setExitTime :seconds=" + std::to_string(seconds)); }

void DefaultSdk::initBilling(const std::vector<std::string>&, const std::vector<std::string>&)
{
    m_Owner.IsInitBili = true;
    Log::Info("Win initGoogleBillingUtil");
}

void DefaultSdk::setSkuId(const std::string& sku) { Log::Info("Win setSkuId sku=" + sku); }

void DefaultSdk::purchaseInApp(const std::string& skuid)
{
    Log::Info("Win purchaseInApp skuid=" + skuid);
    m_Owner.RunIapCallBack(IapBuyType::ConsumeSuccess, 0, "");
}

void DefaultSdk::purchaseInAppByObfuscated(const std::string& skuid, const std::string&, const std::string&)
{
    GooglePurchaseProto record;
    record.purchaseToken = skuid;
    m_Owner.AddGooglePurchaseProto(skuid, record);
    m_Owner.RunIapCallBack(IapBuyType::ConsumeSuccess, 0, skuid);
}

void DefaultSdk::purchaseSubs(const std::string& skuid) { Log::Info("Win purchaseSubs skuid=" + skuid); }

void DefaultSdk::purchaseSubsByObfuscated(const std::string&, const std::string&, const std::string&)
{
    throw std::logic_error("purchaseSubsByObfuscated is not implemented on this platform");
}

void DefaultSdk::queryPurchasesInApp()
{
    if (m_Owner.QueryOverAction)
    {
        m_Owner.QueryOverAction();
    }
    Log::Info("Win queryPurchasesInApp");
}

void DefaultSdk::queryPurchasesSubs() { Log::Info("Win queryPurchasesSubs"); }

void DefaultSdk::consumeAsync(const std::string&)
{
    Log::Info("Win consumeAsync");  // the purchase token stays out of the log
}

void DefaultSdk::queryHistoryInApp() { Log::Info("Win queryHistoryInApp"); }

void DefaultSdk::updateStatus(const std::string& orderId, int status)
{
    Log::Info("Win updateStatus orderId=" + orderId + " status=" + std::to_string(status));
}

void DefaultSdk::queryHistorySubs() { Log::Info("Win queryHistorySubs"); }

void DefaultSdk::isValidSubscription(const std::string&, const std::string&) { Log::Info("Win isValidSubscription"); }

void DefaultSdk::verifyPurchase(int responseCode, const PurchaseHandle&)
{
    Log::Info("Win verifyPurchase responseCode=" + std::to_string(responseCode));
}

void DefaultSdk::verifyPurchase(int, const std::string& orderId)
{
    Log::Info("Win verifyPurchase orderId=" + orderId);
}

void DefaultSdk::verifyPurchase(int responseCode, const PurchaseHandle&, const std::string& notes)
{
    Log::Info("Win verifyPurchase responseCode=" + std::to_string(responseCode) + " notes=" + notes);
}

void DefaultSdk::adjustEvent(const std::string& token, const std::vector<std::string>& keys,
                             const std::vector<std::string>& va)
{
    std::string pairs;
    for (size_t i = 0; i < keys.size() && i < va.size(); ++i)
    {
        pairs += keys[i] + "=" + va[i];
    }
    Log::Info("Win adjustEvent token=" + token + " str=" + pairs);
}

void DefaultSdk::adjustEvent(const std::string& token) { Log::Info("Win adjustEvent token=" + token); }

void DefaultSdk::tqSdkLogin()
{
    // The callback stays pending; a copy runs so that it may ask again from inside.
    if (auto cb = m_Owner.tqloginSuccessCb)
    {
        cb({""});
    }
}

void DefaultSdk::tqSdkLogout()
{
    if (auto cb = m_Owner.tqlogoutCb)
    {
        cb(true);
    }
}

void DefaultSdk::tqSdkPay(const std::string&, const std::string&, const std::string& orderId, const std::string&,
                          const std::string&)
{
    Log::Info("Win tqSdkPay orderId=" + orderId + " answered unpaid");
    // Taken now, so a second request before the answer gets its own answer.
    auto cb = std::exchange(m_Owner.tqPayCb, nullptr);
    m_Owner.RunWithCor(
        [cb = std::move(cb)]
        {
            if (cb)
            {
                cb(false, {});
            }
        });
}

}  // namespace Ostrand::Game
