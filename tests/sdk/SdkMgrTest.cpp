#include "sdk/SdkMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SdkFixture.h"
#include "sdk/SdkSettings.h"
#include "platform/Random.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;

class SdkMgrTest : public Testing::SdkFixture
{
protected:
    void SetUp() override { CreateMockedSdk(); }

    static GooglePurchaseProto Record(std::string productId, std::string token)
    {
        GooglePurchaseProto record;
        record.productId = std::move(productId);
        record.purchaseToken = std::move(token);
        return record;
    }
};

TEST_F(SdkMgrTest, CreateHookLeavesTheStartingState)
{
    EXPECT_FALSE(sdk->_isLog);
    EXPECT_FALSE(sdk->IsInitBili);
    EXPECT_FALSE(sdk->IsCreateAd);
    EXPECT_EQ(sdk->_id, 1);
    EXPECT_EQ(sdk->OpenId, "");
    EXPECT_THAT(sdk->AppSku, IsEmpty());
    EXPECT_EQ(SdkMgr::Instance(), sdk);
}

TEST_F(SdkMgrTest, DealyCallStartsServicesBillingAndTheAdUnitOnce)
{
    sdk->AddSku("gem.1");
    sdk->AddSku("gem.2");
    {
        InSequence order;
        EXPECT_CALL(*mock, InitOther());
        EXPECT_CALL(*mock, initBilling(ElementsAre("gem.1", "gem.2"), IsEmpty()));
        EXPECT_CALL(*mock, createAd("RewardedAd", std::string(SdkConstants::AdId::MaxRewardedAd)));
    }
    sdk->DealyCall();
    sdk->createAd("RewardedAd", "other");  // the unit exists already
    EXPECT_TRUE(sdk->IsCreateAd);
    EXPECT_THAT(SdkErrIds(), ElementsAre(3));
}

TEST_F(SdkMgrTest, VideoRequestsUseTheRewardedType)
{
    EXPECT_CALL(*mock, hasVideo("RewardedAd")).WillOnce(::testing::Return(true));
    EXPECT_CALL(*mock, showVideo("RewardedAd"));
    EXPECT_CALL(*mock, showVideo("RewardedAd", "UIReSearch"));
    EXPECT_CALL(*mock, showVideo("RewardedAd", "UIReSearch", "x"));
    EXPECT_TRUE(sdk->hasVideo());
    sdk->showVideo();
    sdk->showVideo("UIReSearch");
    sdk->showVideo("UIReSearch", "x");
}

TEST_F(SdkMgrTest, DeferredEventsReachListenersOnlyInTheNextFrame)
{
    std::vector<std::string> seen;
    sdk->AdLoadSucceeded.AddListener([&] { seen.push_back("ready"); });
    sdk->AdShow.AddListener([&] { seen.push_back("show"); });
    sdk->AdRewarded.AddListener([&](const std::string& pos) { seen.push_back("reward " + pos); });
    sdk->RunAdLoadSucceeded();
    sdk->RunAdShow();
    sdk->RunAdRewarded("Mine_DRILL");
    EXPECT_THAT(seen, IsEmpty());
    Frame();
    EXPECT_THAT(seen, ElementsAre("ready", "show", "reward Mine_DRILL"));
}

TEST_F(SdkMgrTest, DeferredEventsAreDroppedWhenTheFacadeIsGone)
{
    sdk->RunAdRewarded("UICommAdTip");
    engine.Singletons().DestroySingleton<SdkMgr>();
    Frame();  // must not touch the destroyed facade
    EXPECT_FALSE(SdkMgr::Exists());
}

TEST_F(SdkMgrTest, MismatchedAttributionPairsAreDroppedWithAnError)
{
    Testing::LogCapture log;
    EXPECT_CALL(*mock, adjustEvent(_, _, _)).Times(1);
    sdk->adjustEvent("tk", {"a", "b"}, {"1"});
    sdk->adjustEvent("tk", {"a"}, {"1"});
    EXPECT_THAT(log.Lines(), ElementsAre("error: adjustEvent size diff ! token=tk keys=2 va=1"));
}

TEST_F(SdkMgrTest, PurchaseRecordsKeepOneEntryPerTokenInMapOrder)
{
    sdk->AddGooglePurchaseProto("b", Record("b", "t1"));
    sdk->AddGooglePurchaseProto("a", Record("a", "t2"));
    sdk->AddGooglePurchaseProto("a", Record("a", "t2"));  // known token: unchanged
    sdk->AddGooglePurchaseProto("a", Record("a", "t3"));
    sdk->AddGooglePurchaseProto("c", Record("other", "t1"));
    EXPECT_EQ(sdk->QueryItems.at("a").size(), 2u);

    auto info = sdk->GetGooglePurchaseInfo("t1");
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.key, "b");  // the first list in insertion order
    EXPECT_FALSE(sdk->GetGooglePurchaseInfo("none").found);

    EXPECT_TRUE(sdk->IsBuy("a"));
    EXPECT_FALSE(sdk->IsBuy("zzz"));

    sdk->RemoveGooglePurchaseInfo("t1");
    EXPECT_FALSE(sdk->IsBuy("b"));
    EXPECT_TRUE(sdk->IsBuy("c"));  // only the first record with the token goes
}

TEST_F(SdkMgrTest, GetTokenNeedsARecordOfThatProduct)
{
    sdk->AddGooglePurchaseProto("a", Record("x", "tx"));
    sdk->AddGooglePurchaseProto("a", Record("a", "ta"));
    sdk->AddGooglePurchaseProto("b", Record("x", "tb"));
    EXPECT_EQ(sdk->GetToken("a"), "ta");
    EXPECT_EQ(sdk->GetToken("b"), "");  // records of another product
    EXPECT_EQ(sdk->GetToken("c"), "");  // no records
}

TEST_F(SdkMgrTest, QueryEmptiesTheRecordsAndTryConsumeConsumesEveryToken)
{
    sdk->AddGooglePurchaseProto("a", Record("a", "t1"));
    sdk->AddGooglePurchaseProto("a", Record("a", "t2"));
    sdk->AddGooglePurchaseProto("b", Record("b", "t3"));
    {
        InSequence order;
        EXPECT_CALL(*mock, consumeAsync("t1"));
        EXPECT_CALL(*mock, consumeAsync("t2"));
        EXPECT_CALL(*mock, consumeAsync("t3"));
    }
    sdk->TryConsume(false);

    EXPECT_CALL(*mock, queryPurchasesInApp()).WillOnce([this] { EXPECT_TRUE(sdk->QueryItems.empty()); });
    sdk->queryPurchasesInApp();
}

TEST_F(SdkMgrTest, EachRequestReplacesItsPendingCallback)
{
    std::vector<std::string> answers;
    EXPECT_CALL(*mock, tqSdkPay("1", "1001", "o", "s", "d")).Times(2);
    sdk->tqSdkPay("1", "1001", "o", "s", "d", [&](bool, const auto&) { answers.push_back("first"); });
    sdk->tqSdkPay("1", "1001", "o", "s", "d", [&](bool, const auto&) { answers.push_back("second"); });
    sdk->tqPayCb(true, {});
    EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(SdkMgrTest, DeveloperLogIsOffUntilSwitchedOnAndColoursEachLine)
{
    Testing::LogCapture log;
    Platform::ScriptedRandom random;
    Platform::Random::Install(&random);
    sdk->PrintLog("ignored", false);
    EXPECT_EQ(sdk->GetSdkLog(), "");

    sdk->_isLog = true;
    random.PushInt(0);
    random.PushInt(7);
    random.PushInt(3);
    sdk->PrintLog("a", false);
    sdk->PrintLog("b", false);
    EXPECT_EQ(sdk->GetSdkLog(), "<color=aqua>Id:1. a</color>\n<color=teal>Id:2. b</color>\n");
    sdk->PrintLog("c", true);
    EXPECT_EQ(sdk->GetSdkLog(), "<color=fuchsia>Id:1. c</color>\n");
    Platform::Random::Install(nullptr);
}

}  // namespace
}  // namespace Ostrand::Game
