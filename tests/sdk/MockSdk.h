/*
 * Lets tests watch and script the SDK interface through gMock, with no real SDK behind it. The
 * fixture's factory hands an instance to the facade, which forwards its calls here. Tests set
 * expectations first and then drive the facade. A method without an action does nothing, and the
 * two that return bool answer false.
 */
#pragma once

#include <gmock/gmock.h>

#include "sdk/IBaseSdk.h"

namespace Ostrand::Game::Testing
{

// All methods are marked override, so a signature changed in IBaseSdk stops the build here instead
// of leaving a mock that no call reaches.
class MockSdk : public IBaseSdk
{
public:
    using Strings = std::vector<std::string>;

    MOCK_METHOD(void, InitOther, (), (override));
    MOCK_METHOD(bool, hasVideo, (const std::string&), (override));
    // An expectation on an overloaded name must list its arguments: showVideo("RewardedAd", "x")
    // selects the two-string form.
    MOCK_METHOD(void, showVideo, (const std::string&), (override));
    MOCK_METHOD(void, showVideo, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, showVideo, (const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, createAd, (const std::string&, const std::string&), (override));
    // Not overloaded, which lets the fixture write ON_CALL with the bare name and record calls
    // with any arguments.
    MOCK_METHOD(void, trackEvents, (const std::string&, const SdkDict&), (override));
    MOCK_METHOD(void, trackUserSet, (const SdkDict&), (override));
    MOCK_METHOD(void, trackUserAdd, (const SdkDict&), (override));
    MOCK_METHOD(void, trackUserSetOnce, (const SdkDict&), (override));
    MOCK_METHOD(void, setLoginAccount, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, setExitTime, (int), (override));
    // Both lists have the same type, so swapping them still compiles; only matchers on the
    // arguments notice.
    MOCK_METHOD(void, initBilling, (const Strings&, const Strings&), (override));
    MOCK_METHOD(void, firstVerifyPurchase, (int), (override));
    MOCK_METHOD(void, setSkuId, (const std::string&), (override));
    MOCK_METHOD(void, purchaseInApp, (const std::string&), (override));
    MOCK_METHOD(void, purchaseInAppByObfuscated, (const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, purchaseSubs, (const std::string&), (override));
    MOCK_METHOD(void, purchaseSubsByObfuscated, (const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, queryPurchasesInApp, (), (override));
    MOCK_METHOD(void, queryPurchasesSubs, (), (override));
    MOCK_METHOD(void, consumeAsync, (const std::string&), (override));
    MOCK_METHOD(void, queryHistoryInApp, (), (override));
    MOCK_METHOD(void, updateStatus, (const std::string&, int), (override));
    MOCK_METHOD(void, queryHistorySubs, (), (override));
    MOCK_METHOD(void, isValidSubscription, (const std::string&, const std::string&), (override));
    // Two of these overloads take two arguments, so the count cannot choose between them; the type
    // of the second argument or matcher must.
    MOCK_METHOD(void, verifyPurchase, (int, const PurchaseHandle&), (override));
    MOCK_METHOD(void, verifyPurchase, (int, const std::string&), (override));
    MOCK_METHOD(void, verifyPurchase, (int, const PurchaseHandle&, const std::string&), (override));
    MOCK_METHOD(void, adjustEvent, (const std::string&, const Strings&, const Strings&), (override));
    MOCK_METHOD(void, adjustEvent, (const std::string&), (override));
    MOCK_METHOD(void, getRegoin, (), (override));
    MOCK_METHOD(bool, isTqSdkInit, (), (override));
    MOCK_METHOD(void, tqSdkInit, (), (override));
    MOCK_METHOD(void, tqSdkLogin, (), (override));
    MOCK_METHOD(void, tqSdkLogout, (), (override));
    MOCK_METHOD(void, tqSdkClearAutoLogin, (), (override));
    MOCK_METHOD(void, tqSdkPay,
                (const std::string&, const std::string&, const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, tqSdkCheckFailBill,
                (const std::string&, const std::string&, const std::string&, const std::string&), (override));
};

}  // namespace Ostrand::Game::Testing
