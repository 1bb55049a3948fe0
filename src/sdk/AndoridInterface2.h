#pragma once

#include <span>
#include <string>

#include "sdk/A2UProto.h"

namespace Ostrand::Game
{

class SdkMgr;

// The handlers of the host's messages. Only the operations listed in Handlers() can be reached
// from a message; the name in a message never selects anything else.
class AndoridInterface2
{
public:
    using Method = void (AndoridInterface2::*)(const A2UProto&);
    struct Handler
    {
        const char* name;
        Method method;
    };

    // Every callback the host may send, the ones that do nothing included.
    static std::span<const Handler> Handlers();

    // Billing set-up again after a failure, at most four times in a run unless reset.
    void ReSetupPay(bool isReset);

    void onLoginSuccessful(const A2UProto& msg);
    void onLoginFailed(const A2UProto& msg);
    void onLogoutSuccessful(const A2UProto& msg);
    void onLogoutFailed(const A2UProto& msg);
    void onWebPaySuccessful(const A2UProto& msg);
    void onWebPayFailed(const A2UProto& msg);
    void onRegSuccess(const A2UProto& msg);
    void onRegFailed(const A2UProto& msg);
    void onCreate(const A2UProto& msg);
    void onAdLoadSucceeded(const A2UProto& msg);
    void onAdStartLoad(const A2UProto& msg);
    void onAdShow(const A2UProto& msg);
    void onRewarded(const A2UProto& msg);
    void onAdLoaded_MaxAd(const A2UProto& msg);
    void onAdLoadFailed_MaxAd(const A2UProto& msg);
    void onAdLoaded_MaxRewardedAd(const A2UProto& msg);
    void onAdLoadFailed_MaxRewardedAd(const A2UProto& msg);
    void onConsumeSuccess(const A2UProto& msg);
    void onConsumeFail(const A2UProto& msg);
    void onRepeatConsume(const A2UProto& msg);
    void onPurchaseCanceled(const A2UProto& msg);
    void onPurchaseError(const A2UProto& msg);
    void onQueryFail(const A2UProto& msg);
    void onQueryError(const A2UProto& msg);
    void onQueryPurchasesAsyncCallbackOver(const A2UProto& msg);
    void onSetupSuccess(const A2UProto& msg);
    void onSetupFail(const A2UProto& msg);
    void onSetupError(const A2UProto& msg);
    void onVerifyError(const A2UProto& msg);
    // Shared by the callbacks that have no effect in the game.
    void Ignore(const A2UProto&) {}

    int RetryCount() const { return m_RetryCount; }

private:
    int m_RetryCount = 0;
};

}  // namespace Ostrand::Game
