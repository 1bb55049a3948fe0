/*
 * Checks the calls of NetMgr that span several frames: Login, RequestServerState and RequestUrl.
 * The fixture creates the manager through the engine's singletons and then alternates between
 * scripting replies, running frames and confirming the dialogs that FakePresenter recorded. A
 * login waits for the player after a failure, so a test has to call OnConfirm before it can expect
 * the task to finish. Time comes from a fake clock that moves just when Frames runs.
 */
#include <gtest/gtest.h>

#include "NetFakes.h"
#include "net/NetMgr.h"
#include "platform/Clock.h"
#include "platform/Engine.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;

// NetMgr as the game runs it: a service singleton of an engine ticked frame by frame.
class NetMgrLoginTest : public ::testing::Test
{
protected:
    NetMgrLoginTest()
    {
        // Guids and time come from the fixture, which makes both predictable. The stored
        // credential has a distinctive text so that a test can search the log for it.
        NetMgr::Setup setup{
            {"http://game.test/", 15.0, "2.1.0"},
            {&m_Transport, &m_Presenter, [this] { return NextGuid(); }, [this] { return m_Clock.Realtime(); },
             [] { return std::string("device-1"); }, [] { return std::string("stored-cred"); }}};
        m_Mgr = m_Engine.Singletons().CreateSingleton<NetMgr>(0, setup);
    }

    std::string NextGuid()
    {
        // A guid in this form has 36 characters, and the 37th is for the terminating zero. The
        // first call yields one ending in 000000000001.
        char text[37];
        std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", ++m_Guids);
        return text;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // The clock moves before the tick, so code run by the tick sees the time of the new
            // frame.
            m_Clock.Advance(1.0 / 60);
            m_Engine.Tick(1.0 / 60);
        }
    }

    template <class T>
    T Finish(Platform::Task<T>& task, int maxFrames = 50)
    {
        // Stops as soon as the task is done. The default of 50 frames is about 0.83 seconds, far
        // below the 15.0 second request timeout, so no exchange times out in here.
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i)
        {
            Frames(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    static ProtoBuf::S2CLogin LoginReply(const std::string& token)
    {
        ProtoBuf::S2CLogin login;
        login.mutable_logindata()->set_token(token);
        // The credential is derived from the token, so "tok" gives "cred-tok" and a test can tell
        // the two apart in the log.
        login.mutable_logindata()->set_auth("cred-" + token);
        login.mutable_logindata()->set_uid(7);
        return login;
    }

    std::vector<std::string> SentGuids() const
    {
        // Lists one guid per post, in sending order. Retries within one request would repeat a
        // guid; a new request shows up as a different one.
        std::vector<std::string> out;
        for (const auto& post : m_Transport.Posts)
        {
            ProtoBuf::C2SPacket packet;
            packet.ParseFromString(post.Body);
            out.push_back(packet.guid());
        }
        return out;
    }

    LogCapture m_Logs;
    Platform::FakeClock m_Clock;
    Platform::Engine m_Engine{m_Clock};
    FakeTransport m_Transport;
    FakePresenter m_Presenter;
    int m_Guids = 0;
    NetMgr* m_Mgr = nullptr;
};

TEST_F(NetMgrLoginTest, UnreachableServerShowsOneDialogThenEndsWithNone)
{
    // One request uses up the three failures as its three attempts, and the player is asked once,
    // after the last of them.
    m_Transport.Script = {Failure(), Failure(), Failure()};
    auto login = m_Mgr->Login(true, 0, false);
    Frames(10);
    EXPECT_EQ(m_Transport.Posts.size(), 3u);
    ASSERT_EQ(m_Presenter.Tips.size(), 1u);
    EXPECT_EQ(m_Presenter.Tips[0].TitleId, 20101);
    EXPECT_EQ(m_Presenter.Tips[0].TipsId, 20102);
    EXPECT_TRUE(m_Presenter.Tips[0].MaskIsConfirm);
    EXPECT_FALSE(m_Presenter.Tips[0].ShowClose);
    EXPECT_FALSE(login.IsDone());  // waits for the player
    // With the last argument false, confirming ends the login with a null reply. The post count
    // staying at 3 shows that nothing was sent again.
    m_Presenter.Tips[0].OnConfirm();
    EXPECT_EQ(Finish(login), nullptr);
    EXPECT_EQ(m_Transport.Posts.size(), 3u);
}

TEST_F(NetMgrLoginTest, UntilSuccessRetriesAfterEachConfirmedDialogWithANewRequest)
{
    ProtoBuf::S2CLogin dummy;
    // A server error is an answer, so it is not retried within the request. One scripted reply is
    // therefore enough for each round.
    m_Transport.Script = {Reply(10101, dummy, ProtoBuf::ErrorCode_Server_Error)};
    auto login = m_Mgr->Login(true, 0, true);
    Frames(3);
    ASSERT_EQ(m_Presenter.Tips.size(), 1u);
    // The next reply must be scripted before the dialog is confirmed, because a post that finds
    // Script empty stays pending.
    m_Transport.Script = {Reply(10101, dummy, ProtoBuf::ErrorCode_Server_Error)};
    m_Presenter.Tips[0].OnConfirm();
    Frames(3);
    ASSERT_EQ(m_Presenter.Tips.size(), 2u);
    m_Transport.Script = {Reply(10101, LoginReply("tok"))};
    m_Presenter.Tips[1].OnConfirm();
    const auto reply = Finish(login);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->logindata().token(), "tok");
    const auto sent = SentGuids();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0], sent[1]);
    EXPECT_NE(sent[1], sent[2]);
    // The login line renders neither the token nor the credential.
    EXPECT_TRUE(m_Logs.Contains("Request Back: Msg:10101"));
    // The closing quote keeps this from matching ordinary words such as "token", while still
    // finding the value printed in quotes.
    EXPECT_FALSE(m_Logs.Contains("tok\""));
    EXPECT_FALSE(m_Logs.Contains("cred-tok"));
    EXPECT_FALSE(m_Logs.Contains("stored-cred"));
}

TEST_F(NetMgrLoginTest, LoginReplyWithoutLoginDataIsAFailure)
{
    struct Case
    {
        const char* name;
        NetExchangeResult reply;
    };
    // Both replies arrive with ErrorCode_None and parse. The second has login data with a
    // credential and a uid, so the empty token alone makes it a failure.
    ProtoBuf::S2CLogin noData;
    ProtoBuf::S2CLogin noToken = LoginReply("");
    const Case cases[] = {
        {"no login data", Reply(10101, noData)},
        {"no token", Reply(10101, noToken)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Presenter.Tips.clear();
        m_Transport.Script = {c.reply};
        auto login = m_Mgr->Login(true, 0, false);
        Frames(3);
        ASSERT_EQ(m_Presenter.Tips.size(), 1u);
        EXPECT_EQ(m_Presenter.Tips[0].TitleId, 20101);
        m_Presenter.Tips[0].OnConfirm();
        EXPECT_EQ(Finish(login), nullptr);
        // The log is not cleared between the cases, so the count adds up: 1 after the first case
        // and 2 after the second. Comparing the name pointers picks out the first case.
        EXPECT_EQ(m_Logs.Count(LogType::Warning, "carries no login data"), c.name == cases[0].name ? 1 : 2);
    }
}

TEST_F(NetMgrLoginTest, ALoginTheServerRefusesFailsAtOnceWithoutTheNetworkDialogOrARetry)
{
    m_Transport.Script = {Reply(10101, ProtoBuf::S2CLogin(), ProtoBuf::ErrorCode_Param_Error)};
    auto login = m_Mgr->Login(true, 0, true);
    // Finish is not used here because it calls Result() itself, and that call throws for a refused
    // login.
    for (int i = 0; i < 10 && !login.IsDone(); ++i)
    {
        Frames(1);
    }
    ASSERT_TRUE(login.IsDone());
    EXPECT_THROW(login.Result(), LoginRefusedError);
    EXPECT_TRUE(m_Presenter.Tips.empty());
    // The last argument of Login asks for retries until success, yet a refusal ends it after a
    // single post.
    EXPECT_EQ(m_Transport.Posts.size(), 1u);
}

TEST_F(NetMgrLoginTest, RefusedTokenOnLoginShowsBothDialogs)
{
    m_Transport.Script = {Reply(10101, ProtoBuf::S2CLogin(), ProtoBuf::ErrorCode_Token_Error)};
    auto login = m_Mgr->Login(true, 0, false);
    Frames(3);
    // The refused token raises its own dialog first, then the failed login adds the network one.
    // The login waits for the second, so that is the one to confirm.
    ASSERT_EQ(m_Presenter.Tips.size(), 2u);
    EXPECT_EQ(m_Presenter.Tips[0].TitleId, 594033);
    EXPECT_EQ(m_Presenter.Tips[1].TitleId, 20101);
    m_Presenter.Tips[1].OnConfirm();
    EXPECT_EQ(Finish(login), nullptr);
}

TEST_F(NetMgrLoginTest, ServerStateIsNoneUnlessTheServerAnswered)
{
    ProtoBuf::S2CServerState notOpen;
    notOpen.set_state(ProtoBuf::ServerState_NotOpen);
    notOpen.add_params("1800000000");
    struct Case
    {
        NetExchangeResult reply;
        bool hasState;
    };
    // Both replies carry the same state data. The error code alone makes the second result null.
    const Case cases[] = {
        {Reply(10001, notOpen), true},
        {Reply(10001, notOpen, ProtoBuf::ErrorCode_Server_Error), false},
    };
    for (const Case& c : cases)
    {
        m_Transport.Script = {c.reply};
        auto task = m_Mgr->RequestServerState();
        const auto state = Finish(task);
        EXPECT_EQ(state != nullptr, c.hasState);
        if (state)
        {
            EXPECT_EQ(state->params(0), "1800000000");
        }
    }
    // The request is nested: the envelope has to be parsed first, and its data then holds the
    // serialized C2SServerState.
    ProtoBuf::C2SPacket packet;
    ASSERT_TRUE(packet.ParseFromString(m_Transport.Posts.back().Body));
    ProtoBuf::C2SServerState request;
    ASSERT_TRUE(request.ParseFromString(packet.data()));
    EXPECT_EQ(request.version(), "2.1.0");
}

TEST_F(NetMgrLoginTest, RequestUrlPassesOnCodeAndBodyWhateverTheOutcome)
{
    struct Case
    {
        NetExchangeResult result;
        std::int64_t code;
        std::string body;
    };
    const Case cases[] = {
        {{true, 200, std::string(R"({"data":{"city":"X"}})"), ""}, 200, R"({"data":{"city":"X"}})"},
        {{false, 500, std::string("oops"), "HTTP 500"}, 500, "oops"},
        {Failure(), 0, ""},
    };
    for (const Case& c : cases)
    {
        // Starts at -1 because a failed connection reports 0, so the test can tell a callback that
        // has not run from one that reports failure.
        std::int64_t code = -1;
        std::string body;
        m_Engine.Routines().Start(m_Mgr->RequestUrl("http://region.test/ip",
                                                    [&](std::int64_t k, std::string b)
                                                    {
                                                        code = k;
                                                        body = std::move(b);
                                                    }));
        Frames(2);
        EXPECT_EQ(code, -1);
        // The result is stored before Done is set, and the routine delivers it in the following
        // frames. A missing body reaches the callback as an empty string.
        m_Transport.GetStates.back()->Result = c.result;
        m_Transport.GetStates.back()->Done = true;
        Frames(2);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(body, c.body);
    }
    EXPECT_EQ(m_Transport.Gets.back(), "http://region.test/ip");
}

}  // namespace
}  // namespace Ostrand::Game
