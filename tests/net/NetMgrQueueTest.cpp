/*
 * Checks the request queue of NetMgr by calling OnUpdate by hand, with no engine and with a time
 * that moves just when a test changes m_Now. A request goes from Request into the queue, is posted
 * by an update, and ends with a pair of error code and reply. The tests pin down how many updates
 * and posts this takes, which failures are retried, and how the token and the on/off switch hold
 * requests back. Tests that leave Script empty finish the exchange themselves with CompleteLast,
 * to look at the states in between.
 */
#include <gtest/gtest.h>

#include "NetFakes.h"
#include "net/NetMgr.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;

class NetMgrQueueTest : public ::testing::Test
{
protected:
    // The callbacks read m_Now and m_StoredAuth when they are called, so a test can change either
    // after the manager is built.
    NetMgrQueueTest()
        : m_Mgr({"http://game.test/", 15.0, "1.0.0"},
                {&m_Transport, &m_Presenter, [this] { return NextGuid(); }, [this] { return m_Now; },
                 [] { return std::string("device-1"); }, [this] { return m_StoredAuth; }})
    {
        // No engine runs here, so the fixture makes the creation call itself. It has to come
        // before the tests look up reply types.
        m_Mgr.OnCreate();
    }

    std::string NextGuid()
    {
        char text[37];
        std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", ++m_Guids);
        return text;
    }

    template <class T>
    int RunUntilFinished(const std::shared_ptr<NetRequestOperation<T>>& op, int maxFrames = 20)
    {
        // Returns the number of the update that finished the operation, counted from 1, or -1 if
        // it is still running after maxFrames. A request answered in the update that posts it
        // gives 1.
        for (int frame = 1; frame <= maxFrames; ++frame)
        {
            m_Mgr.OnUpdate();
            if (op->IsFinished())
            {
                return frame;
            }
        }
        return -1;
    }

    // A server state request needs no token, which makes it the simplest one for testing the
    // queue. It is message 10000, and its reply is 10001.
    std::shared_ptr<NetRequestOperation<ProtoBuf::S2CServerState>> RequestState()
    {
        ProtoBuf::C2SServerState state;
        state.set_version("1.0.0");
        return m_Mgr.Request<ProtoBuf::S2CServerState>(ProtoBuf::Msg_C2S_ServerState, state);
    }

    static ProtoBuf::S2CServerState Opening()
    {
        ProtoBuf::S2CServerState state;
        state.set_state(ProtoBuf::ServerState_Opening);
        return state;
    }

    // Declared first, so it already collects when the manager is created and logs its address.
    LogCapture m_Logs;
    FakeTransport m_Transport;
    FakePresenter m_Presenter;
    double m_Now = 100.0;
    int m_Guids = 0;
    std::string m_StoredAuth;
    // Declared last, so the transport, the presenter and the values its callbacks read exist
    // before it and outlive it.
    NetMgr m_Mgr;
};

TEST_F(NetMgrQueueTest, ExchangeOutcomes)
{
    struct Case
    {
        const char* name;
        std::vector<NetExchangeResult> attempts;
        ProtoBuf::ErrorCode code;
        bool hasReply;
        // Scripted attempts finish in the update that posts them, so three failures take 3
        // updates. A reply that cannot be used takes 2 updates although it is posted once.
        int frames;  // pumps until the awaiting caller resumes
        // The text expected right after the guid in the log line. When empty, it stands for a
        // warning of whatever content.
        const char* warning;
        int warnings;
        int errors;
    };
    // The cases separate two kinds of failure. Transport errors and empty bodies are tried up to
    // three times, while an error code from the server, a broken envelope or a reply with the
    // wrong message id ends the request after one post.
    const Case cases[] = {
        {"success", {Reply(10001, Opening())}, ProtoBuf::ErrorCode_None, true, 1, "", 0, 0},
        {"three transport failures",
         {Failure(), Failure(), Failure()},
         ProtoBuf::ErrorCode_RequestError,
         false,
         3,
         "Error: Couldn't connect to server",
         3,
         0},
        {"HTTP 500 twice, then a reply",
         {Failure("HTTP 500", 500), Failure("HTTP 500", 500), Reply(10001, Opening())},
         ProtoBuf::ErrorCode_None,
         true,
         3,
         "Error: HTTP 500",
         2,
         0},
        {"empty body is no reply",
         {RawBody(""), RawBody(""), RawBody("")},
         ProtoBuf::ErrorCode_RequestError,
         false,
         3,
         "Error: The reply has no body",
         3,
         0},
        {"server error code is not retried",
         {Reply(10001, Opening(), ProtoBuf::ErrorCode_CodeRewards_Used_Error)},
         ProtoBuf::ErrorCode_CodeRewards_Used_Error,
         false,
         1,
         "ErrorCode: CodeRewardsUsedError",
         1,
         0},
        {"unlisted error code",
         {Reply(10001, Opening(), static_cast<ProtoBuf::ErrorCode>(999))},
         static_cast<ProtoBuf::ErrorCode>(999),
         false,
         1,
         "ErrorCode: 999",
         1,
         0},
        {"envelope does not parse",
         {RawBody("\xff\xff")},
         ProtoBuf::ErrorCode_RequestError,
         false,
         2,
         "",
         0,
         1},
        {"zero bytes of reply data",
         {Reply(10001, ProtoBuf::S2CServerState())},
         ProtoBuf::ErrorCode_None,
         true,
         1,
         "",
         0,
         0},
        {"reply to another request",
         {Reply(10101, Opening())},
         ProtoBuf::ErrorCode_RequestError,
         false,
         2,
         "",
         0,
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Transport.Posts.clear();
        // Posts and log lines are cleared so that the counts below belong to this case alone.
        m_Logs.Lines.clear();
        m_Transport.Script.assign(c.attempts.begin(), c.attempts.end());
        auto op = RequestState();
        const int frames = RunUntilFinished(op);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(op->Result().first, c.code);
        EXPECT_EQ(op->Result().second != nullptr, c.hasReply);
        // Checks both directions: the scripted attempts were used up, and nothing was posted
        // beyond them.
        ASSERT_EQ(m_Transport.Posts.size(), c.attempts.size());
        for (const auto& post : m_Transport.Posts)
        {
            // A retry sends the same bytes again, including the guid, so attempts of one request
            // can be recognised as such.
            EXPECT_EQ(post.Body, m_Transport.Posts.front().Body);
            EXPECT_EQ(post.Url, "http://game.test/");
        }
        // With an empty warning text this still looks for the message id and guid, so a count of 0
        // means that the request logged no warning at all.
        EXPECT_EQ(m_Logs.Count(LogType::Warning, "Msg:10000 Guid:" + op->Guid() + " " + c.warning),
                  c.warnings);
        EXPECT_EQ(m_Logs.Count(LogType::Error, "Msg:10000"), c.errors);
        EXPECT_EQ(m_Mgr.QueuedCount(), 0u);
        // Progress ends at 1 for failed requests too, so it says that the operation is over and
        // not that it worked.
        EXPECT_EQ(op->Progress(), 1.0f);
    }
}

TEST_F(NetMgrQueueTest, UnparsableReplyDataOfTheAwaitedClassIsAFailure)
{
    m_Transport.Script.push_back(Reply(10001, ProtoBuf::S2CServerState()));
    ProtoBuf::S2CPacket packet;
    packet.set_msgid(10001);
    // The data announces five bytes and holds one, so it fails to parse while the envelope around
    // it is fine.
    packet.set_data("\x12\x05\xff");  // Params: a length past the end
    // Just the body is swapped; the exchange still counts as a success with status 200. The
    // failure thus comes from reading the data, and one post shows that this is not retried.
    m_Transport.Script.front().Body = packet.SerializeAsString();
    auto op = RequestState();
    EXPECT_EQ(RunUntilFinished(op), 2);
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_RequestError);
    EXPECT_EQ(m_Transport.Posts.size(), 1u);
    EXPECT_EQ(m_Logs.Count(LogType::Error, "Msg:10000"), 1);
}

TEST_F(NetMgrQueueTest, StalledExchangeTimesOutAndIsRetried)
{
    // Script is empty, so the exchanges never complete and the timeout alone can end an attempt.
    auto op = RequestState();
    for (int attempt = 1; attempt <= 3; ++attempt)
    {
        m_Mgr.OnUpdate();
        ASSERT_EQ(m_Transport.Posts.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(m_Transport.Posts.back().Timeout, 15.0);
        // The first attempt is posted at 100.0. At 114.9 it is still waiting, and at 115.0 the
        // limit of 15.0 is reached. The next attempt is posted by a later update and gets a full
        // 15.0 seconds of its own.
        m_Now += 14.9;
        m_Mgr.OnUpdate();
        EXPECT_EQ(op->Step(), NetRequestOperationBase::ESteps::Waiting);
        m_Now += 0.1;
        m_Mgr.OnUpdate();
        // The operation lets go of the exchange when it times out, so a late answer cannot reach
        // it.
        EXPECT_TRUE(m_Transport.Posts.back().State->Abandoned);
    }
    // The update that sees the third timeout also finishes the operation; there is no fourth post.
    EXPECT_TRUE(op->IsFinished());
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_RequestError);
    EXPECT_EQ(m_Logs.Count(LogType::Warning, "timed out"), 3);
}

TEST_F(NetMgrQueueTest, UploadAwaitingItsRequestClassGetsNoneWithoutReply)
{
    // Without a token the upload would be refused before it reached the queue.
    m_Mgr.SetToken("tok");
    m_Transport.Script.push_back(Reply(10201, ProtoBuf::S2CUploadData()));
    // The operation awaits the request's own class, which the S2CUploadData reply cannot fill. The
    // result is ErrorCode_None with a null reply, so callers must test the pointer even when the
    // code reports success.
    auto op = m_Mgr.Request<ProtoBuf::C2SUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_EQ(RunUntilFinished(op), 1);
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_None);
    EXPECT_EQ(op->Result().second, nullptr);
    EXPECT_TRUE(m_Logs.Contains("Request Back: Msg:10201"));
}

TEST_F(NetMgrQueueTest, TokenGate)
{
    // No token has been set, so Request returns an operation that has already failed and is not
    // queued.
    auto refused =
        m_Mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_TRUE(refused->IsFinished());
    EXPECT_EQ(refused->Status(), EOperationStatus::Failed);
    EXPECT_EQ(refused->Result().first, ProtoBuf::ErrorCode_Token_Error);
    bool called = false;
    // The operation is already finished, so the callback runs during this call and needs no
    // update.
    refused->OnFinished([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(m_Mgr.QueuedCount(), 0u);
    EXPECT_TRUE(m_Logs.Lines.size() == 1);  // only the address line of creation
    EXPECT_TRUE(m_Presenter.Tips.empty());

    // Server state and login go out with an empty token field.
    auto state = RequestState();
    auto login = m_Mgr.RequestLogin(true, 0);
    EXPECT_EQ(m_Mgr.QueuedCount(), 2u);
    // The first update posts the server state request, the second takes its reply, and the third
    // posts the login. The login gets no reply here, as the test needs just its body.
    m_Mgr.OnUpdate();
    m_Transport.CompleteLast(Reply(10001, Opening()));
    m_Mgr.OnUpdate();
    m_Mgr.OnUpdate();
    ASSERT_EQ(m_Transport.Posts.size(), 2u);
    for (const auto& post : m_Transport.Posts)
    {
        ProtoBuf::C2SPacket sent;
        ASSERT_TRUE(sent.ParseFromString(post.Body));
        EXPECT_EQ(sent.token(), "");
        EXPECT_EQ(sent.guid().size(), 36u);
    }
}

TEST_F(NetMgrQueueTest, LoginRequestCarriesDeviceVersionAndStoredCredential)
{
    struct Case
    {
        bool defaultAuth;
        std::string stored;
        std::string sentAuth;
    };
    // The stored credential is sent when the first argument of RequestLogin is true; with false
    // the field stays empty even though a credential exists.
    for (const Case& c : {Case{true, "", ""}, Case{true, "cred", "cred"}, Case{false, "cred", ""}})
    {
        m_StoredAuth = c.stored;
        m_Transport.Posts.clear();
        // The returned operation is dropped at once. The queue keeps the request alive until it is
        // finished.
        m_Mgr.RequestLogin(c.defaultAuth, 7);
        m_Mgr.OnUpdate();
        ProtoBuf::C2SPacket sent;
        ASSERT_TRUE(sent.ParseFromString(m_Transport.Posts.back().Body));
        EXPECT_EQ(sent.msgid(), 10100);
        ProtoBuf::C2SLogin login;
        ASSERT_TRUE(login.ParseFromString(sent.data()));
        EXPECT_EQ(login.deviceuid(), "device-1");
        EXPECT_EQ(login.version(), "1.0.0");
        EXPECT_EQ(login.auth(), c.sentAuth);
        EXPECT_EQ(login.serverid(), 7);
        EXPECT_EQ(login.platform(), ProtoBuf::PlatformType_None);
        // Uses up the three attempts, the first by hand and two from Script. Otherwise this login
        // would stay at the front of the queue and the next case would examine its body.
        m_Transport.CompleteLast(Failure());
        m_Mgr.OnUpdate();
        m_Transport.Script = {Failure(), Failure()};
        m_Mgr.OnUpdate();
        m_Mgr.OnUpdate();
        EXPECT_EQ(m_Mgr.QueuedCount(), 0u);
    }
    // Holds for the failure warnings as well, since every login in the loop was made to fail.
    EXPECT_FALSE(m_Logs.Contains("cred"));
}

TEST_F(NetMgrQueueTest, RequestsGoOutOneAtATimeInOrder)
{
    auto first = RequestState();
    auto second = RequestState();
    m_Mgr.OnUpdate();
    ASSERT_EQ(m_Transport.Posts.size(), 1u);
    m_Mgr.OnUpdate();
    EXPECT_EQ(m_Transport.Posts.size(), 1u);  // the first is still in flight
    m_Transport.CompleteLast(Failure());
    m_Mgr.OnUpdate();  // failed attempt, reset for a retry
    m_Mgr.OnUpdate();  // retry of the first
    // The retry goes out before the second request, so a failing request keeps its place at the
    // front.
    ASSERT_EQ(m_Transport.Posts.size(), 2u);
    EXPECT_EQ(m_Transport.Posts[1].Body, m_Transport.Posts[0].Body);
    m_Transport.CompleteLast(Reply(10001, Opening()));
    // This update takes the reply but does not start the second request; the next one does.
    m_Mgr.OnUpdate();
    EXPECT_TRUE(first->IsFinished());
    EXPECT_FALSE(second->IsFinished());
    m_Mgr.OnUpdate();
    ASSERT_EQ(m_Transport.Posts.size(), 3u);
    ProtoBuf::C2SPacket a, b;
    ASSERT_TRUE(a.ParseFromString(m_Transport.Posts[0].Body));
    // The third post is the second request, because the first two are attempts of the same one.
    ASSERT_TRUE(b.ParseFromString(m_Transport.Posts[2].Body));
    EXPECT_EQ(a.guid(), first->Guid());
    EXPECT_EQ(b.guid(), second->Guid());
    EXPECT_NE(a.guid(), b.guid());
}

TEST_F(NetMgrQueueTest, SwitchedOffPumpLetsTheRequestInFlightComplete)
{
    auto first = RequestState();
    auto second = RequestState();
    m_Mgr.OnUpdate();
    // Switching off holds back new posts only. The exchange already in flight is still watched, so
    // its outcome is not lost.
    m_Mgr.Swtich(false);
    m_Transport.CompleteLast(Failure());
    m_Mgr.OnUpdate();  // the failure is seen; the retry waits
    for (int i = 0; i < 5; ++i)
    {
        m_Mgr.OnUpdate();
    }
    EXPECT_EQ(m_Transport.Posts.size(), 1u);
    // Setting the field has the same effect as Swtich(true), which the end of this test uses.
    m_Mgr.enable = true;
    m_Mgr.OnUpdate();
    ASSERT_EQ(m_Transport.Posts.size(), 2u);
    m_Mgr.Swtich(false);
    // This time the reply is a success, so the first request finishes while the pump is off and
    // the second stays queued.
    m_Transport.CompleteLast(Reply(10001, Opening()));
    m_Mgr.OnUpdate();
    EXPECT_TRUE(first->IsFinished());
    m_Mgr.OnUpdate();
    EXPECT_EQ(m_Transport.Posts.size(), 2u);
    EXPECT_FALSE(second->IsFinished());
    m_Mgr.Swtich(true);
    m_Mgr.OnUpdate();
    EXPECT_EQ(m_Transport.Posts.size(), 3u);
}

TEST_F(NetMgrQueueTest, RefusedTokenEmptiesItPausesTheBattleAndOffersOnlyQuitting)
{
    m_Mgr.SetToken("old-token");
    auto first =
        m_Mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    // Queued before the refusal, so it passes the token check that turns away the later request
    // below.
    auto queued = m_Mgr.Request<ProtoBuf::S2CPropsCostUpdate>(ProtoBuf::Msg_C2S_PropsCostUpdate,
                                                              ProtoBuf::C2SPropsCostUpdate());
    m_Transport.Script.push_back(Reply(10201, ProtoBuf::S2CUploadData(), ProtoBuf::ErrorCode_Token_Error));
    EXPECT_EQ(RunUntilFinished(first), 1);
    EXPECT_EQ(first->Result().first, ProtoBuf::ErrorCode_Token_Error);
    // A refused token is an answer from the server and is not retried.
    EXPECT_EQ(m_Transport.Posts.size(), 1u);
    EXPECT_EQ(m_Mgr.Token(), "");
    // Comparing the whole list shows that the battle was stopped by one call and not started
    // again.
    EXPECT_EQ(m_Presenter.BattleRunning, std::vector<bool>{false});
    ASSERT_EQ(m_Presenter.Tips.size(), 1u);
    EXPECT_EQ(m_Presenter.Tips[0].TitleId, 594033);
    EXPECT_EQ(m_Presenter.Tips[0].TipsId, 594034);
    EXPECT_TRUE(m_Presenter.Tips[0].MaskIsConfirm);
    EXPECT_FALSE(m_Presenter.Tips[0].ShowClose);
    m_Presenter.Tips[0].OnConfirm();
    EXPECT_EQ(m_Presenter.Quits, 1);

    // The request queued behind it still carries the old token; later ones are refused silently.
    m_Mgr.OnUpdate();
    // The manager's token is already empty here, yet the body still has the old one, so the token
    // is fixed when the request is made and not when it is posted.
    ProtoBuf::C2SPacket sent;
    ASSERT_TRUE(sent.ParseFromString(m_Transport.Posts.back().Body));
    EXPECT_EQ(sent.token(), "old-token");
    auto later =
        m_Mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_TRUE(later->IsFinished());
    EXPECT_EQ(later->Result().first, ProtoBuf::ErrorCode_Token_Error);
    // The refusal of the later request adds no second dialog.
    EXPECT_EQ(m_Presenter.Tips.size(), 1u);
    EXPECT_FALSE(m_Logs.Contains("old-token"));
}

TEST_F(NetMgrQueueTest, WaitForAsyncCompleteFailsAnOperationThatStaysPending)
{
    auto op = RequestState();
    m_Mgr.OnUpdate();
    NetRequestOperationBase::Context context{&m_Transport, 15.0, [this] { return m_Now; }};
    // The exchange stays pending and m_Now stands still, so the timeout cannot end this wait. The
    // call has to give up by itself and leave the operation failed instead of looping forever.
    op->WaitForAsyncComplete(context);
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
}

TEST_F(NetMgrQueueTest, CreationLogsTheAddressAndRegistersTheReplyTypes)
{
    EXPECT_EQ(m_Logs.Count(LogType::Warning, "<color=orange>Net ServiceAddress: http://game.test/</color>"),
              1);
    // Each generated protobuf class has one descriptor, so comparing pointers is enough. An id
    // that is not registered yields null.
    EXPECT_EQ(m_Mgr.GetServerToClientPacketType(10101), ProtoBuf::S2CLogin::descriptor());
    EXPECT_EQ(m_Mgr.GetServerToClientPacketType(0), nullptr);
}

}  // namespace
}  // namespace Ostrand::Game
