/*
 * Forwards the game's platform requests to one IBaseSdk implementation made in OnCreate, which
 * must run first because the forwarding methods go straight through mSdk. Around that it keeps
 * state of its own: purchase records by key, product id lists, a one-time flag for the ad and a
 * colored log text. Publisher requests that take a callback store it in a public field and then
 * call the implementation. Ad events take another route, through a routine that waits a frame and
 * checks that the facade still lives.
 */
#include "sdk/SdkMgr.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "sdk/AndroidSdk.h"
#include "sdk/DefaultSdk.h"
#include "sdk/SdkSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Routine.h"

namespace Ostrand::Game
{

using Platform::Log;

SdkMgr::SdkMgr() = default;
SdkMgr::~SdkMgr() = default;

namespace
{

// Both parameters are taken by value so that they live in the coroutine's own frame; a reference
// could dangle after the wait. The weak pointer is tested after the frame, not before, since the
// facade may go away in between. An empty action is skipped.
Platform::Routine AfterOneFrame(std::weak_ptr<int> alive, std::function<void()> action)
{
    co_await Platform::NextFrame();
    if (!alive.expired() && action)
    {
        action();
    }
}

}  // namespace

// The returned factory holds its own copy of the path and opens a new sink each time it is called.
// An empty path gives DefaultSdk a null sink.
SdkMgr::SdkFactory SdkMgr::DefaultSdkFactory(std::string analyticsFile)
{
    return [analyticsFile](SdkMgr& owner) {
        auto sink = analyticsFile.empty() ? nullptr : std::make_unique<AnalyticsSink>(analyticsFile);
        return std::make_unique<DefaultSdk>(owner, std::move(sink));
    };
}

// Captures the bare pointer without owning it, so a non-null host has to outlive the factory and
// must still be valid when OnCreate calls it. The facade reference is not used here.
SdkMgr::SdkFactory SdkMgr::AndroidSdkFactory(IJavaHost* host)
{
    return [host](SdkMgr&) {
        Log::Info("安卓平台");
        return std::make_unique<AndroidSdk>(host, SdkConstants::AndroidActivityClass);
    };
}

// Resets flags, records and product ids before the implementation is made, so a factory that
// touches them finds them empty. The log number and the stored callbacks are left as they were.
void SdkMgr::OnCreate(const std::any& createParam)
{
    _isLog = false;
    IsInitBili = false;
    IsCreateAd = false;
    sb.clear();
    QueryItems.clear();
    QuerySkus.clear();
    AppSku.clear();
    SubSku.clear();
    // The cast matches the exact type only. A bare lambda put into the parameter is not an
    // SdkFactory, so it yields null here and DefaultSdk is made; wrap it in SdkFactory first. An
    // empty SdkFactory falls back the same way.
    const auto* factory = std::any_cast<SdkFactory>(&createParam);
    mSdk = factory && *factory ? (*factory)(*this) : DefaultSdkFactory()(*this);
    OpenId = "";
}

// Needs a current engine. The routine gets m_Alive as a weak pointer, so the waiting action does
// not keep the facade alive.
void SdkMgr::RunWithCor(std::function<void()> action)
{
    auto* engine = Platform::Engine::Current();
    assert(engine != nullptr && "the facade runs inside the engine");
    engine->Routines().Start(AfterOneFrame(m_Alive, std::move(action)));
}

// Does nothing while _isLog is off, not even the clear. Otherwise the text goes to the engine log
// and, numbered and colored, to sb, which grows until a call clears it.
void SdkMgr::PrintLog(const std::string& str, bool isClear)
{
    if (!_isLog)
    {
        return;
    }
    Log::Info(str);
    // Clearing comes before the append, so this message survives as entry 1 and the next one gets
    // Id 2.
    if (isClear)
    {
        sb.clear();
        _id = 1;
    }
    const char* color = colorArr[Platform::Random::Global().Range(0, colorCnt)];
    sb += "<color=" + std::string(color) + ">Id:" + std::to_string(_id) + ". " + str + "</color>\n";
    ++_id;
}

void SdkMgr::AddSku(const std::string& sku) { AppSku.push_back(sku); }

// Product ids must be registered before this runs, as InitBilling passes the lists as they stand
// at that moment.
void SdkMgr::DealyCall()
{
    mSdk->InitOther();
    InitBilling();
    createAd(SdkConstants::AdType::AdRewarded, SdkConstants::AdId::MaxRewardedAd);
}

void SdkMgr::InitBilling() { mSdk->initBilling(AppSku, SubSku); }

// Works once per OnCreate: later calls return at the guard even with another type or ad id, so the
// event below is not repeated.
void SdkMgr::createAd(const std::string& type, const std::string& adId)
{
    if (IsCreateAd)
    {
        return;
    }
    mSdk->createAd(type, adId);
    IsCreateAd = true;
    // The nested braces build an object with one key: the JSON library reads an inner pair that
    // starts with a text as key and value.
    trackEvents("sdk_err", SdkDict{{"excel_id", static_cast<int>(SdkEventId::AdCreate)}});
}

bool SdkMgr::hasVideo() { return mSdk->hasVideo(SdkConstants::AdType::AdRewarded); }
void SdkMgr::showVideo() { mSdk->showVideo(SdkConstants::AdType::AdRewarded); }
void SdkMgr::showVideo(const std::string& pos) { mSdk->showVideo(SdkConstants::AdType::AdRewarded, pos); }
void SdkMgr::showVideo(const std::string& pos, const std::string& cusData)
{
    mSdk->showVideo(SdkConstants::AdType::AdRewarded, pos, cusData);
}

void SdkMgr::RunAdLoadSucceeded()
{
    RunWithCor([this] { AdLoadSucceeded.Invoke(); });
}

void SdkMgr::RunAdShow()
{
    RunWithCor([this] { AdShow.Invoke(); });
}

// The position is captured by copy, because the caller's string may be gone when the event is
// raised a frame later.
void SdkMgr::RunAdRewarded(const std::string& pos)
{
    RunWithCor([this, pos] { AdRewarded.Invoke(pos); });
}

void SdkMgr::trackEvents(const std::string& eventName, const SdkDict& dictionary)
{
    mSdk->trackEvents(eventName, dictionary);
}

void SdkMgr::trackUserSet(const SdkDict& dictionary) { mSdk->trackUserSet(dictionary); }
void SdkMgr::trackUserAdd(const SdkDict& dictionary) { mSdk->trackUserAdd(dictionary); }
void SdkMgr::trackUserSetOnce(const SdkDict& dictionary) { mSdk->trackUserSetOnce(dictionary); }

void SdkMgr::setLoginAccount(const std::string& bid, const std::string& networkName)
{
    mSdk->setLoginAccount(bid, networkName);
}

void SdkMgr::setExitTime(int seconds) { mSdk->setExitTime(seconds); }

void SdkMgr::adjustEvent(const std::string& token) { mSdk->adjustEvent(token); }

// Keys and values pair up by index, so lists of different length are logged and the whole event is
// dropped. Two keys with one value send nothing.
void SdkMgr::adjustEvent(const std::string& token, const std::vector<std::string>& keys,
                         const std::vector<std::string>& va)
{
    if (keys.size() != va.size())
    {
        Log::Error("adjustEvent size diff ! token=" + token + " keys=" + std::to_string(keys.size()) +
                   " va=" + std::to_string(va.size()));
        return;
    }
    mSdk->adjustEvent(token, keys, va);
}

// Clears first, so records added while the query runs are not wiped. Until they arrive, IsBuy is
// false and GetToken is empty for each product.
void SdkMgr::queryPurchasesInApp()
{
    QueryItems.clear();
    mSdk->queryPurchasesInApp();
}

void SdkMgr::purchaseInApp(const std::string& skuid) { mSdk->purchaseInApp(skuid); }

void SdkMgr::purchaseInAppByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                       const std::string& obfuscatedProfileId)
{
    mSdk->purchaseInAppByObfuscated(skuid, obfuscatedAccountId, obfuscatedProfileId);
}

void SdkMgr::purchaseSubs(const std::string& skuid) { mSdk->purchaseSubs(skuid); }

void SdkMgr::purchaseSubsByObfuscated(const std::string& skuid, const std::string& obfuscatedAccountId,
                                      const std::string& obfuscatedProfileId)
{
    mSdk->purchaseSubsByObfuscated(skuid, obfuscatedAccountId, obfuscatedProfileId);
}

void SdkMgr::setSkuId(const std::string& sku) { mSdk->setSkuId(sku); }
void SdkMgr::firstVerifyPurchase(int responseCode) { mSdk->firstVerifyPurchase(responseCode); }
void SdkMgr::queryPurchasesSubs() { mSdk->queryPurchasesSubs(); }
void SdkMgr::queryHistoryInApp() { mSdk->queryHistoryInApp(); }
void SdkMgr::queryHistorySubs() { mSdk->queryHistorySubs(); }

void SdkMgr::isValidSubscription(const std::string& subSKU, const std::string& purchaseToken)
{
    mSdk->isValidSubscription(subSKU, purchaseToken);
}

void SdkMgr::verifyPurchase(int responseCode, const PurchaseHandle& p) { mSdk->verifyPurchase(responseCode, p); }

void SdkMgr::verifyPurchase(int responseCode, const std::string& orderId)
{
    mSdk->verifyPurchase(responseCode, orderId);
}

void SdkMgr::verifyPurchase(int responseCode, const PurchaseHandle& p, const std::string& notes)
{
    mSdk->verifyPurchase(responseCode, p, notes);
}

void SdkMgr::updateStatus(const std::string& orderId, int status)
{
    Log::Warning("更新发货状态 status=" + std::to_string(status));
    mSdk->updateStatus(orderId, status);
}

// Leaves the record in QueryItems; RemoveGooglePurchaseInfo is what takes it out.
void SdkMgr::consumeAsync(const std::string& purchaseToken, bool /*isShowLoading*/)
{
    Log::Warning("开始消耗");
    mSdk->consumeAsync(purchaseToken);
}

void SdkMgr::TryConsume(bool isShowTip)
{
    // Tokens are collected first: a consume may answer at once and change the records.
    std::vector<std::string> tokens;
    for (const auto& [key, records] : QueryItems)
    {
        for (const auto& record : records)
        {
            tokens.push_back(record.purchaseToken);
        }
    }
    for (const auto& token : tokens)
    {
        consumeAsync(token, isShowTip);
    }
}

// A key can remain with an empty list after its last record is removed, so finding the key is not
// enough.
bool SdkMgr::IsBuy(const std::string& sku) const
{
    auto it = QueryItems.find(sku);
    return it != QueryItems.end() && !it->second.empty();
}

// Stricter than IsBuy: the record's productId must equal the key too. A list whose records name
// another product makes IsBuy true while this returns an empty text.
std::string SdkMgr::GetToken(const std::string& sku) const
{
    auto it = QueryItems.find(sku);
    if (it == QueryItems.end())
    {
        return "";
    }
    for (const auto& record : it->second)
    {
        if (record.productId == sku)
        {
            return record.purchaseToken;
        }
    }
    return "";
}

// A token already listed under this key keeps its first record, and the new one is ignored. The
// same token under another key is not noticed.
void SdkMgr::AddGooglePurchaseProto(const std::string& key, const GooglePurchaseProto& record)
{
    auto& records = QueryItems[key];
    bool known = std::any_of(records.begin(), records.end(),
                             [&](const auto& r) { return r.purchaseToken == record.purchaseToken; });
    if (!known)
    {
        records.push_back(record);
    }
}

// Searches by token across the keys and returns copies, so changing the result does not change the
// records. No match gives found = false.
SdkMgr::PurchaseInfo SdkMgr::GetGooglePurchaseInfo(const std::string& token) const
{
    for (const auto& [key, records] : QueryItems)
    {
        for (const auto& record : records)
        {
            if (record.purchaseToken == token)
            {
                return {true, key, record};
            }
        }
    }
    return {};
}

// Removes the first match and stops; an unknown token changes nothing. The key stays even when its
// list becomes empty.
void SdkMgr::RemoveGooglePurchaseInfo(const std::string& token)
{
    for (auto it = QueryItems.begin(); it != QueryItems.end(); ++it)
    {
        auto& records = it.value();
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& r) { return r.purchaseToken == token; });
        if (found != records.end())
        {
            records.erase(found);
            return;
        }
    }
}

// Raised at once, unlike the ad events, so handlers run inside the caller's call.
void SdkMgr::RunIapCallBack(IapBuyType type, int code, const std::string& text) { IapCallBack.Invoke(type, code, text); }

void SdkMgr::RunIapVerifyCallBack(IapVerifyType type, int code) { IapVerifyTypeCallBack.Invoke(type, code); }

void SdkMgr::tqSdkInit() { mSdk->tqSdkInit(); }
bool SdkMgr::isTqSdkInit() { return mSdk->isTqSdkInit(); }
void SdkMgr::tqSdkClearAutoLogin() { mSdk->tqSdkClearAutoLogin(); }

// The callbacks are stored before the request so that an immediate answer finds them. A second
// login replaces the first one's pair; logout, region and payment follow the same pattern.
void SdkMgr::tqSdkLogin(LoginCallback success, LoginCallback fail)
{
    tqloginSuccessCb = std::move(success);
    tqloginFailCb = std::move(fail);
    mSdk->tqSdkLogin();
}

void SdkMgr::tqSdkLogout(LogoutCallback cb)
{
    tqlogoutCb = std::move(cb);
    mSdk->tqSdkLogout();
}

void SdkMgr::getRegoin(RegionCallback cb)
{
    tqregCb = std::move(cb);
    mSdk->getRegoin();
}

void SdkMgr::tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                      const std::string& sku, const std::string& dsc, PayCallback cb)
{
    tqPayCb = std::move(cb);
    mSdk->tqSdkPay(serverId, roleName, orderId, sku, dsc);
}

void SdkMgr::tqSdkCheckFailBill(const std::string& serverId, const std::string& roleId, const std::string& sdkUid,
                                const std::string& sPcText)
{
    mSdk->tqSdkCheckFailBill(serverId, roleId, sdkUid, sPcText);
}

}  // namespace Ostrand::Game
