/*
 * Checks the SDK facade against a mocked implementation: what it forwards, what it holds back and
 * what state it keeps. Calls go from the test through the facade to the mock, while answers are
 * played back by calling the facade's own Run and callback methods. Ad events wait in the engine
 * until the next frame, so those tests must tick before they look. Purchase records live in
 * QueryItems, lists of records under a key, and several tests pin how they are searched and
 * removed.
 */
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

    // Fills only the two fields the tests look at. The key is passed separately to
    // AddGooglePurchaseProto, so a record can be filed under another product's key.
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
    EXPECT_FALSE(m_Sdk->_isLog);
    EXPECT_FALSE(m_Sdk->IsInitBili);
    EXPECT_FALSE(m_Sdk->IsCreateAd);
    EXPECT_EQ(m_Sdk->_id, 1);
    EXPECT_EQ(m_Sdk->OpenId, "");
    EXPECT_THAT(m_Sdk->AppSku, IsEmpty());
    EXPECT_EQ(SdkMgr::Instance(), m_Sdk);
}

TEST_F(SdkMgrTest, DealyCallStartsServicesBillingAndTheAdUnitOnce)
{
    // SKUs must be added before DealyCall, which passes the collected list to initBilling.
    m_Sdk->AddSku("gem.1");
    m_Sdk->AddSku("gem.2");
    {
        // Expectations made in this scope must be met in this order.
        InSequence order;
        EXPECT_CALL(*m_Mock, InitOther());
        EXPECT_CALL(*m_Mock, initBilling(ElementsAre("gem.1", "gem.2"), IsEmpty()));
        EXPECT_CALL(*m_Mock, createAd("RewardedAd", std::string(SdkConstants::AdId::MaxRewardedAd)));
    }
    m_Sdk->DealyCall();
    // Reaching the mock would fail the test, because the arguments do not match the one createAd
    // call expected.
    m_Sdk->createAd("RewardedAd", "other");  // the unit exists already
    EXPECT_TRUE(m_Sdk->IsCreateAd);
    // One error event, with id 3, over the whole test.
    EXPECT_THAT(SdkErrIds(), ElementsAre(3));
}

TEST_F(SdkMgrTest, VideoRequestsUseTheRewardedType)
{
    // The facade puts the ad type in front, so its calls take one argument fewer than the mock's:
    // showVideo() arrives as showVideo("RewardedAd").
    EXPECT_CALL(*m_Mock, hasVideo("RewardedAd")).WillOnce(::testing::Return(true));
    EXPECT_CALL(*m_Mock, showVideo("RewardedAd"));
    EXPECT_CALL(*m_Mock, showVideo("RewardedAd", "UIReSearch"));
    EXPECT_CALL(*m_Mock, showVideo("RewardedAd", "UIReSearch", "x"));
    EXPECT_TRUE(m_Sdk->hasVideo());
    m_Sdk->showVideo();
    m_Sdk->showVideo("UIReSearch");
    m_Sdk->showVideo("UIReSearch", "x");
}

TEST_F(SdkMgrTest, DeferredEventsReachListenersOnlyInTheNextFrame)
{
    std::vector<std::string> seen;
    m_Sdk->AdLoadSucceeded.AddListener([&] { seen.push_back("ready"); });
    m_Sdk->AdShow.AddListener([&] { seen.push_back("show"); });
    m_Sdk->AdRewarded.AddListener([&](const std::string& pos) { seen.push_back("reward " + pos); });
    m_Sdk->RunAdLoadSucceeded();
    m_Sdk->RunAdShow();
    m_Sdk->RunAdRewarded("Mine_DRILL");
    // Nothing may run inside the Run calls themselves; the next frame delivers all three in the
    // order they were raised.
    EXPECT_THAT(seen, IsEmpty());
    Frame();
    EXPECT_THAT(seen, ElementsAre("ready", "show", "reward Mine_DRILL"));
}

TEST_F(SdkMgrTest, DeferredEventsAreDroppedWhenTheFacadeIsGone)
{
    m_Sdk->RunAdRewarded("UICommAdTip");
    // The event is still queued here. From now on m_Sdk dangles, which is why the last check uses
    // the static Exists().
    m_Engine.Singletons().DestroySingleton<SdkMgr>();
    Frame();  // must not touch the destroyed facade
    EXPECT_FALSE(SdkMgr::Exists());
}

TEST_F(SdkMgrTest, MismatchedAttributionPairsAreDroppedWithAnError)
{
    Testing::LogCapture log;
    EXPECT_CALL(*m_Mock, adjustEvent(_, _, _)).Times(1);
    // Two keys against one value: the call is dropped whole, not cut to the shorter list. The
    // matching pair after it is forwarded and logs nothing.
    m_Sdk->adjustEvent("tk", {"a", "b"}, {"1"});
    m_Sdk->adjustEvent("tk", {"a"}, {"1"});
    EXPECT_THAT(log.Lines(), ElementsAre("error: adjustEvent size diff ! token=tk keys=2 va=1"));
}

TEST_F(SdkMgrTest, PurchaseRecordsKeepOneEntryPerTokenInMapOrder)
{
    // The adds leave b with t1, a with t2 and t3, and c with t1. A token is unique within its key
    // only, so t1 may stand under both b and c.
    m_Sdk->AddGooglePurchaseProto("b", Record("b", "t1"));
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "t2"));
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "t2"));  // known token: unchanged
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "t3"));
    m_Sdk->AddGooglePurchaseProto("c", Record("other", "t1"));
    EXPECT_EQ(m_Sdk->QueryItems.at("a").size(), 2u);

    auto info = m_Sdk->GetGooglePurchaseInfo("t1");
    EXPECT_TRUE(info.found);
    EXPECT_EQ(info.key, "b");  // the first list in insertion order
    EXPECT_FALSE(m_Sdk->GetGooglePurchaseInfo("none").found);

    EXPECT_TRUE(m_Sdk->IsBuy("a"));
    EXPECT_FALSE(m_Sdk->IsBuy("zzz"));

    m_Sdk->RemoveGooglePurchaseInfo("t1");
    EXPECT_FALSE(m_Sdk->IsBuy("b"));
    // The record under "c" names product "other", so IsBuy goes by the key and not by the record's
    // productId.
    EXPECT_TRUE(m_Sdk->IsBuy("c"));  // only the first record with the token goes
}

TEST_F(SdkMgrTest, GetTokenNeedsARecordOfThatProduct)
{
    m_Sdk->AddGooglePurchaseProto("a", Record("x", "tx"));
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "ta"));
    m_Sdk->AddGooglePurchaseProto("b", Record("x", "tb"));
    // Both the key and the productId must match: the list under "a" starts with a record of "x",
    // which is passed over for "ta".
    EXPECT_EQ(m_Sdk->GetToken("a"), "ta");
    EXPECT_EQ(m_Sdk->GetToken("b"), "");  // records of another product
    EXPECT_EQ(m_Sdk->GetToken("c"), "");  // no records
}

TEST_F(SdkMgrTest, QueryEmptiesTheRecordsAndTryConsumeConsumesEveryToken)
{
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "t1"));
    m_Sdk->AddGooglePurchaseProto("a", Record("a", "t2"));
    m_Sdk->AddGooglePurchaseProto("b", Record("b", "t3"));
    {
        InSequence order;
        EXPECT_CALL(*m_Mock, consumeAsync("t1"));
        EXPECT_CALL(*m_Mock, consumeAsync("t2"));
        EXPECT_CALL(*m_Mock, consumeAsync("t3"));
    }
    m_Sdk->TryConsume(false);

    // Checked inside the mocked call, which proves that the old records are gone before the SDK is
    // asked, not merely afterwards.
    EXPECT_CALL(*m_Mock, queryPurchasesInApp()).WillOnce([this] { EXPECT_TRUE(m_Sdk->QueryItems.empty()); });
    m_Sdk->queryPurchasesInApp();
}

TEST_F(SdkMgrTest, EachRequestReplacesItsPendingCallback)
{
    std::vector<std::string> answers;
    // Both requests reach the SDK; only the stored callback is replaced, so the single answer goes
    // to the second caller.
    EXPECT_CALL(*m_Mock, tqSdkPay("1", "1001", "o", "s", "d")).Times(2);
    m_Sdk->tqSdkPay("1", "1001", "o", "s", "d", [&](bool, const auto&) { answers.push_back("first"); });
    m_Sdk->tqSdkPay("1", "1001", "o", "s", "d", [&](bool, const auto&) { answers.push_back("second"); });
    m_Sdk->tqPayCb(true, {});
    EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(SdkMgrTest, DeveloperLogIsOffUntilSwitchedOnAndColoursEachLine)
{
    Testing::LogCapture log;
    Platform::ScriptedRandom random;
    Platform::Random::Install(&random);
    // Nothing is scripted yet, as a line ignored while logging is off needs no colour.
    m_Sdk->PrintLog("ignored", false);
    EXPECT_EQ(m_Sdk->GetSdkLog(), "");

    m_Sdk->_isLog = true;
    // One number per printed line picks its colour: 0 gives aqua, 7 teal and 3 fuchsia.
    random.PushInt(0);
    random.PushInt(7);
    random.PushInt(3);
    m_Sdk->PrintLog("a", false);
    m_Sdk->PrintLog("b", false);
    EXPECT_EQ(m_Sdk->GetSdkLog(), "<color=aqua>Id:1. a</color>\n<color=teal>Id:2. b</color>\n");
    // Passing true drops the earlier text and restarts the ids, so "c" is Id:1 again.
    m_Sdk->PrintLog("c", true);
    EXPECT_EQ(m_Sdk->GetSdkLog(), "<color=fuchsia>Id:1. c</color>\n");
    // The scripted source is a local variable; left installed, its pointer would outlive it and
    // reach later tests.
    Platform::Random::Install(nullptr);
}

}  // namespace
}  // namespace Ostrand::Game
