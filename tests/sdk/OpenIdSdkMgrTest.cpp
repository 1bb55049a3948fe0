#include "sdk/OpenIdSdkMgr.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SdkFixture.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(OpenIdRequestUrl, EscapesTheCodeSoItCannotChangeTheQuery)
{
    struct Case
    {
        const char* code;
        const char* query;
    };
    const Case cases[] = {
        {"0a1B-2_c.3~", "0a1B-2_c.3~"},
        {"a&platForm=QQ", "a%26platForm%3DQQ"},
        {"x y+z/?#%", "x%20y%2Bz%2F%3F%23%25"},
        {"\xC3\xBC", "%C3%BC"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(OpenIdSdkMgr::RequestUrl("https://id.example:8443/", c.code),
                  std::string("https://id.example:8443/?s=App.User_OpenId.userInfoByCode&code=") + c.query +
                      "&platForm=WX");
    }
}

// A loopback port nobody listens on: connections are refused.
int FreePort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A loopback open-id service answering with a fixed status and body.
class OpenIdSdkMgrTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        CreateMockedSdk();
        server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            codes.push_back(request.get_param_value("code"));
            platforms.push_back(request.get_param_value("platForm"));
            response.status = status;
            response.set_content(body, "text/plain");
        });
        // One request per connection, so stopping never waits for an idle keep-alive connection.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
        {
            std::this_thread::yield();
        }
    }

    void TearDown() override
    {
        server.stop();
        thread.join();
    }

    OpenIdSdkMgr* Create(int atPort)
    {
        OpenIdSdkMgr::Options options;
        options.Endpoint = "http://127.0.0.1:" + std::to_string(atPort) + "/";
        return engine.Singletons().CreateSingleton<OpenIdSdkMgr>(0, options);
    }

    // Ticks until the lookups ended (the routine host holds nothing of ours any more).
    void RunUntilIdle()
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (engine.Routines().Count() > 0 && std::chrono::steady_clock::now() < until);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> codes;
    std::vector<std::string> platforms;
    int status = 200;
    std::string body = "oid-123";
};

TEST_F(OpenIdSdkMgrTest, StoresTheOpenIdAndKeepsTheCodeOutOfTheLog)
{
    auto* openId = Create(port);
    EXPECT_FALSE(openId->mIsLoop);
    Testing::LogCapture log;
    openId->GetWxOpenId("secret&code=1");
    RunUntilIdle();
    EXPECT_EQ(sdk->OpenId, "oid-123");
    EXPECT_THAT(codes, ElementsAre("secret&code=1"));
    EXPECT_THAT(platforms, ElementsAre("WX"));
    for (const auto& line : log.Lines())
    {
        EXPECT_THAT(line, Not(HasSubstr("secret")));
    }
}

TEST_F(OpenIdSdkMgrTest, AnEmptyAnswerLeavesTheOpenIdAndWarnsOnlyInLoopMode)
{
    body = "";
    sdk->OpenId = "before";
    auto* openId = Create(port);
    Testing::LogCapture log;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    EXPECT_THAT(log.Lines(), Not(::testing::Contains(HasSubstr("request resp"))));
    openId->mIsLoop = true;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    EXPECT_THAT(log.Lines(), ::testing::Contains("warning: request resp = "));
    EXPECT_EQ(sdk->OpenId, "before");
}

TEST_F(OpenIdSdkMgrTest, FailuresAreLoggedAtMostFourTimesInLoopMode)
{
    status = 500;
    auto* openId = Create(port);
    openId->mIsLoop = true;
    Testing::LogCapture log;
    for (int i = 0; i < 6; ++i)
    {
        openId->GetWxOpenId("c");
        RunUntilIdle();
    }
    EXPECT_EQ(openId->mErrCnt, 4);
    auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "warning: request result = ProtocolError  err = HTTP 500"), 4);
    EXPECT_EQ(sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, ARefusedConnectionIsAConnectionError)
{
    auto* openId = Create(FreePort());
    openId->mIsLoop = true;
    Testing::LogCapture log;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::StartsWith("warning: request result = ConnectionError  err = ")));
    EXPECT_EQ(sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, DestroyedWhileALookupRunsEndsTheLookup)
{
    auto* openId = Create(port);
    openId->GetWxOpenId("c");
    engine.Singletons().DestroySingleton<OpenIdSdkMgr>();
    RunUntilIdle();
    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_EQ(sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, TheLoopRoutineWaitsOneFrameAndEnds)
{
    auto* openId = Create(port);
    openId->StartLoopGetOpenId();
    openId->RequestWxLogin();
    EXPECT_EQ(engine.Routines().Count(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_THAT(codes, IsEmpty());
}

}  // namespace
}  // namespace Ostrand::Game
