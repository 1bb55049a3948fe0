/*
 * Pins which Java methods the Android implementation calls, with which arguments and in what
 * order, using a host that records calls as text. Each table row makes one call and compares the
 * whole record, including the lookup of the plugin object that comes first. The separate tests
 * cover methods that reach no host, a lookup that is repeated after a failure and then cached, and
 * a null host.
 */
#include "sdk/AndroidSdk.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeJavaHost.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::ElementsAre;
using Testing::FakeJavaHost;

constexpr const char* kClass = "com.vormak.tq.MainActivity";

struct HostCallCase
{
    const char* name;
    std::function<void(AndroidSdk&)> call;
    std::vector<std::string> expected;  // after the plugin lookup
};

class AndroidSdkTest : public ::testing::TestWithParam<HostCallCase>
{
protected:
    // The SDK object holds a pointer to the host, so the host is declared first and outlives it.
    FakeJavaHost m_Host;
    AndroidSdk m_Sdk{&m_Host, kClass};
};

TEST_P(AndroidSdkTest, CallsTheHostMethodWithItsArgumentsInOrder)
{
    GetParam().call(m_Sdk);
    // The lookup is put in front for each row, and the whole list is compared, so an extra call
    // fails the test just as a missing one does.
    std::vector<std::string> expected{std::string(kClass) + ".GetInstance()"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(m_Host.calls, expected);
}

// Keys are inserted against alphabetical order on purpose: a dictionary that sorted them would
// send {"a":"x","b":2} and fail the rows that use it.
SdkDict Dict()
{
    SdkDict d;
    d["b"] = 2;
    d["a"] = "x";
    return d;
}

// The host puts quotes around texts without escaping them, so a JSON argument appears with its
// inner quotes unchanged. An empty dictionary is sent as "{}", not as an empty text. isTqSdkInit
// is the row where the Java name differs: it calls isInit.
INSTANTIATE_TEST_SUITE_P(
    Table, AndroidSdkTest,
    ::testing::Values(
        HostCallCase{"trackEvents",
                     [](AndroidSdk& s) { s.trackEvents("shop", Dict()); },
                     {R"(plugin.trackEvents("shop", "{"b":2,"a":"x"}"))"}},
        HostCallCase{"trackEventsEmpty",
                     [](AndroidSdk& s) { s.trackEvents("e", SdkDict()); },
                     {R"(plugin.trackEvents("e", "{}"))"}},
        HostCallCase{"trackUserSet",
                     [](AndroidSdk& s) { s.trackUserSet(Dict()); },
                     {R"(plugin.trackUserSet("{"b":2,"a":"x"}"))"}},
        HostCallCase{"trackUserAdd",
                     [](AndroidSdk& s) { s.trackUserAdd(Dict()); },
                     {R"(plugin.trackUserAdd("{"b":2,"a":"x"}"))"}},
        HostCallCase{"trackUserSetOnce",
                     [](AndroidSdk& s) { s.trackUserSetOnce(Dict()); },
                     {R"(plugin.trackUserSetOnce("{"b":2,"a":"x"}"))"}},
        HostCallCase{"setLoginAccount",
                     [](AndroidSdk& s) { s.setLoginAccount("b1", "net"); },
                     {R"(plugin.setLoginAccount("b1", "net"))"}},
        HostCallCase{"getRegoin", [](AndroidSdk& s) { s.getRegoin(); }, {"plugin.getRegoin()"}},
        HostCallCase{"isInit", [](AndroidSdk& s) { EXPECT_TRUE(s.isTqSdkInit()); }, {"plugin.isInit()"}},
        HostCallCase{"tqSdkInit", [](AndroidSdk& s) { s.tqSdkInit(); }, {"plugin.tqSdkInit()"}},
        HostCallCase{"tqSdkLogin", [](AndroidSdk& s) { s.tqSdkLogin(); }, {"plugin.tqSdkLogin()"}},
        HostCallCase{"tqSdkLogout", [](AndroidSdk& s) { s.tqSdkLogout(); }, {"plugin.tqSdkLogout()"}},
        HostCallCase{"tqSdkClearAutoLogin",
                     [](AndroidSdk& s) { s.tqSdkClearAutoLogin(); },
                     {"plugin.tqSdkClearAutoLogin()"}},
        HostCallCase{"tqSdkPay",
                     [](AndroidSdk& s) { s.tqSdkPay("7", "1001", "ord", "sku.a", "p"); },
                     {R"(plugin.tqSdkPay("7", "1001", "ord", "sku.a", "p"))"}},
        HostCallCase{"tqSdkCheckFailBill",
                     [](AndroidSdk& s) { s.tqSdkCheckFailBill("7", "1001", "u", "sPcText"); },
                     {R"(plugin.tqSdkCheckFailBill("7", "1001", "u", "sPcText"))"}},
        HostCallCase{"initVerifyPurchaseUtil",
                     [](AndroidSdk& s) { EXPECT_TRUE(s.initVerifyPurchaseUtil(30)); },
                     {"plugin.initVerifyPurchaseUtil(30)"}},
        HostCallCase{
            "initGoogleBillingUtil",
            [](AndroidSdk& s) {
                // Each list is turned into a Java ArrayList: created, filled in order, passed to
                // the plugin and disposed only after that call, which still needs it. The empty
                // list becomes an empty ArrayList and not null. The suffixes #1 and #2 come from
                // the host's creation counter.
                s.initGoogleBillingUtil(false, true, {"a", "b"}, {}, false);
            },
            {"new java.util.ArrayList#1", R"(java.util.ArrayList#1.add("a"))",
             R"(java.util.ArrayList#1.add("b"))", "new java.util.ArrayList#2",
             "plugin.initGoogleBillingUtil(false, true, java.util.ArrayList#1, java.util.ArrayList#2, false)",
             "java.util.ArrayList#1.Dispose()", "java.util.ArrayList#2.Dispose()"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AndroidSdk, LeavesVideoBillingAndAttributionUnwired)
{
    FakeJavaHost host;
    AndroidSdk sdk{&host, kClass};
    EXPECT_FALSE(sdk.hasVideo("RewardedAd"));
    sdk.InitOther();
    sdk.showVideo("RewardedAd", "UICommAdTip");
    sdk.createAd("RewardedAd", "id");
    sdk.setExitTime(5);
    sdk.initBilling({"a"}, {});
    sdk.purchaseInApp("a");
    sdk.queryPurchasesInApp();
    sdk.consumeAsync("token");
    sdk.adjustEvent("tok", {"k"}, {"v"});
    sdk.adjustEvent("tok");
    // An empty record also rules out the lookup: these methods return without asking for the
    // plugin object.
    EXPECT_TRUE(host.calls.empty());
}

TEST(AndroidSdk, CachesThePluginObjectAndRetriesAFailedLookup)
{
    FakeJavaHost host;
    // Only the first lookup throws. It costs the login call, but the failure is not remembered:
    // isTqSdkInit looks up again and succeeds, and tqSdkLogout reuses that object. Three calls
    // therefore leave two GetInstance entries.
    host.failLookups = 1;
    AndroidSdk sdk{&host, kClass};
    sdk.tqSdkLogin();  // lookup fails: the call is skipped silently
    EXPECT_TRUE(sdk.isTqSdkInit());
    sdk.tqSdkLogout();
    EXPECT_THAT(host.calls, ElementsAre(std::string(kClass) + ".GetInstance()",
                                        std::string(kClass) + ".GetInstance()", "plugin.isInit()",
                                        "plugin.tqSdkLogout()"));
}

TEST(AndroidSdk, WithoutHostEveryCallIsSkipped)
{
    AndroidSdk sdk{nullptr, kClass};
    sdk.tqSdkLogin();
    // There is a list to convert here, so the null host has to be noticed before an ArrayList is
    // requested from it.
    sdk.initGoogleBillingUtil(false, false, {"a"}, {}, false);
    // With no host to ask, the methods that return a bool answer false.
    EXPECT_FALSE(sdk.isTqSdkInit());
    EXPECT_FALSE(sdk.initVerifyPurchaseUtil(30));
}

}  // namespace
}  // namespace Ostrand::Game
