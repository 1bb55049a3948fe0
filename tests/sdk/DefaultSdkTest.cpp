/*
 * Runs the facade on its desktop implementation, where requests are logged, written to a file or
 * answered within the process. The fixture hands the factory an analytics path in a temporary
 * directory, so events can be read back from there. A table checks the log lines of single calls;
 * the other tests check the answers, above all whether they come inside the request or only after
 * Frame(). That timing matters to callers, whose callbacks may run before the request returns.
 */
#include "sdk/DefaultSdk.h"

#include <fstream>
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SdkFixture.h"
#include "TempDir.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DefaultSdkTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        m_Sdk = CreateSdk(SdkMgr::DefaultSdkFactory((m_Dir.path / "analytics.jsonl").string()));
    }

    // A member and not a local of SetUp, because the analytics file has to exist for the whole
    // test.
    Testing::TempDir m_Dir;
};

// The lines are the complete log of the call, in order; an empty list means that the call must
// stay silent.
struct LogCase
{
    const char* name;
    std::function<void(SdkMgr&)> call;
    std::vector<std::string> lines;
};

class DefaultSdkLogTest : public DefaultSdkTest, public ::testing::WithParamInterface<LogCase>
{
};

TEST_P(DefaultSdkLogTest, WritesItsWinLine)
{
    // Capturing starts after SetUp, so lines logged while the facade was created do not count.
    Testing::LogCapture log;
    GetParam().call(*m_Sdk);
    EXPECT_EQ(log.Lines(), GetParam().lines);
}

SdkDict Pairs() { return SdkDict{{"lv", 3}, {"name", "a"}}; }

// Two rows expect a warning before the Win line: consumeAsync and updateStatus. Where
// "secret-token" is passed in, the expected lines leave it out, and since the whole log is
// compared, a line that printed it would fail the row.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultSdkLogTest,
    ::testing::Values(
        LogCase{
            "hasVideo", [](SdkMgr& s) { EXPECT_TRUE(s.hasVideo()); }, {"info: Win hasVideo = RewardedAd"}},
        LogCase{"showVideo", [](SdkMgr& s) { s.showVideo(); }, {"info: Win showVideo = RewardedAd"}},
        LogCase{"showVideoPos",
                [](SdkMgr& s) { s.showVideo("UIFlyChestAd"); },
                {"info: Win showVideo = RewardedAd pos = UIFlyChestAd"}},
        LogCase{"showVideoData",
                [](SdkMgr& s) { s.showVideo("Mine_BOMB", "d"); },
                {"info: Win showVideo = RewardedAd pos = Mine_BOMB cusData = d"}},
        LogCase{"createAd",
                [](SdkMgr& s) { s.createAd("RewardedAd", "abc"); },
                {"info: Win createAd type = RewardedAd | adId = abc"}},
        LogCase{"trackEvents", [](SdkMgr& s) { s.trackEvents("shop", Pairs()); }, {}},
        LogCase{"trackUserSet",
                [](SdkMgr& s) { s.trackUserSet(Pairs()); },
                {R"(info: Win trackUserSet :{"lv":3,"name":"a"})"}},
        LogCase{"trackUserAdd",
                [](SdkMgr& s) { s.trackUserAdd(Pairs()); },
                {R"(info: Win trackUserAdd :{"lv":3,"name":"a"})"}},
        LogCase{"trackUserSetOnce",
                [](SdkMgr& s) { s.trackUserSetOnce(Pairs()); },
                {R"(info: Win trackUserSetOnce :{"lv":3,"name":"a"})"}},
        LogCase{"setLoginAccount",
                [](SdkMgr& s) { s.setLoginAccount("b", "n"); },
                {"info: Win setLoginAccount :bid=b networkName=n"}},
        LogCase{"setExitTime", [](SdkMgr& s) { s.setExitTime(90); }, {"info: Win setExitTime :seconds=90"}},
        LogCase{"initBilling", [](SdkMgr& s) { s.InitBilling(); }, {"info: Win initGoogleBillingUtil"}},
        LogCase{"setSkuId", [](SdkMgr& s) { s.setSkuId("g1"); }, {"info: Win setSkuId sku=g1"}},
        LogCase{"purchaseSubs", [](SdkMgr& s) { s.purchaseSubs("g1"); }, {"info: Win purchaseSubs skuid=g1"}},
        LogCase{"queryPurchasesSubs",
                [](SdkMgr& s) { s.queryPurchasesSubs(); },
                {"info: Win queryPurchasesSubs"}},
        LogCase{"consumeAsync",
                [](SdkMgr& s) { s.consumeAsync("secret-token", true); },
                {"warning: 开始消耗", "info: Win consumeAsync"}},
        LogCase{
            "queryHistoryInApp", [](SdkMgr& s) { s.queryHistoryInApp(); }, {"info: Win queryHistoryInApp"}},
        LogCase{"updateStatus",
                [](SdkMgr& s) { s.updateStatus("o1", 2); },
                {"warning: 更新发货状态 status=2", "info: Win updateStatus orderId=o1 status=2"}},
        LogCase{"queryHistorySubs", [](SdkMgr& s) { s.queryHistorySubs(); }, {"info: Win queryHistorySubs"}},
        LogCase{"isValidSubscription",
                [](SdkMgr& s) { s.isValidSubscription("s", "secret-token"); },
                {"info: Win isValidSubscription"}},
        LogCase{"verifyPurchaseHandle",
                [](SdkMgr& s) { s.verifyPurchase(7, PurchaseHandle{}); },
                {"info: Win verifyPurchase responseCode=7"}},
        LogCase{"verifyPurchaseOrder",
                [](SdkMgr& s) { s.verifyPurchase(7, std::string("o9")); },
                {"info: Win verifyPurchase orderId=o9"}},
        LogCase{"verifyPurchaseNotes",
                [](SdkMgr& s) { s.verifyPurchase(7, PurchaseHandle{}, "n"); },
                {"info: Win verifyPurchase responseCode=7 notes=n"}},
        LogCase{"adjustEventPairs",
                [](SdkMgr& s) {
                    // Keys and values are paired by position and joined without a separator, so
                    // {"a","b"} with {"1","2"} gives "a=1b=2".
                    s.adjustEvent("tk", {"a", "b"}, {"1", "2"});
                },
                {"info: Win adjustEvent token=tk str=a=1b=2"}},
        LogCase{"adjustEvent", [](SdkMgr& s) { s.adjustEvent("tk"); }, {"info: Win adjustEvent token=tk"}},
        LogCase{"answeredLocally",
                [](SdkMgr& s)
                {
                    EXPECT_TRUE(s.isTqSdkInit());
                    s.tqSdkInit();
                    s.tqSdkClearAutoLogin();
                    // The callback fails the test if it runs, so getRegoin must not answer within
                    // the call.
                    s.getRegoin([](bool, const std::string&) { ADD_FAILURE() << "no region on desktop"; });
                    s.tqSdkCheckFailBill("1", "2", "3", "sPcText");
                    s.firstVerifyPurchase(0);
                },
                {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DefaultSdkTest, RewardedVideoPaysItsPositionOneFrameLater)
{
    // The position belongs to the request and not to the facade: two requests in one frame pay
    // "UICommAdTip" and then "", the latter because showVideo() names none.
    std::vector<std::string> rewards;
    int id = m_Sdk->AdRewarded.AddListener([&](const std::string& pos) { rewards.push_back(pos); });
    m_Sdk->showVideo("UICommAdTip");
    m_Sdk->showVideo();
    EXPECT_THAT(rewards, IsEmpty());  // never inside the request
    Frame();
    EXPECT_THAT(rewards, ElementsAre("UICommAdTip", ""));
    // Once the listener is gone, the third video is still requested but adds nothing, so the count
    // stays at 2.
    m_Sdk->AdRewarded.RemoveListener(id);
    m_Sdk->showVideo("UICommAdTip");
    Frame();
    EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(DefaultSdkTest, LoginAndLogoutAnswerAtOnceAndStayPending)
{
    std::vector<std::vector<std::string>> logins;
    m_Sdk->tqSdkLogin([&](const auto& list) { logins.push_back(list); }, [](const auto&) { ADD_FAILURE(); });
    ASSERT_EQ(logins.size(), 1u);
    // A successful login passes a list holding one empty text, not an empty list, so a caller that
    // reads the first item finds one.
    EXPECT_THAT(logins[0], ElementsAre(""));
    // The callback is still set after its answer, unlike those answered by the Android receiver,
    // which are cleared.
    EXPECT_TRUE(m_Sdk->tqloginSuccessCb);

    int answers = 0;
    // A false answer would add 100, so a total of 1 means exactly one call, with true.
    m_Sdk->tqSdkLogout([&](bool ok) { answers += ok ? 1 : 100; });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(m_Sdk->tqlogoutCb);
}

TEST_F(DefaultSdkTest, PayIsAnsweredUnpaidOneFrameLaterOncePerRequest)
{
    std::vector<std::string> answers;
    m_Sdk->tqSdkPay("1", "1001", "ord-1", "sku.a", "p",
                    [&](bool paid, const std::vector<std::string>& list)
                    {
                        answers.push_back(std::string("first ") + (paid ? "paid" : "unpaid") + " " +
                                          std::to_string(list.size()));
                    });
    // The second request comes before the first is answered. Each has its own callback, so this
    // one must not replace the other.
    m_Sdk->tqSdkPay("1", "1001", "ord-2", "sku.a", "p",
                    [&](bool paid, const std::vector<std::string>&)
                    { answers.push_back(paid ? "2 paid" : "2 unpaid"); });
    EXPECT_THAT(answers, IsEmpty());
    // The pending slot is already empty while both answers are still due: they no longer depend on
    // tqPayCb, and a later message could not answer them a second time.
    EXPECT_FALSE(m_Sdk->tqPayCb);
    Frame();
    EXPECT_THAT(answers, ElementsAre("first unpaid 0", "2 unpaid"));
    // Another frame shows that the answers were used up and do not repeat.
    Frame();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(DefaultSdkTest, StoreBillingIsAnsweredLocally)
{
    EXPECT_FALSE(m_Sdk->IsAllowBuy());
    m_Sdk->InitBilling();
    // No Frame() in between: buying is allowed as soon as InitBilling returns.
    EXPECT_TRUE(m_Sdk->IsAllowBuy());

    std::vector<std::string> iap;
    m_Sdk->IapCallBack.AddListener(
        [&](IapBuyType type, int code, const std::string& text)
        { iap.push_back(std::to_string(static_cast<int>(type)) + "/" + std::to_string(code) + "/" + text); });
    m_Sdk->purchaseInApp("g1");
    m_Sdk->purchaseInAppByObfuscated("g2", "acc", "prof");
    m_Sdk->purchaseInAppByObfuscated("g2", "acc", "prof");
    // Each purchase gives type 5 with code 0. purchaseInApp passes an empty text, while the
    // variant with account and profile passes the product name.
    EXPECT_THAT(iap, ElementsAre("5/0/", "5/0/g2", "5/0/g2"));  // raised at once
    auto info = m_Sdk->GetGooglePurchaseInfo("g2");
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.key, "g2");
    // Buying "g2" twice leaves one record, so a repeated purchase does not pile up entries under
    // the same product.
    EXPECT_EQ(m_Sdk->QueryItems.at("g2").size(), 1u);

    int over = 0;
    m_Sdk->QueryOverAction = [&] { ++over; };
    m_Sdk->queryPurchasesInApp();
    // The end of the query is reported before queryPurchasesInApp returns, so the action has to be
    // set first.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(m_Sdk->IsBuy("g2"));  // the query starts from an empty record list

    // This request has no local answer and throws instead of staying silent, so a caller on
    // desktop notices it at once.
    EXPECT_THROW(m_Sdk->purchaseSubsByObfuscated("s", "a", "p"), std::logic_error);
}

TEST_F(DefaultSdkTest, AnalyticsEventsGoToTheSinkInTheDataDirectory)
{
    m_Sdk->trackEvents("game_event", SdkDict{{"game_event_id", 1000}});
    // DealyCall adds an event of its own, the "sdk_err" line expected second, which shows that the
    // facade's own events take the same path to the file.
    m_Sdk->DealyCall();
    // Read while the facade is still alive, so both events have to be in the file once their calls
    // return.
    std::ifstream in(m_Dir.path / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    EXPECT_THAT(lines, ElementsAre(R"({"event":"game_event","params":{"game_event_id":1000}})",
                                   R"({"event":"sdk_err","params":{"excel_id":3}})"));
}

}  // namespace
}  // namespace Ostrand::Game
