/*
 * Answers the Android host's messages. The table kHandlers pairs message names with methods, which
 * take the parsed A2UProto and mostly act on SdkMgr: they run a waiting callback, set a flag, send
 * a tracking event or retry the billing setup. Two rules cover a missing facade: methods that use
 * Facade() do nothing, while those that use RequireFacade() throw. ReSetupPay bounds the setup
 * retries with m_RetryCount, which carries over from one message to the next.
 */
#include "sdk/AndoridInterface2.h"

#include <stdexcept>
#include <utility>

#include "sdk/SdkMgr.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

namespace
{

// The facade, or null before it exists or after it is gone.
SdkMgr* Facade() { return SdkMgr::Exists() ? SdkMgr::Instance() : nullptr; }

// For the callbacks that rely on the facade being there: its absence is a failure of the
// message, logged by the receiver.
SdkMgr& RequireFacade()
{
    if (auto* sdk = Facade())
    {
        return *sdk;
    }
    throw std::runtime_error("SdkMgr does not exist");
}

// Despite the event's name this also reports successes, such as AdLoad and GoogleSetupSuccess, so
// the id in excel_id is what tells the outcome.
void TrackSdkErr(SdkMgr& sdk, SdkEventId id)
{
    sdk.trackEvents("sdk_err", SdkDict{{"excel_id", static_cast<int>(id)}});
}

// The spelling is not uniform, for example OnInitSDKListenerSuccess beside onSetupSuccess, so keep
// each name exactly as the host sends it. Names paired with Ignore still have an entry, so a
// lookup over the table finds them.
constexpr AndoridInterface2::Handler kHandlers[] = {
    {"onLoginSuccessful", &AndoridInterface2::onLoginSuccessful},
    {"onLoginFailed", &AndoridInterface2::onLoginFailed},
    {"onLogoutSuccessful", &AndoridInterface2::onLogoutSuccessful},
    {"onLogoutFailed", &AndoridInterface2::onLogoutFailed},
    {"onWebPaySuccessful", &AndoridInterface2::onWebPaySuccessful},
    {"onWebPayFailed", &AndoridInterface2::onWebPayFailed},
    {"onRegSuccess", &AndoridInterface2::onRegSuccess},
    {"onRegFailed", &AndoridInterface2::onRegFailed},
    {"onCreate", &AndoridInterface2::onCreate},
    {"onAdLoadSucceeded", &AndoridInterface2::onAdLoadSucceeded},
    {"onAdStartLoad", &AndoridInterface2::onAdStartLoad},
    {"onAdShow", &AndoridInterface2::onAdShow},
    {"onRewarded", &AndoridInterface2::onRewarded},
    {"onAdLoaded_MaxAd", &AndoridInterface2::onAdLoaded_MaxAd},
    {"onAdLoadFailed_MaxAd", &AndoridInterface2::onAdLoadFailed_MaxAd},
    {"onAdLoaded_MaxRewardedAd", &AndoridInterface2::onAdLoaded_MaxRewardedAd},
    {"onAdLoadFailed_MaxRewardedAd", &AndoridInterface2::onAdLoadFailed_MaxRewardedAd},
    {"onConsumeSuccess", &AndoridInterface2::onConsumeSuccess},
    {"onConsumeFail", &AndoridInterface2::onConsumeFail},
    {"onRepeatConsume", &AndoridInterface2::onRepeatConsume},
    {"onPurchaseCanceled", &AndoridInterface2::onPurchaseCanceled},
    {"onPurchaseError", &AndoridInterface2::onPurchaseError},
    {"onQueryFail", &AndoridInterface2::onQueryFail},
    {"onQueryError", &AndoridInterface2::onQueryError},
    {"onQueryPurchasesAsyncCallbackOver", &AndoridInterface2::onQueryPurchasesAsyncCallbackOver},
    {"onSetupSuccess", &AndoridInterface2::onSetupSuccess},
    {"onSetupFail", &AndoridInterface2::onSetupFail},
    {"onSetupError", &AndoridInterface2::onSetupError},
    {"onVerifyError", &AndoridInterface2::onVerifyError},
    {"OnInitSDKListenerSuccess", &AndoridInterface2::Ignore},
    {"OnInitSDKListenerFail", &AndoridInterface2::Ignore},
    {"checkFunctionOpen", &AndoridInterface2::Ignore},
    {"onStart", &AndoridInterface2::Ignore},
    {"onResume", &AndoridInterface2::Ignore},
    {"onPause", &AndoridInterface2::Ignore},
    {"onStop", &AndoridInterface2::Ignore},
    {"onDestroy", &AndoridInterface2::Ignore},
    {"onTaquinSdkStart", &AndoridInterface2::Ignore},
    {"onTaquinSdkEnd", &AndoridInterface2::Ignore},
    {"showPolicy", &AndoridInterface2::Ignore},
    {"noShowPolicy", &AndoridInterface2::Ignore},
    {"onGDPRDisagree", &AndoridInterface2::Ignore},
    {"onGDPRAgree", &AndoridInterface2::Ignore},
    {"onAdNoFound", &AndoridInterface2::Ignore},
    {"onAdError", &AndoridInterface2::Ignore},
    {"onAdInit", &AndoridInterface2::Ignore},
    {"onAdView", &AndoridInterface2::Ignore},
    {"onAdClicked", &AndoridInterface2::Ignore},
    {"onAdViewEnd", &AndoridInterface2::Ignore},
    {"onAdClosed", &AndoridInterface2::Ignore},
    {"onAdClicked_MaxAd", &AndoridInterface2::Ignore},
    {"onUserRewarded_MaxRewardedAd", &AndoridInterface2::Ignore},
    {"onAdClicked_MaxRewardedAd", &AndoridInterface2::Ignore},
    {"onPurchaseCompleted", &AndoridInterface2::Ignore},
    {"onPurchasePending", &AndoridInterface2::Ignore},
    {"onPurchaseFailed", &AndoridInterface2::Ignore},
    {"onQuerySuccess", &AndoridInterface2::Ignore},
    {"onPurchaseHistoryResponse", &AndoridInterface2::Ignore},
    {"onQueryPurchasesItemCallback", &AndoridInterface2::Ignore},
    {"onQueryPurchasesAsyncCallback", &AndoridInterface2::Ignore},
    {"onQueryUnConsumeSuccess", &AndoridInterface2::Ignore},
    {"onQueryUnConsumeFail", &AndoridInterface2::Ignore},
    {"onVerifyFinish", &AndoridInterface2::Ignore},
    {"Dispose", &AndoridInterface2::Ignore},
};

}  // namespace

std::span<const AndoridInterface2::Handler> AndoridInterface2::Handlers() { return kHandlers; }

// Starts the billing setup again within a bound. From a count of 0, calls with false go ahead at
// 0, 1, 2 and 3, and the next one finds 4 and returns. A call with true leaves the count at 1, so
// three more can follow it.
void AndoridInterface2::ReSetupPay(bool isReset)
{
    if (isReset)
    {
        m_RetryCount = 0;
    }
    else if (m_RetryCount > 3)
    {
        return;
    }
    auto& sdk = RequireFacade();
    sdk.IsInitBili = false;
    sdk.InitBilling();
    // Counted once InitBilling has returned, so a call that throws, there or in RequireFacade,
    // uses up no try.
    ++m_RetryCount;
}

// A pending callback is taken before it runs, so it answers once, and a request it makes from
// inside stays pending.
void AndoridInterface2::onLoginSuccessful(const A2UProto& msg)
{
    auto* sdk = Facade();
    if (!sdk)
    {
        return;
    }
    if (auto cb = std::exchange(sdk->tqloginSuccessCb, nullptr))
    {
        cb(msg.Param);
    }
    // Stored after the callback has run, so a callback that needs the new id must read it from its
    // argument; tqUId still holds the earlier value at that time.
    sdk->tqUId = msg.Param.at(0);
}

void AndoridInterface2::onLoginFailed(const A2UProto& msg)
{
    if (auto* sdk = Facade())
    {
        if (auto cb = std::exchange(sdk->tqloginFailCb, nullptr))
        {
            cb(msg.Param);
        }
    }
}

// Success and failure share tqlogoutCb and differ only in the flag they pass. The first of the two
// messages takes the callback, and a second finds none unless a new one was set.
void AndoridInterface2::onLogoutSuccessful(const A2UProto&)
{
    if (auto* sdk = Facade())
    {
        if (auto cb = std::exchange(sdk->tqlogoutCb, nullptr))
        {
            cb(true);
        }
    }
}

void AndoridInterface2::onLogoutFailed(const A2UProto&)
{
    if (auto* sdk = Facade())
    {
        if (auto cb = std::exchange(sdk->tqlogoutCb, nullptr))
        {
            cb(false);
        }
    }
}

void AndoridInterface2::onWebPaySuccessful(const A2UProto& msg)
{
    if (auto* sdk = Facade())
    {
        // The host's texts are handed on as received, with no check of their number, so the
        // callback has to allow for an empty list.
        if (auto cb = std::exchange(sdk->tqPayCb, nullptr))
        {
            cb(true, msg.Param);
        }
    }
}

void AndoridInterface2::onWebPayFailed(const A2UProto& msg)
{
    if (auto* sdk = Facade())
    {
        if (auto cb = std::exchange(sdk->tqPayCb, nullptr))
        {
            cb(false, msg.Param);
        }
    }
}

void AndoridInterface2::onRegSuccess(const A2UProto& msg)
{
    if (auto* sdk = Facade())
    {
        const std::string region = msg.Param.at(0);  // read first: a missing region fails here
        if (auto cb = std::exchange(sdk->tqregCb, nullptr))
        {
            cb(true, region);
        }
    }
}

// Needs no Param, unlike onRegSuccess, which throws on an empty list before the callback is taken
// and so leaves it pending.
void AndoridInterface2::onRegFailed(const A2UProto&)
{
    if (auto* sdk = Facade())
    {
        if (auto cb = std::exchange(sdk->tqregCb, nullptr))
        {
            cb(false, "");
        }
    }
}

void AndoridInterface2::onCreate(const A2UProto&)
{
    if (auto* sdk = Facade())
    {
        sdk->IsCreateSdk = true;
    }
}

// These ad messages pass nothing from Param on. Without a facade they throw, where the login
// messages above are skipped.
void AndoridInterface2::onAdLoadSucceeded(const A2UProto&) { RequireFacade().RunAdLoadSucceeded(); }
void AndoridInterface2::onAdStartLoad(const A2UProto&) { RequireFacade().RunAdLoadSucceeded(); }
void AndoridInterface2::onAdShow(const A2UProto&) { RequireFacade().RunAdShow(); }
void AndoridInterface2::onRewarded(const A2UProto&) { RequireFacade().RunAdRewarded(""); }

void AndoridInterface2::onAdLoaded_MaxAd(const A2UProto&)
{
    auto& sdk = RequireFacade();
    TrackSdkErr(sdk, SdkEventId::AdLoad);
    sdk.RunAdLoadSucceeded();
}

void AndoridInterface2::onAdLoadFailed_MaxAd(const A2UProto&) { TrackSdkErr(RequireFacade(), SdkEventId::AdLoadFailed); }

// Unlike onAdLoaded_MaxAd this only tracks the load; RunAdLoadSucceeded is not run from this
// message.
void AndoridInterface2::onAdLoaded_MaxRewardedAd(const A2UProto&) { TrackSdkErr(RequireFacade(), SdkEventId::AdLoad); }

void AndoridInterface2::onAdLoadFailed_MaxRewardedAd(const A2UProto&)
{
    TrackSdkErr(RequireFacade(), SdkEventId::AdLoadFailed);
}

// The text says that the consumption succeeded. Logging is all that happens: no purchase callback
// runs from this message.
void AndoridInterface2::onConsumeSuccess(const A2UProto&) { Log::Info("消耗成功"); }

// The purchase outcomes from here to onPurchaseError differ only in the IapBuyType they report;
// nothing from the message is passed on.
void AndoridInterface2::onConsumeFail(const A2UProto&)
{
    RequireFacade().RunIapCallBack(IapBuyType::ConsumeFail, 0, "");
}

void AndoridInterface2::onRepeatConsume(const A2UProto&)
{
    RequireFacade().RunIapCallBack(IapBuyType::RepeatConsume, 0, "");
}

void AndoridInterface2::onPurchaseCanceled(const A2UProto&)
{
    RequireFacade().RunIapCallBack(IapBuyType::Canceled, 0, "");
}

void AndoridInterface2::onPurchaseError(const A2UProto&) { RequireFacade().RunIapCallBack(IapBuyType::Error, 0, ""); }

void AndoridInterface2::onQueryFail(const A2UProto&) { TrackSdkErr(RequireFacade(), SdkEventId::GoogleQueryFail); }
void AndoridInterface2::onQueryError(const A2UProto&) { TrackSdkErr(RequireFacade(), SdkEventId::GoogleQueryError); }

void AndoridInterface2::onQueryPurchasesAsyncCallbackOver(const A2UProto&)
{
    if (auto* sdk = Facade())
    {
        // Copied before the call, so the action may replace or clear QueryOverAction while it
        // runs. Each such message runs it again, unlike the callbacks taken with std::exchange.
        if (auto action = sdk->QueryOverAction)  // stays set
        {
            action();
        }
    }
}

void AndoridInterface2::onSetupSuccess(const A2UProto&)
{
    auto& sdk = RequireFacade();
    // Success leaves m_RetryCount as it is; ReSetupPay(true) is what starts the count over.
    sdk.IsInitBili = true;
    TrackSdkErr(sdk, SdkEventId::GoogleSetupSuccess);
}

void AndoridInterface2::onSetupFail(const A2UProto&)
{
    auto& sdk = RequireFacade();
    // ReSetupPay clears the flag too, but once the retries are used up it returns before doing so;
    // without this line the flag could then stay true.
    sdk.IsInitBili = false;
    TrackSdkErr(sdk, SdkEventId::GoogleSetupFail);
    ReSetupPay(false);
}

void AndoridInterface2::onSetupError(const A2UProto&)
{
    auto& sdk = RequireFacade();
    sdk.IsInitBili = false;
    TrackSdkErr(sdk, SdkEventId::GoogleSetupError);
    // Fail and error share one count, so from 0, two of each use up all four retries. Passing
    // false keeps the count; passing true here would retry for as long as the setup fails.
    ReSetupPay(false);
}

// The text reports a verification error; the message leaves the facade and its callbacks
// untouched.
void AndoridInterface2::onVerifyError(const A2UProto&) { Log::Warning("验证错误"); }

}  // namespace Ostrand::Game
