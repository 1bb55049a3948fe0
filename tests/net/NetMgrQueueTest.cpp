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
    NetMgrQueueTest()
        : mgr({"http://game.test/", 15.0, "1.0.0"},
              {&transport, &presenter, [this] { return NextGuid(); }, [this] { return now; },
               [] { return std::string("device-1"); }, [this] { return storedAuth; }})
    {
        mgr.OnCreate();
    }

    std::string NextGuid()
    {
        char text[37];
        std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", ++guids);
        return text;
    }

    template <class T>
    int RunUntilFinished(const std::shared_ptr<NetRequestOperation<T>>& op, int maxFrames = 20)
    {
        for (int frame = 1; frame <= maxFrames; ++frame)
        {
            mgr.OnUpdate();
            if (op->IsFinished())
            {
                return frame;
            }
        }
        return -1;
    }

    std::shared_ptr<NetRequestOperation<ProtoBuf::S2CServerState>> RequestState()
    {
        ProtoBuf::C2SServerState state;
        state.set_version("1.0.0");
        return mgr.Request<ProtoBuf::S2CServerState>(ProtoBuf::Msg_C2S_ServerState, state);
    }

    static ProtoBuf::S2CServerState Opening()
    {
        ProtoBuf::S2CServerState state;
        state.set_state(ProtoBuf::ServerState_Opening);
        return state;
    }

    LogCapture logs;
    FakeTransport transport;
    FakePresenter presenter;
    double now = 100.0;
    int guids = 0;
    std::string storedAuth;
    NetMgr mgr;
};

TEST_F(NetMgrQueueTest, ExchangeOutcomes)
{
    struct Case
    {
        const char* name;
        std::vector<NetExchangeResult> attempts;
        ProtoBuf::ErrorCode code;
        bool hasReply;
        int frames;  // pumps until the awaiting caller resumes
        const char* warning;
        int warnings;
        int errors;
    };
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
        transport.Posts.clear();
        logs.Lines.clear();
        transport.Script.assign(c.attempts.begin(), c.attempts.end());
        auto op = RequestState();
        const int frames = RunUntilFinished(op);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(op->Result().first, c.code);
        EXPECT_EQ(op->Result().second != nullptr, c.hasReply);
        ASSERT_EQ(transport.Posts.size(), c.attempts.size());
        for (const auto& post : transport.Posts)
        {
            EXPECT_EQ(post.Body, transport.Posts.front().Body);
            EXPECT_EQ(post.Url, "http://game.test/");
        }
        EXPECT_EQ(logs.Count(LogType::Warning, "Msg:10000 Guid:" + op->Guid() + " " + c.warning), c.warnings);
        EXPECT_EQ(logs.Count(LogType::Error, "Msg:10000"), c.errors);
        EXPECT_EQ(mgr.QueuedCount(), 0u);
        EXPECT_EQ(op->Progress(), 1.0f);
    }
}

TEST_F(NetMgrQueueTest, UnparsableReplyDataOfTheAwaitedClassIsAFailure)
{
    transport.Script.push_back(Reply(10001, ProtoBuf::S2CServerState()));
    ProtoBuf::S2CPacket packet;
    packet.set_msgid(10001);
    packet.set_data("\x12\x05\xff");  // Params: a length past the end
    transport.Script.front().Body = packet.SerializeAsString();
    auto op = RequestState();
    EXPECT_EQ(RunUntilFinished(op), 2);
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_RequestError);
    EXPECT_EQ(transport.Posts.size(), 1u);
    EXPECT_EQ(logs.Count(LogType::Error, "Msg:10000"), 1);
}

TEST_F(NetMgrQueueTest, StalledExchangeTimesOutAndIsRetried)
{
    auto op = RequestState();
    for (int attempt = 1; attempt <= 3; ++attempt)
    {
        mgr.OnUpdate();
        ASSERT_EQ(transport.Posts.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(transport.Posts.back().Timeout, 15.0);
        now += 14.9;
        mgr.OnUpdate();
        EXPECT_EQ(op->Step(), NetRequestOperationBase::ESteps::Waiting);
        now += 0.1;
        mgr.OnUpdate();
        EXPECT_TRUE(transport.Posts.back().State->Abandoned);
    }
    EXPECT_TRUE(op->IsFinished());
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_RequestError);
    EXPECT_EQ(logs.Count(LogType::Warning, "timed out"), 3);
}

TEST_F(NetMgrQueueTest, UploadAwaitingItsRequestClassGetsNoneWithoutReply)
{
    mgr.SetToken("tok");
    transport.Script.push_back(Reply(10201, ProtoBuf::S2CUploadData()));
    auto op = mgr.Request<ProtoBuf::C2SUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_EQ(RunUntilFinished(op), 1);
    EXPECT_EQ(op->Result().first, ProtoBuf::ErrorCode_None);
    EXPECT_EQ(op->Result().second, nullptr);
    EXPECT_TRUE(logs.Contains("Request Back: Msg:10201"));
}

TEST_F(NetMgrQueueTest, TokenGate)
{
    auto refused =
        mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_TRUE(refused->IsFinished());
    EXPECT_EQ(refused->Status(), EOperationStatus::Failed);
    EXPECT_EQ(refused->Result().first, ProtoBuf::ErrorCode_Token_Error);
    bool called = false;
    refused->OnFinished([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(mgr.QueuedCount(), 0u);
    EXPECT_TRUE(logs.Lines.size() == 1);  // only the address line of creation
    EXPECT_TRUE(presenter.Tips.empty());

    // Server state and login go out with an empty token field.
    auto state = RequestState();
    auto login = mgr.RequestLogin(true, 0);
    EXPECT_EQ(mgr.QueuedCount(), 2u);
    mgr.OnUpdate();
    transport.CompleteLast(Reply(10001, Opening()));
    mgr.OnUpdate();
    mgr.OnUpdate();
    ASSERT_EQ(transport.Posts.size(), 2u);
    for (const auto& post : transport.Posts)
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
    for (const Case& c : {Case{true, "", ""}, Case{true, "cred", "cred"}, Case{false, "cred", ""}})
    {
        storedAuth = c.stored;
        transport.Posts.clear();
        mgr.RequestLogin(c.defaultAuth, 7);
        mgr.OnUpdate();
        ProtoBuf::C2SPacket sent;
        ASSERT_TRUE(sent.ParseFromString(transport.Posts.back().Body));
        EXPECT_EQ(sent.msgid(), 10100);
        ProtoBuf::C2SLogin login;
        ASSERT_TRUE(login.ParseFromString(sent.data()));
        EXPECT_EQ(login.deviceuid(), "device-1");
        EXPECT_EQ(login.version(), "1.0.0");
        EXPECT_EQ(login.auth(), c.sentAuth);
        EXPECT_EQ(login.serverid(), 7);
        EXPECT_EQ(login.platform(), ProtoBuf::PlatformType_None);
        transport.CompleteLast(Failure());
        mgr.OnUpdate();
        transport.Script = {Failure(), Failure()};
        mgr.OnUpdate();
        mgr.OnUpdate();
        EXPECT_EQ(mgr.QueuedCount(), 0u);
    }
    EXPECT_FALSE(logs.Contains("cred"));
}

TEST_F(NetMgrQueueTest, RequestsGoOutOneAtATimeInOrder)
{
    auto first = RequestState();
    auto second = RequestState();
    mgr.OnUpdate();
    ASSERT_EQ(transport.Posts.size(), 1u);
    mgr.OnUpdate();
    EXPECT_EQ(transport.Posts.size(), 1u);  // the first is still in flight
    transport.CompleteLast(Failure());
    mgr.OnUpdate();  // failed attempt, reset for a retry
    mgr.OnUpdate();  // retry of the first
    ASSERT_EQ(transport.Posts.size(), 2u);
    EXPECT_EQ(transport.Posts[1].Body, transport.Posts[0].Body);
    transport.CompleteLast(Reply(10001, Opening()));
    mgr.OnUpdate();
    EXPECT_TRUE(first->IsFinished());
    EXPECT_FALSE(second->IsFinished());
    mgr.OnUpdate();
    ASSERT_EQ(transport.Posts.size(), 3u);
    ProtoBuf::C2SPacket a, b;
    ASSERT_TRUE(a.ParseFromString(transport.Posts[0].Body));
    ASSERT_TRUE(b.ParseFromString(transport.Posts[2].Body));
    EXPECT_EQ(a.guid(), first->Guid());
    EXPECT_EQ(b.guid(), second->Guid());
    EXPECT_NE(a.guid(), b.guid());
}

TEST_F(NetMgrQueueTest, SwitchedOffPumpLetsTheRequestInFlightComplete)
{
    auto first = RequestState();
    auto second = RequestState();
    mgr.OnUpdate();
    mgr.Swtich(false);
    transport.CompleteLast(Failure());
    mgr.OnUpdate();  // the failure is seen; the retry waits
    for (int i = 0; i < 5; ++i)
    {
        mgr.OnUpdate();
    }
    EXPECT_EQ(transport.Posts.size(), 1u);
    mgr.enable = true;
    mgr.OnUpdate();
    ASSERT_EQ(transport.Posts.size(), 2u);
    mgr.Swtich(false);
    transport.CompleteLast(Reply(10001, Opening()));
    mgr.OnUpdate();
    EXPECT_TRUE(first->IsFinished());
    mgr.OnUpdate();
    EXPECT_EQ(transport.Posts.size(), 2u);
    EXPECT_FALSE(second->IsFinished());
    mgr.Swtich(true);
    mgr.OnUpdate();
    EXPECT_EQ(transport.Posts.size(), 3u);
}

TEST_F(NetMgrQueueTest, RefusedTokenEmptiesItPausesTheBattleAndOffersOnlyQuitting)
{
    mgr.SetToken("old-token");
    auto first =
        mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    auto queued = mgr.Request<ProtoBuf::S2CPropsCostUpdate>(ProtoBuf::Msg_C2S_PropsCostUpdate,
                                                            ProtoBuf::C2SPropsCostUpdate());
    transport.Script.push_back(Reply(10201, ProtoBuf::S2CUploadData(), ProtoBuf::ErrorCode_Token_Error));
    EXPECT_EQ(RunUntilFinished(first), 1);
    EXPECT_EQ(first->Result().first, ProtoBuf::ErrorCode_Token_Error);
    EXPECT_EQ(transport.Posts.size(), 1u);
    EXPECT_EQ(mgr.Token(), "");
    EXPECT_EQ(presenter.BattleRunning, std::vector<bool>{false});
    ASSERT_EQ(presenter.Tips.size(), 1u);
    EXPECT_EQ(presenter.Tips[0].TitleId, 594033);
    EXPECT_EQ(presenter.Tips[0].TipsId, 594034);
    EXPECT_TRUE(presenter.Tips[0].MaskIsConfirm);
    EXPECT_FALSE(presenter.Tips[0].ShowClose);
    presenter.Tips[0].OnConfirm();
    EXPECT_EQ(presenter.Quits, 1);

    // The request queued behind it still carries the old token; later ones are refused silently.
    mgr.OnUpdate();
    ProtoBuf::C2SPacket sent;
    ASSERT_TRUE(sent.ParseFromString(transport.Posts.back().Body));
    EXPECT_EQ(sent.token(), "old-token");
    auto later =
        mgr.Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData());
    EXPECT_TRUE(later->IsFinished());
    EXPECT_EQ(later->Result().first, ProtoBuf::ErrorCode_Token_Error);
    EXPECT_EQ(presenter.Tips.size(), 1u);
    EXPECT_FALSE(logs.Contains("old-token"));
}

TEST_F(NetMgrQueueTest, WaitForAsyncCompleteFailsAnOperationThatStaysPending)
{
    auto op = RequestState();
    mgr.OnUpdate();
    NetRequestOperationBase::Context context{&transport, 15.0, [this] { return now; }};
    op->WaitForAsyncComplete(context);
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
}

TEST_F(NetMgrQueueTest, CreationLogsTheAddressAndRegistersTheReplyTypes)
{
    EXPECT_EQ(logs.Count(LogType::Warning, "<color=orange>Net ServiceAddress: http://game.test/</color>"), 1);
    EXPECT_EQ(mgr.GetServerToClientPacketType(10101), ProtoBuf::S2CLogin::descriptor());
    EXPECT_EQ(mgr.GetServerToClientPacketType(0), nullptr);
}

}  // namespace
}  // namespace Ostrand::Game
