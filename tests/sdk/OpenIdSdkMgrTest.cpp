/*
 * Checks the open-id lookup end to end over real HTTP on the loopback address. A server on its own
 * thread records each request and answers with the status and body the test chose. The test starts
 * a lookup, then ticks the engine until no routine is left, and only then looks at the stored
 * OpenId, the recorded parameters and the captured log. The URL builder is tested apart, with no
 * server or engine.
 */
#include "sdk/OpenIdSdkMgr.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/Patience.h"
#include "../support/RefusedPort.h"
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
    // Letters, digits and "-_.~" pass unchanged and other bytes become %XX. Left raw, the second
    // code would add a platForm parameter of its own. A space turns into %20 and a plus into %2B,
    // so the two stay distinct, and a two-byte UTF-8 character gives two escapes.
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

// A loopback open-id service answering with a fixed status and body.
class OpenIdSdkMgrTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        CreateMockedSdk();
        m_Server.Get("/",
                     [this](const httplib::Request& request, httplib::Response& response)
                     {
                         // The handler runs on a server thread, so both lists are filled under the
                         // lock.
                         std::lock_guard lock(m_Mutex);
                         // httplib has already decoded the parameter, so the list holds the code
                         // as the caller passed it, not its escaped form.
                         m_Codes.push_back(request.get_param_value("code"));
                         m_Platforms.push_back(request.get_param_value("platForm"));
                         response.status = m_Status;
                         response.set_content(m_Body, "text/plain");
                     });
        // One request per connection, so stopping never waits for an idle keep-alive connection.
        m_Server.set_keep_alive_max_count(1);
        // The system picks a free port, so tests running side by side do not compete for a fixed
        // one.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Wait until the server is listening: a test may connect at once, and stop() in TearDown
        // is meant for a running server.
        while (!m_Server.is_running())
        {
            std::this_thread::yield();
        }
    }

    void TearDown() override
    {
        // stop() makes listen_after_bind return; without it join() would wait forever, and
        // destroying a thread not yet joined ends the process.
        m_Server.stop();
        m_Thread.join();
    }

    OpenIdSdkMgr* Create(int atPort)
    {
        OpenIdSdkMgr::Options options;
        // The closing slash gives the path "/", the one route the server handles.
        options.Endpoint = "http://127.0.0.1:" + std::to_string(atPort) + "/";
        return m_Engine.Singletons().CreateSingleton<OpenIdSdkMgr>(0, options);
    }

    // Ticks until the lookups ended (the routine host holds nothing of ours any more).
    void RunUntilIdle()
    {
        auto until = Testing::DeadlineIn(Testing::PatientSeconds);
        // At least one frame runs even if nothing is pending. On a timeout the loop just ends, so
        // it is the checks after it that fail.
        do
        {
            Frame();
            // The answer needs real time on other threads, which ticking the fake clock does not
            // give.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (m_Engine.Routines().Count() > 0 && std::chrono::steady_clock::now() < until);
    }

    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::vector<std::string> m_Codes;
    std::vector<std::string> m_Platforms;
    // Set this and the body before starting a lookup; the handler reads them when the request
    // arrives.
    int m_Status = 200;
    std::string m_Body = "oid-123";
};

TEST_F(OpenIdSdkMgrTest, StoresTheOpenIdAndKeepsTheCodeOutOfTheLog)
{
    auto* openId = Create(m_Port);
    EXPECT_FALSE(openId->mIsLoop);
    Testing::LogCapture log;
    // The "&" shows that the code is escaped on the way: sent raw, the server would see only
    // "secret".
    openId->GetWxOpenId("secret&code=1");
    RunUntilIdle();
    EXPECT_EQ(m_Sdk->OpenId, "oid-123");
    EXPECT_THAT(m_Codes, ElementsAre("secret&code=1"));
    EXPECT_THAT(m_Platforms, ElementsAre("WX"));
    for (const auto& line : log.Lines())
    {
        EXPECT_THAT(line, Not(HasSubstr("secret")));
    }
}

TEST_F(OpenIdSdkMgrTest, AnEmptyAnswerLeavesTheOpenIdAndWarnsOnlyInLoopMode)
{
    m_Body = "";
    m_Sdk->OpenId = "before";
    auto* openId = Create(m_Port);
    Testing::LogCapture log;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    // Must be checked before loop mode is switched on, because the same capture also collects the
    // second lookup's warning.
    EXPECT_THAT(log.Lines(), Not(::testing::Contains(HasSubstr("request resp"))));
    openId->mIsLoop = true;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    EXPECT_THAT(log.Lines(), ::testing::Contains("warning: request resp = "));
    EXPECT_EQ(m_Sdk->OpenId, "before");
}

TEST_F(OpenIdSdkMgrTest, FailuresAreLoggedAtMostFourTimesInLoopMode)
{
    m_Status = 500;
    auto* openId = Create(m_Port);
    openId->mIsLoop = true;
    Testing::LogCapture log;
    // Six failures against a limit of four: the last two must neither log nor raise mErrCnt. Each
    // lookup finishes before the next starts.
    for (int i = 0; i < 6; ++i)
    {
        openId->GetWxOpenId("c");
        RunUntilIdle();
    }
    EXPECT_EQ(openId->mErrCnt, 4);
    auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "warning: request result = ProtocolError  err = HTTP 500"), 4);
    EXPECT_EQ(m_Sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, ARefusedConnectionIsAConnectionError)
{
    // Held for the whole test: a port read off a closed socket may be taken by a test beside this one.
    const Testing::RefusedPort refused;
    // Stops the test before an endpoint is built from port 0.
    ASSERT_NE(refused.Number(), 0);
    auto* openId = Create(refused.Number());
    openId->mIsLoop = true;
    Testing::LogCapture log;
    openId->GetWxOpenId("c");
    RunUntilIdle();
    // Only the start is compared, since the error text after it is not fixed by this test.
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::StartsWith("warning: request result = ConnectionError  err = ")));
    EXPECT_EQ(m_Sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, DestroyedWhileALookupRunsEndsTheLookup)
{
    auto* openId = Create(m_Port);
    openId->GetWxOpenId("c");
    // No frame has run since the lookup began, so the routine is still pending when its owner
    // goes.
    m_Engine.Singletons().DestroySingleton<OpenIdSdkMgr>();
    RunUntilIdle();
    // RunUntilIdle also returns on a timeout, so this count is what proves that the routine ended.
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    EXPECT_EQ(m_Sdk->OpenId, "");
}

TEST_F(OpenIdSdkMgrTest, TheLoopRoutineWaitsOneFrameAndEnds)
{
    auto* openId = Create(m_Port);
    openId->StartLoopGetOpenId();
    openId->RequestWxLogin();
    // The two calls together leave one routine, not two.
    EXPECT_EQ(m_Engine.Routines().Count(), 1u);
    // Frames are ticked by hand to pin how long the routine lives; it must be gone after two,
    // without having sent a request.
    Frame();
    Frame();
    EXPECT_EQ(m_Engine.Routines().Count(), 0u);
    EXPECT_THAT(m_Codes, IsEmpty());
}

}  // namespace
}  // namespace Ostrand::Game
