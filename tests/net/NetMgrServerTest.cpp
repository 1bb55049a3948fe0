// NetMgr against the real ostrand-server process over HTTP, through the platform HTTP client.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "GameServer.h"
#include "NetFakes.h"
#include "../support/Patience.h"
#include "../support/ServerProcess.h"
#include "net/HttpNetTransport.h"
#include "net/NetMgr.h"
#include "net/TokenMask.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;
namespace fs = std::filesystem;

// Counts the posts that reach the real transport.
class CountingTransport final : public INetTransport
{
public:
    // Keeps a reference to a transport it does not own, so the wrapped one must outlive it; in the
    // fixture it is declared earlier for that reason.
    explicit CountingTransport(INetTransport& inner) : m_Inner(inner) {}
    int Posts = 0;

    std::unique_ptr<INetExchange> Post(const std::string& url, const std::string& body,
                                       double timeout) override
    {
        // Counted at hand-over, whatever becomes of the exchange, so each retry shows up as one
        // more post. Get is forwarded without being counted.
        ++Posts;
        return m_Inner.Post(url, body, timeout);
    }
    std::unique_ptr<INetExchange> Get(const std::string& url, double timeout) override
    {
        return m_Inner.Get(url, timeout);
    }

private:
    INetTransport& m_Inner;
};

class NetMgrServerTest : public ::testing::Test
{
protected:
    // Gives each test a directory named after it and deletes whatever an earlier run left there,
    // without creating it again. A second call in the same test would wipe the data of a running
    // server, so a test that needs several subdirectories keeps the returned path.
    fs::path DataDir()
    {
        const fs::path dir = fs::path(OSTRAND_BINARY_DIR) / "test-tmp" /
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        return dir;
    }

    // The time-out runs on the system clock: a patient one lets a server slowed by a busy disk answer.
    std::unique_ptr<NetMgr> MakeMgr(const std::string& url, double timeout = PatientSeconds)
    {
        // The lambdas read the fixture's members at the moment they are called. Changing m_Device
        // or m_StoredAuth therefore takes effect at the next login of a manager that already
        // exists, with no need to build a new one.
        auto mgr = std::make_unique<NetMgr>(
            NetSettings{url, timeout, "1.0.0"},
            NetServices{&m_Transport, &m_Presenter, [this] { return NextGuid(); },
                        [this] { return m_Clock.Realtime(); }, [this] { return m_Device; },
                        [this] { return m_StoredAuth; }});
        mgr->OnCreate();
        return mgr;
    }

    // Numbers the guids from 1, so a test can predict them in a log line: the first is
    // aaaaaaaa-0000-0000-0000-000000000001. The counter belongs to the fixture, so two managers in
    // one test never draw the same guid. The text has 36 characters, and the buffer holds one more
    // for the terminator.
    std::string NextGuid()
    {
        char text[37];
        std::snprintf(text, sizeof text, "aaaaaaaa-0000-0000-0000-%012d", ++m_Guids);
        return text;
    }

    // Frames until `done`, with the pump first as the singleton phase runs it; the HTTP exchanges
    // run on the client's thread meanwhile.
    template <class Done>
    void RunUntil(NetMgr& mgr, Done done)
    {
        // The limit is in real time, because the replies come from another process and simulated
        // frames alone would not wait for them.
        const auto deadline = DeadlineIn(PatientSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            mgr.OnUpdate();
            m_Engine.Tick(1.0 / 60);
            // Gives the HTTP thread and the server time to work instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more after the loop, so `done` must be repeatable. A
        // time-out marks the test as failed but does not end it; callers still have to cope with
        // an unfinished operation.
        EXPECT_TRUE(done());
    }

    // Drives frames until the operation ends and returns its pair: the error code first, the
    // parsed reply second. After a time-out the pair is read all the same, with the failure
    // already recorded by RunUntil.
    template <class T>
    typename NetRequestOperation<T>::ResultPair Await(NetMgr& mgr,
                                                      const std::shared_ptr<NetRequestOperation<T>>& op)
    {
        RunUntil(mgr, [&] { return op->IsFinished(); });
        return op->Result();
    }

    // The game's login: the full loop, then the token and the credential kept as the core keeps them.
    std::shared_ptr<ProtoBuf::S2CLogin> LoginOnce(NetMgr& mgr)
    {
        auto login = mgr.Login(true, 0, true);
        RunUntil(mgr, [&] { return login.IsDone(); });
        // After a time-out there is no result to read; the null return lets the caller's ASSERT_NE
        // stop the test.
        if (!login.IsDone())
        {
            return nullptr;
        }
        auto reply = login.Result();
        if (reply)
        {
            // The credential goes back out with the next login through the callback given to
            // MakeMgr, while the token serves the later requests of this manager. A null reply
            // leaves both as they were.
            m_StoredAuth = reply->logindata().auth();
            mgr.SetToken(reply->logindata().token());
        }
        return reply;
    }

    // Declared first, so it is constructed before the objects below and destroyed after them.
    LogCapture m_Logs;
    Platform::SystemClock m_Clock;
    // From here each member is built from a reference to one above it: engine from clock, client
    // from engine, transport from client, counter from transport. Members are constructed in
    // declaration order, so moving one up would hand out an object that does not exist yet.
    Platform::Engine m_Engine{m_Clock};
    Platform::HttpClient m_Http{m_Engine.Operations()};
    HttpNetTransport m_HttpTransport{m_Http};
    CountingTransport m_Transport{m_HttpTransport};
    FakePresenter m_Presenter;
    int m_Guids = 0;
    std::string m_Device = "device-1";
    std::string m_StoredAuth;
};

// Logs in three times against one empty data directory: an unknown device gets a new account, the
// same device with its stored credential gets the same UId back, and a second device gets a
// different one. The log is then searched for the secrets of these replies.
TEST_F(NetMgrServerTest, NewThenReturningDeviceAndNoSecretInAnyLogLine)
{
    ServerProcess server(DataDir());
    // ServerProcess reports a failed start through port 0 alone, so the test stops here instead of
    // sending requests nowhere.
    ASSERT_GT(server.Port(), 0);
    auto mgr = MakeMgr(server.Url());

    ProtoBuf::C2SServerState version;
    version.set_version("1.0.0");
    auto [stateCode, state] =
        Await(*mgr, mgr->Request<ProtoBuf::S2CServerState>(ProtoBuf::Msg_C2S_ServerState, version));
    EXPECT_EQ(stateCode, ProtoBuf::ErrorCode_None);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->state(), ProtoBuf::ServerState_Opening);

    const auto first = LoginOnce(*mgr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->logindata().isnew());
    const auto again = LoginOnce(*mgr);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->logindata().isnew());
    EXPECT_EQ(again->logindata().uid(), first->logindata().uid());

    // Both are switched, because the stored credential still belongs to the first device's
    // account.
    m_Device = "device-2";
    m_StoredAuth.clear();
    const auto other = LoginOnce(*mgr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->logindata().uid(), first->logindata().uid());

    // Shows that reply lines were captured at all; with an empty log the checks for absent secrets
    // below would pass without proving anything.
    EXPECT_TRUE(m_Logs.Contains("Request Back: Msg:10101"));
    for (const auto& reply : {first, again, other})
    {
        EXPECT_FALSE(m_Logs.Contains(reply->logindata().token()));
        EXPECT_FALSE(m_Logs.Contains(reply->logindata().auth()));
    }
    EXPECT_EQ(server.Terminate(), 0);
}

// The record is masked with the token of the session that uploads it, and comes back masked with
// the token of the session that reads it.
TEST_F(NetMgrServerTest, UploadedRecordIsReadBackAtTheNextLogin)
{
    ServerProcess server(DataDir());
    auto mgr = MakeMgr(server.Url());
    const auto login = LoginOnce(*mgr);
    ASSERT_NE(login, nullptr);

    const std::string record = R"({"UId":1,"NickName":"Ostrand","Power":"0"})";
    std::string masked = record;
    MaskWithToken(masked, mgr->Token());
    ProtoBuf::C2SUploadData upload;
    upload.set_data(masked);
    // An accepted upload is told by its code alone: the reply type named here is the request
    // class, and the reply is expected to be null.
    auto [code, reply] =
        Await(*mgr, mgr->Request<ProtoBuf::C2SUploadData>(ProtoBuf::Msg_C2S_UploadData, upload));
    EXPECT_EQ(code, ProtoBuf::ErrorCode_None);
    EXPECT_EQ(reply, nullptr);

    // A second manager starts without a token, but m_StoredAuth still holds the credential from
    // the first login, so it reaches the same account.
    auto fresh = MakeMgr(server.Url());
    const auto back = LoginOnce(*fresh);
    ASSERT_NE(back, nullptr);
    std::string data = back->data();
    // Masking is its own inverse, so the same call unmasks. It needs the new login's token, not
    // the one used for the upload.
    MaskWithToken(data, back->logindata().token());
    EXPECT_EQ(data, record);
}

// The server fails the first two requests, so one login takes 2 failed posts and 1 good one, 3 in
// all.
TEST_F(NetMgrServerTest, TwoHttp500AnswersAreRetried)
{
    ServerProcess server(DataDir(), {"--fail-first", "2"});
    auto mgr = MakeMgr(server.Url());
    const auto login = LoginOnce(*mgr);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(m_Transport.Posts, 3);
    // Both warnings carry the first guid: a retry repeats the request under its old guid instead
    // of drawing another.
    EXPECT_EQ(m_Logs.Count(LogType::Warning, "Msg:10100 Guid:aaaaaaaa-0000-0000-0000-000000000001 Error:"),
              2);
}

// Two requests are queued against a server that first hangs and then is gone. Each is given three
// posts before it fails, and the second is not sent while the first is still being tried.
TEST_F(NetMgrServerTest, StalledThenKilledServerSurfacesFailuresAfterRetries)
{
    ServerProcess server(DataDir());
    // A short time-out, since the stalled server makes each try of the first request run to its
    // end.
    auto mgr = MakeMgr(server.Url(), 0.2);
    ASSERT_NE(LoginOnce(*mgr), nullptr);
    // Stopped before the requests go out: a server left running answers the first one before a
    // later stop can catch it.
    server.Stall();
    // Taken after the login, whose own posts must not count towards the limits checked below.
    const int before = m_Transport.Posts;
    auto first = mgr->Request<ProtoBuf::S2CPropsCostUpdate>(ProtoBuf::Msg_C2S_PropsCostUpdate,
                                                            ProtoBuf::C2SPropsCostUpdate());
    auto second = mgr->Request<ProtoBuf::S2CPropsCostUpdate>(ProtoBuf::Msg_C2S_PropsCostUpdate,
                                                             ProtoBuf::C2SPropsCostUpdate());
    EXPECT_EQ(Await(*mgr, first).first, ProtoBuf::ErrorCode_RequestError);
    // Had the second request gone out alongside the first, the count would already be above 3.
    EXPECT_EQ(m_Transport.Posts - before, 3);
    EXPECT_FALSE(second->IsFinished());
    // With the process gone, the remaining posts meet a closed port instead of a silent server;
    // the caller sees the same error code for both.
    server.Kill();
    EXPECT_EQ(Await(*mgr, second).first, ProtoBuf::ErrorCode_RequestError);
    EXPECT_EQ(m_Transport.Posts - before, 6);
    EXPECT_EQ(mgr->QueuedCount(), 0u);
}

TEST_F(NetMgrServerTest, RefusedTokenOffersOnlyQuitting)
{
    ServerProcess server(DataDir());
    auto mgr = MakeMgr(server.Url());
    // Set by hand with no login before it, so the server has never issued this token.
    mgr->SetToken("not-a-token");
    auto [code, reply] = Await(
        *mgr, mgr->Request<ProtoBuf::C2SUploadData>(ProtoBuf::Msg_C2S_UploadData, ProtoBuf::C2SUploadData()));
    EXPECT_EQ(code, ProtoBuf::ErrorCode_Token_Error);
    // The refused token is dropped, so it is not sent again with a later request.
    EXPECT_EQ(mgr->Token(), "");
    ASSERT_EQ(m_Presenter.Tips.size(), 1u);
    EXPECT_EQ(m_Presenter.Tips[0].TitleId, 594033);
    EXPECT_EQ(m_Presenter.BattleRunning, std::vector<bool>{false});
    EXPECT_EQ(m_Logs.Count(LogType::Warning, "ErrorCode: TokenError"), 1);
}

// Sends the server raw bodies that NetMgr would not build, then checks that an ordinary login and
// a file request still work on the same process.
TEST_F(NetMgrServerTest, BadAndOversizedBodiesGetErrorRepliesAndTheServerStaysUp)
{
    // Called once and kept, since DataDir deletes the directory. The package and the server's data
    // lie side by side in it, which the path escape below relies on.
    const fs::path dir = DataDir();
    const fs::path package = dir / "package";
    fs::create_directories(package);
    std::ofstream(package / "manifest.json") << R"({"PackageName":"DefaultPackage"})";
    ServerProcess server(dir / "data", {"--max-body", "1024", "--package", package.string()});
    httplib::Client client("127.0.0.1", server.Port());

    // 0x0A opens field 1 as a length-delimited value, and the three 0xFF bytes are a length that
    // never ends, so no packet can be parsed. The refusal still arrives as HTTP 200, with the
    // error inside the reply packet.
    auto garbage = client.Post("/game", std::string("\x0a\xff\xff\xff", 4), "application/octet-stream");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->status, 200);
    ProtoBuf::S2CPacket packet;
    ASSERT_TRUE(packet.ParseFromString(garbage->body));
    EXPECT_EQ(packet.error(), ProtoBuf::ErrorCode_Param_Error);

    // 4096 bytes against the limit of 1024 set above; here the answer is a plain HTTP status with
    // no packet to parse.
    auto oversized = client.Post("/game", std::string(4096, 'x'), "application/octet-stream");
    ASSERT_TRUE(oversized);
    EXPECT_EQ(oversized->status, 413);

    auto manifest = client.Get("/CDN/PC/1.0.0/manifest.json");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);
    EXPECT_EQ(manifest->body, R"({"PackageName":"DefaultPackage"})");
    // From the package directory this path would lead to the data directory next to it.
    auto escape = client.Get("/CDN/PC/1.0.0/../data/server.db");
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->status, 404);

    auto mgr = MakeMgr(server.Url());
    EXPECT_NE(LoginOnce(*mgr), nullptr);

    // A plain URL request through the same client.
    std::int64_t code = -1;
    std::string body;
    // The callback writes to `code` and `body` by reference, so the routine must be finished
    // before they go out of scope. The starting value -1 marks that it has not run yet, and
    // RunUntil waits for that to change.
    m_Engine.Routines().Start(
        mgr->RequestUrl("http://127.0.0.1:" + std::to_string(server.Port()) + "/CDN/PC/1.0.0/manifest.json",
                        [&](std::int64_t k, std::string b)
                        {
                            code = k;
                            body = std::move(b);
                        }));
    RunUntil(*mgr, [&] { return code != -1; });
    EXPECT_EQ(code, 200);
    EXPECT_EQ(body, R"({"PackageName":"DefaultPackage"})");
    EXPECT_EQ(server.Terminate(), 0);
}

}  // namespace
}  // namespace Ostrand::Game
