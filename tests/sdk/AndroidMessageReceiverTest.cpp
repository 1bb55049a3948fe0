/*
 * Feeds JSON messages to the receiver and checks what reaches the facade: answered callbacks,
 * raised events, status ids and log lines. A message names a handler in "OpMethod" and passes
 * texts in "Param"; the receiver looks the name up in a table, and the handler acts on the facade
 * that the fixture created. Some effects show within the call and others only after Frame(), and
 * the tests check both sides of that boundary. A message that cannot be handled ends as a log line
 * and does not throw out of OnHandJson.
 */
#include "sdk/AndroidMessageReceiver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SdkFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Joins without quoting, so {"a","b"} gives "a,b" and an empty list gives "". The comma depends on
// the text so far and not on the index, so an empty item at the front leaves no trace.
std::string Join(const std::vector<std::string>& list)
{
    std::string text;
    for (const auto& item : list)
    {
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

class ReceiverTest : public Testing::SdkFixture
{
protected:
    void SetUp() override { CreateMockedSdk(); }

    // Every pending callback of the facade, each recording its answer.
    void ExpectAnswers()
    {
        m_Sdk->tqloginSuccessCb = [this](const auto& list) { m_Answers.push_back("login " + Join(list)); };
        m_Sdk->tqloginFailCb = [this](const auto& list) { m_Answers.push_back("loginFail " + Join(list)); };
        m_Sdk->tqlogoutCb = [this](bool ok)
        { m_Answers.push_back(std::string("logout ") + (ok ? "true" : "false")); };
        m_Sdk->tqPayCb = [this](bool ok, const auto& list)
        { m_Answers.push_back(std::string("pay ") + (ok ? "true " : "false ") + Join(list)); };
        m_Sdk->tqregCb = [this](bool ok, const std::string& region)
        { m_Answers.push_back(std::string("reg ") + (ok ? "true " : "false ") + region); };
    }

    // Members are initialised in declaration order, so the scene already exists when the next
    // initialiser creates the game object.
    Platform::Scene m_Scene;
    AndroidMessageReceiver& m_Receiver =
        Platform::GameObject::Create("SdkReceiver").AddComponent<AndroidMessageReceiver>();
    std::vector<std::string> m_Answers;
};

// The answer is the text recorded by ExpectAnswers: the callback's name, its flag if it has one,
// then the joined list.
struct AnswerCase
{
    const char* json;
    const char* answer;
};

class PendingAnswerTest : public ReceiverTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// All the callbacks are armed, so a message that reached the wrong one would show up as a
// different answer. The two identical messages may leave exactly one entry.
TEST_P(PendingAnswerTest, AnswersThePendingCallbackOnceAndClearsIt)
{
    ExpectAnswers();
    Testing::LogCapture log;
    m_Receiver.OnHandJson(GetParam().json);
    m_Receiver.OnHandJson(GetParam().json);  // nothing pending any more
    EXPECT_THAT(m_Answers, ElementsAre(GetParam().answer));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

// Param may be empty, null or absent: "onLogoutFailed" has none and "onRegFailed" has null, and
// both count as a list without texts. Joining such a list adds nothing, hence the trailing blank
// in "pay false ".
INSTANTIATE_TEST_SUITE_P(
    Table, PendingAnswerTest,
    ::testing::Values(AnswerCase{R"({"OpMethod":"onLoginSuccessful","Param":["auth-1","x"]})", "login auth-1,x"},
                      AnswerCase{R"({"OpMethod":"onLoginFailed","Param":["no network"]})", "loginFail no network"},
                      AnswerCase{R"({"OpMethod":"onLogoutSuccessful","Param":[]})", "logout true"},
                      AnswerCase{R"({"OpMethod":"onLogoutFailed"})", "logout false"},
                      AnswerCase{R"({"OpMethod":"onWebPaySuccessful","Param":["a","b"]})", "pay true a,b"},
                      AnswerCase{R"({"OpMethod":"onWebPayFailed","Param":[]})", "pay false "},
                      AnswerCase{R"({"OpMethod":"onRegSuccess","Param":["EU"]})", "reg true EU"},
                      AnswerCase{R"({"OpMethod":"onRegFailed","Param":null})", "reg false "}));

TEST_F(ReceiverTest, LoginSuccessKeepsThePublisherUserId)
{
    ExpectAnswers();
    m_Receiver.OnHandJson(R"({"OpMethod":"onLoginSuccessful","Param":["auth-1"]})");
    // The first text of Param is kept as the user id, besides being passed to the waiting
    // callback.
    EXPECT_EQ(m_Sdk->tqUId, "auth-1");
}

TEST_F(ReceiverTest, ShortParamListsFailAfterWhatAlreadyRan)
{
    ExpectAnswers();
    Testing::LogCapture log;
    // The waiting caller is answered before the missing user id is read.
    m_Receiver.OnHandJson(R"({"OpMethod":"onLoginSuccessful","Param":[]})");
    EXPECT_THAT(m_Answers, ElementsAre("login "));
    EXPECT_EQ(m_Sdk->tqUId, "");
    // The region is read first: the pending callback stays for a later answer.
    m_Receiver.OnHandJson(R"({"OpMethod":"onRegSuccess","Param":[]})");
    EXPECT_TRUE(m_Sdk->tqregCb);
    m_Receiver.OnHandJson(R"({"OpMethod":"onRegSuccess","Param":["US"]})");
    EXPECT_THAT(m_Answers, ElementsAre("login ", "reg true US"));
    // Three messages, two log lines: the one with "US" is complete and is answered without
    // logging.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0], ::testing::StartsWith("error: MethodInfo = onLoginSuccessful(A2UProto) | "));
    EXPECT_THAT(log.Lines()[1], ::testing::StartsWith("error: MethodInfo = onRegSuccess(A2UProto) | "));
}

// The ids in sdkErr are those tracked after one message; an empty list means that the message must
// track none.
struct StatusCase
{
    const char* op;
    std::vector<int> sdkErr;
    bool adReady;  // AdLoadSucceeded raised in the next frame
};

class StatusTest : public ReceiverTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(StatusTest, TracksBridgeStatusAndRaisesReadyOneFrameLater)
{
    int ready = 0;
    m_Sdk->AdLoadSucceeded.AddListener([&] { ++ready; });
    m_Receiver.OnHandJson(std::string(R"({"OpMethod":")") + GetParam().op + R"(","Param":[]})");
    // Ids are tracked within the call, while AdLoadSucceeded waits: ready is still 0 below and can
    // become 1 only through Frame().
    EXPECT_EQ(SdkErrIds(), GetParam().sdkErr);
    EXPECT_EQ(ready, 0);
    Frame();
    EXPECT_EQ(ready, GetParam().adReady ? 1 : 0);
}

// The id alone does not tell the cases apart: both "onAdLoaded" names track 1, but only the MaxAd
// one raises the event. The reverse also occurs, as "onAdStartLoad" raises it without tracking an
// id.
INSTANTIATE_TEST_SUITE_P(Table, StatusTest,
                         ::testing::Values(StatusCase{"onAdLoaded_MaxAd", {1}, true},
                                           StatusCase{"onAdLoaded_MaxRewardedAd", {1}, false},
                                           StatusCase{"onAdLoadFailed_MaxAd", {2}, false},
                                           StatusCase{"onAdLoadFailed_MaxRewardedAd", {2}, false},
                                           StatusCase{"onAdLoadSucceeded", {}, true},
                                           StatusCase{"onAdStartLoad", {}, true},
                                           StatusCase{"onQueryFail", {104}, false},
                                           StatusCase{"onQueryError", {105}, false},
                                           StatusCase{"onSetupSuccess", {101}, false}));

TEST_F(ReceiverTest, StorePurchaseAnswersRaiseTheIapEventAtOnce)
{
    std::vector<int> types;
    m_Sdk->IapCallBack.AddListener(
        [&](IapBuyType type, int code, const std::string& text)
        {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(text, "");
            types.push_back(static_cast<int>(type));
        });
    // These messages carry no Param at all and no Frame() follows, so the listener has to run
    // inside OnHandJson.
    for (const char* op : {"onConsumeFail", "onRepeatConsume", "onPurchaseCanceled", "onPurchaseError"})
    {
        m_Receiver.OnHandJson(std::string(R"({"OpMethod":")") + op + R"("})");
    }
    EXPECT_THAT(types, ElementsAre(6, 7, 2, 4));
}

TEST_F(ReceiverTest, RewardAndShowReachTheirListenersNextFrame)
{
    std::vector<std::string> seen;
    m_Sdk->AdRewarded.AddListener([&](const std::string& pos) { seen.push_back("reward [" + pos + "]"); });
    m_Sdk->AdShow.AddListener([&] { seen.push_back("show"); });
    m_Receiver.OnHandJson(R"({"OpMethod":"onRewarded","Param":[]})");
    m_Receiver.OnHandJson(R"({"OpMethod":"onAdShow","Param":[]})");
    EXPECT_THAT(seen, IsEmpty());
    Frame();
    // An empty Param reaches the listener as an empty position. Events that wait for the same
    // frame arrive in the order of their messages.
    EXPECT_THAT(seen, ElementsAre("reward []", "show"));
}

TEST_F(ReceiverTest, HostFlagsAndTheQueryEnd)
{
    int over = 0;
    m_Sdk->QueryOverAction = [&] { ++over; };
    m_Receiver.OnHandJson(R"({"OpMethod":"onCreate","Param":[]})");
    m_Receiver.OnHandJson(R"({"OpMethod":"onQueryPurchasesAsyncCallbackOver","Param":[]})");
    m_Receiver.OnHandJson(R"({"OpMethod":"onQueryPurchasesAsyncCallbackOver","Param":[]})");
    EXPECT_TRUE(m_Sdk->IsCreateSdk);
    EXPECT_EQ(over, 2);  // the action stays set
}

// Six failures arrive, and both kinds share one retry counter. The first four each call
// initBilling and raise the counter to 4; the fifth and sixth are still tracked as errors but
// start nothing. This bound keeps a store that never answers from being asked without end.
TEST_F(ReceiverTest, BillingSetupFailuresRetryAtMostFourTimes)
{
    EXPECT_CALL(*m_Mock, initBilling(_, _)).Times(4);
    m_Sdk->IsInitBili = true;
    for (int i = 0; i < 3; ++i)
    {
        m_Receiver.OnHandJson(R"({"OpMethod":"onSetupFail","Param":[]})");
        m_Receiver.OnHandJson(R"({"OpMethod":"onSetupError","Param":[]})");
    }
    EXPECT_FALSE(m_Sdk->IsInitBili);
    EXPECT_EQ(m_Receiver.Handlers()->RetryCount(), 4);
    EXPECT_THAT(SdkErrIds(), ElementsAre(102, 103, 102, 103, 102, 103));
    // The purchase path's own set-up does not count; a reset starts over.
    ::testing::Mock::VerifyAndClearExpectations(m_Mock);
    // The expectation of four calls is verified and removed first, so these two are counted on
    // their own. InitBilling reaches the mock and leaves the counter at 4; ReSetupPay(true) starts
    // from zero and makes one attempt, which gives two calls and a count of 1.
    EXPECT_CALL(*m_Mock, initBilling(_, _)).Times(2);
    m_Sdk->InitBilling();
    m_Receiver.Handlers()->ReSetupPay(true);
    EXPECT_EQ(m_Receiver.Handlers()->RetryCount(), 1);
}

TEST_F(ReceiverTest, CallbacksWithoutEffectAreAcceptedSilently)
{
    Testing::LogCapture log;
    EXPECT_CALL(*m_Mock, trackEvents(_, _)).Times(0);
    int handled = 0;
    for (const auto& handler : AndoridInterface2::Handlers())
    {
        // Names without an effect share one table entry, Ignore, so comparing the method pointer
        // finds them without a second list of names to maintain.
        if (handler.method == &AndoridInterface2::Ignore)
        {
            m_Receiver.OnHandJson(std::string(R"({"OpMethod":")") + handler.name + R"(","Param":["x"]})");
            ++handled;
        }
    }
    // Pins the size of that group: giving one of these names a real handler, or adding a name with
    // Ignore, changes the count and has to be reflected here.
    EXPECT_EQ(handled, 35);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ReceiverTest, ConsumeAndVerifyMessagesOnlyLog)
{
    Testing::LogCapture log;
    m_Receiver.OnHandJson(R"({"OpMethod":"onConsumeSuccess","Param":[]})");
    m_Receiver.OnHandJson(R"({"OpMethod":"onVerifyError","Param":[]})");
    EXPECT_THAT(log.Lines(), ElementsAre("info: 消耗成功", "warning: 验证错误"));
}

TEST_F(ReceiverTest, NamesOutsideTheTableAreRefused)
{
    Testing::LogCapture log;
    // Being a method is not enough to be called by a message: ReSetupPay, Ignore and OnHandJson
    // exist in the code but have no table entry under those names. Matching is case-sensitive, as
    // "onloginsuccessful" shows.
    for (const char* op : {"ReSetupPay", "Ignore", "OnHandJson", "Start", "onloginsuccessful", ""})
    {
        m_Receiver.OnHandJson(std::string(R"({"OpMethod":")") + op + R"(","Param":["true"]})");
    }
    EXPECT_THAT(log.Lines(), ElementsAre("error: Err : ReSetupPay Not Exist! ", "error: Err : Ignore Not Exist! ",
                                       "error: Err : OnHandJson Not Exist! ", "error: Err : Start Not Exist! ",
                                       "error: Err : onloginsuccessful Not Exist! ", "error: Err :  Not Exist! "));
    // ReSetupPay would have raised the count, so zero shows that it was refused and not run with
    // the "true" from Param.
    EXPECT_EQ(m_Receiver.Handlers()->RetryCount(), 0);
}

TEST_F(ReceiverTest, MalformedMessagesAreLoggedWithoutTheirContent)
{
    ExpectAnswers();
    // Each input breaks a different rule: empty text, no JSON, JSON cut off, an array at the top,
    // no OpMethod, an OpMethod that is a number, a Param that is no list, a list holding a number,
    // and a byte that is not valid UTF-8.
    const char* inputs[] = {
        "",
        "not json secret-auth",
        R"({"OpMethod":"onLoginSuccessful","Param":["secret-auth")",
        R"(["onLoginSuccessful"])",
        R"({"Param":["secret-auth"]})",
        R"({"OpMethod":7,"Param":[]})",
        R"({"OpMethod":"onLoginSuccessful","Param":"secret-auth"})",
        R"({"OpMethod":"onLoginSuccessful","Param":["a",1]})",
        "{\"OpMethod\":\"onLoginSuccessful\",\"Param\":[\"\xff\"]}",
    };
    Testing::LogCapture log;
    for (const char* input : inputs)
    {
        m_Receiver.OnHandJson(input);
    }
    // Nested 100000 levels deep. A parser that called itself once per level could exhaust the
    // stack here, but the message has to end as an ordinary error line.
    m_Receiver.OnHandJson(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_THAT(m_Answers, IsEmpty());
    ASSERT_EQ(log.Lines().size(), std::size(inputs) + 1);
    for (const auto& line : log.Lines())
    {
        // The method name stays empty even where OpMethod was readable, as with ["a",1]: a message
        // is accepted as a whole before its name is used for logging.
        EXPECT_THAT(line, ::testing::StartsWith("error: MethodInfo =  | "));
        EXPECT_THAT(line, Not(HasSubstr("secret-auth")));
    }
}

TEST(ReceiverWithoutFacade, FacadeCallbacksAreSkippedOrFailCleanly)
{
    // The engine takes the clock, so the clock is declared first and destroyed last.
    Platform::FakeClock clock;
    Platform::Engine engine{clock};
    Platform::Scene scene;
    auto& receiver = Platform::GameObject::Create("SdkReceiver").AddComponent<AndroidMessageReceiver>();
    Testing::LogCapture log;
    receiver.OnHandJson(R"({"OpMethod":"onLoginSuccessful","Param":["a"]})");
    receiver.OnHandJson(R"({"OpMethod":"onCreate"})");
    receiver.OnHandJson(R"({"OpMethod":"onConsumeFail"})");
    // Login and host creation pass silently without a facade. A failed consume has to raise an
    // event on it, so that message fails, and the error is caught and logged under the method's
    // name.
    EXPECT_THAT(log.Lines(), ElementsAre("error: MethodInfo = onConsumeFail(A2UProto) | SdkMgr does not exist"));
}

}  // namespace
}  // namespace Ostrand::Game
