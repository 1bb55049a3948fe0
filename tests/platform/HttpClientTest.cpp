/*
 * Runs HttpClient against a server on the loopback address and checks how replies, failures,
 * time-outs and shutdown show up in the operation that a request returns. The fixture registers
 * the handlers, starts the server and owns the operation system; a test sends a request and calls
 * Pump, because a transfer runs on another thread and its result is taken over in Update. The
 * later tests look at the OffThreadWork counters, which tell how many transfers are pending and
 * how many have ended, independently of the frames being stepped.
 */
#include "../support/Patience.h"
#include "../support/RefusedPort.h"
#include "LoopbackServer.h"
#include "platform/HttpClient.h"
#include "platform/OperationSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Ostrand::Platform;

namespace
{

// Steps the operation system like the frame loop does until the operation is done (real I/O).
void Pump(OperationSystem& operations, const AsyncOperationBase& op,
          double seconds = Ostrand::Game::Testing::PatientSeconds)
{
    // The deadline keeps a request that never ends from hanging the run. Pump gives no sign that
    // it ran out of time, so the caller has to check the operation afterwards.
    auto until = Ostrand::Game::Testing::DeadlineIn(seconds);
    while (!op.IsFinished() && std::chrono::steady_clock::now() < until)
    {
        operations.Update();
        // The short sleep leaves the processor to the transfer and server threads instead of
        // spinning on Update.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Builds 5 * 1048576 = 5242880 bytes with a pattern that repeats every 251 bytes. That period does
// not divide any power of two, so a lost, doubled or swapped block of such a size changes the
// content and not just the length. The handler and the expected value both call this, so it has to
// give the same bytes each time.
std::string LargeBody()
{
    std::string body(5 << 20, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
    {
        // For example index 8 gives 248 and index 9 gives 279 % 251 = 28. Zero bytes and bytes
        // above 127 occur too, so the body is binary data and not text.
        body[i] = static_cast<char>(i * 31 % 251);
    }
    return body;
}

class HttpClientTest : public testing::Test
{
protected:
    // Handlers are registered before Start, since from then on the server thread may read them.
    void SetUp() override
    {
        m_Server.Server.Get("/ok", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        m_Server.Server.Get("/error", [](const auto&, auto& res)
                            { res.status = 500, res.set_content("boom", "text/plain"); });
        m_Server.Server.Get("/empty", [](const auto&, auto& res) { res.status = 200; });
        m_Server.Server.Get("/large", [](const auto&, auto& res)
                            { res.set_content(LargeBody(), "application/octet-stream"); });
        // Far longer than the short time-outs and the quick requests that race it, even on a loaded
        // machine.
        m_Server.Server.Get("/slow",
                            [](const auto&, auto& res)
                            {
                                // Blocks only the server thread that handles this request, so /ok
                                // can still be answered in the meantime.
                                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                res.set_content("late", "text/plain");
                            });
        m_Server.Server.Post("/echo",
                             [](const auto& req, auto& res)
                             {
                                 // Reversing the body shows that the server received each byte,
                                 // including those after a zero byte. The header value in front
                                 // shows that custom headers arrive as well.
                                 std::string reply(req.body.rbegin(), req.body.rend());
                                 res.set_content(req.get_header_value("X-Check") + "|" + reply,
                                                 req.get_header_value("Content-Type"));
                             });
        m_Server.Start();
    }

    // Members are destroyed in reverse order, so the operation system goes first and the server is
    // stopped and joined last. A client local to a test is gone before either of them.
    LoopbackServer m_Server;
    OperationSystem m_Operations;
};

}  // namespace

// Each row is sent as a request of its own and compared with the whole result: status, received
// flag, code, body and error text. An HTTP error still counts as received and keeps its body,
// while an oversized reply, a time-out or a refused scheme leaves code 0 and an empty body.
TEST_F(HttpClientTest, GetMapsRepliesAndFailuresToResults)
{
    HttpClient client(m_Operations);
    struct Case
    {
        std::string url;
        double timeout;
        // Zero means no limit here: the 5 MiB reply passes with 0 and fails with 1000.
        std::size_t maxBytes;
        bool succeeds;
        bool received;
        long code;
        std::string body;
        // "imed out" leaves off the first letter so that either capitalisation matches. An empty
        // string demands that the operation has no error text at all.
        std::string error;  // a part of the error text
    } cases[] = {
        {m_Server.Url("/ok"), 0, 0, true, true, 200, "hello", ""},
        {m_Server.Url("/error"), 0, 0, false, true, 500, "boom", "HTTP 500"},
        {m_Server.Url("/empty"), 0, 0, true, true, 200, "", ""},
        {m_Server.Url("/large"), 0, 0, true, true, 200, LargeBody(), ""},
        {m_Server.Url("/large"), 0, 1000, false, false, 0, "", "exceeds 1000 bytes"},
        {m_Server.Url("/slow"), 0.15, 0, false, false, 0, "", "imed out"},
        {"file:///etc/passwd", 0, 0, false, false, 0, "", "file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.Url = c.url;
        request.Timeout = c.timeout;
        request.MaxResponseBytes = c.maxBytes;
        auto op = client.Send(request);
        Pump(m_Operations, *op);
        // Pump may have returned at its deadline, and the checks below only make sense for a
        // finished operation.
        ASSERT_TRUE(op->IsFinished());
        EXPECT_EQ(op->Status(), c.succeeds ? EOperationStatus::Succeed : EOperationStatus::Failed);
        const auto& response = op->Response();
        EXPECT_EQ(response.Received, c.received);
        EXPECT_EQ(response.ResponseCode, c.code);
        // A plain comparison with the size as message, because EXPECT_EQ would print both bodies
        // on a mismatch, which is megabytes for /large.
        EXPECT_TRUE(response.Body == c.body) << "body of " << response.Body.size() << " bytes";
        if (c.error.empty())
        {
            EXPECT_EQ(op->Error(), "");
        }
        else
        {
            EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        }
    }
}

TEST_F(HttpClientTest, RefusedConnectionFails)
{
    // Stays in scope until the request is over, as the port number is taken from it.
    const Ostrand::Game::Testing::RefusedPort refused;
    ASSERT_NE(refused.Number(), 0);
    HttpClient client(m_Operations);
    auto op = client.Get("http://127.0.0.1:" + std::to_string(refused.Number()) + "/ok");
    Pump(m_Operations, *op);
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
    EXPECT_FALSE(op->Response().Received);
    EXPECT_FALSE(op->Error().empty());
}

TEST_F(HttpClientTest, PostSendsBytesAndHeaders)
{
    HttpClient client(m_Operations);
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = m_Server.Url("/echo");
    // The explicit length is needed because the body holds a zero byte; built from the bare
    // literal, the string would end after "a".
    request.Body = std::string("a\0b\xff", 4);
    request.Headers = {{"Content-Type", "application/x-protobuf"}, {"X-Check", "yes"}};
    auto op = client.Send(request);
    Pump(m_Operations, *op);
    ASSERT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
    // The four bytes a, 0, b, FF come back as FF, b, 0, a after "yes|", which makes 8 bytes. The
    // literal is split after \xff because the b would otherwise be read as another hex digit.
    EXPECT_EQ(op->Response().Text(), std::string("yes|\xff"
                                                 "b\0a",
                                                 8));
}

TEST_F(HttpClientTest, SlowPeerDoesNotBlockFramesAndShutdownFailsPendingRequests)
{
    auto client = std::make_unique<HttpClient>(m_Operations);
    auto op = client->Get(m_Server.Url("/slow"));
    auto fast = client->Get(m_Server.Url("/ok"));
    // Frames go on while the slow reply is outstanding; the quick request completes meanwhile.
    Pump(m_Operations, *fast);
    EXPECT_EQ(fast->Status(), EOperationStatus::Succeed);
    EXPECT_FALSE(op->IsDone());
    // Destroys the client while the slow request is under way. The operation is held by the test
    // and stays usable, and it must end as failed instead of staying pending for ever.
    client.reset();
    Pump(m_Operations, *op);
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
    EXPECT_NE(op->Error().find("shut down"), std::string::npos) << op->Error();
}

TEST_F(HttpClientTest, HeldRepliesAreTakenOnlyOnceReleased)
{
    OffThreadWork& work = m_Operations.OffThread();
    HttpClient client(m_Operations);
    work.HoldResults(true);
    auto op = client.Get(m_Server.Url("/ok"));
    // Waits until the transfer itself is over. Without this the check below could pass merely
    // because the reply had not arrived yet.
    ASSERT_TRUE(work.WaitForIdle(10));
    for (int frame = 0; frame < 3; ++frame)
    {
        m_Operations.Update();
    }
    EXPECT_FALSE(op->IsFinished());
    // One Update after the release is enough to finish the operation, so the reply was kept and
    // not dropped.
    work.Release();
    m_Operations.Update();
    ASSERT_TRUE(op->IsFinished());
    EXPECT_EQ(op->Response().Text(), "hello");
    work.HoldResults(false);
}

TEST_F(HttpClientTest, TransfersCountAsOffThreadWorkUntilTheyEndHoweverTheyEnd)
{
    OffThreadWork& work = m_Operations.OffThread();
    auto client = std::make_unique<HttpClient>(m_Operations);
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point then)
    { return std::chrono::duration<double>(Clock::now() - then).count(); };

    // A waiter wakes when the reply is in, not when its time is up.
    std::uint64_t ended = work.Ended();
    auto slow = client->Get(m_Server.Url("/slow"));
    EXPECT_EQ(work.Pending(), 1u);
    auto at = Clock::now();
    // The reply takes 1.5 seconds, so a wait of 0.05 seconds has to time out and return false.
    EXPECT_FALSE(work.WaitForEnd(ended, 0.05));
    EXPECT_LT(secondsSince(at), 0.5);
    // Returns true once the ended count has passed the value given. The reply is due after about
    // 1.5 seconds, so staying below 5 shows that the waiter was woken and did not sleep out its 10
    // seconds.
    EXPECT_TRUE(work.WaitForEnd(ended, 10));
    EXPECT_LT(secondsSince(at), 5.0);
    EXPECT_EQ(work.Pending(), 0u);
    EXPECT_EQ(work.Ended(), ended + 1);
    Pump(m_Operations, *slow);
    EXPECT_EQ(slow->Response().Text(), "late");

    // Failures, an abort and a shut-down client end their count as well.
    const Ostrand::Game::Testing::RefusedPort refusedPort;
    ASSERT_NE(refusedPort.Number(), 0);
    ended = work.Ended();
    auto failed = client->Get(m_Server.Url("/error"));
    auto refused = client->Get("http://127.0.0.1:" + std::to_string(refusedPort.Number()) + "/ok");
    auto aborted = client->Get(m_Server.Url("/slow"));
    // The refused and failed ones may already be over on the transfer thread; the slow one is not.
    EXPECT_GE(work.Pending(), 1u);
    EXPECT_LE(work.Pending(), 3u);
    Pump(m_Operations, *failed);
    Pump(m_Operations, *refused);
    // Two of the three have finished, which leaves the slow one. This relies on both pumps
    // together taking less than the 1.5 seconds of /slow.
    EXPECT_EQ(work.Pending(), 1u);
    m_Operations.ClearAll();  // aborts the slow one
    // Two ends are already counted since the snapshot, so only the third, that of the aborted
    // transfer, passes ended + 2.
    EXPECT_TRUE(work.WaitForEnd(ended + 2, 10));
    EXPECT_EQ(work.Pending(), 0u);
    auto cut = client->Get(m_Server.Url("/slow"));
    EXPECT_EQ(work.Pending(), 1u);
    client.reset();
    // No Update or wait comes in between: the count must be settled by the time the client's
    // destructor returns.
    EXPECT_EQ(work.Pending(), 0u);
    // The four ends are the HTTP error, the refused connection, the aborted request and the one
    // cut off by the client's destruction.
    EXPECT_EQ(work.Ended(), ended + 4);
    // Nothing pending: a wait returns at once.
    EXPECT_TRUE(work.WaitForEnd(work.Ended(), 10));
    EXPECT_TRUE(work.WaitForIdle(0));

    // Waiting for idle outlasts the first of two ends: it returns when the last one is in.
    client = std::make_unique<HttpClient>(m_Operations);
    auto first = client->Get(m_Server.Url("/slow"));
    auto second = client->Get(m_Server.Url("/slow"));
    at = Clock::now();
    EXPECT_FALSE(work.WaitForIdle(0.05));
    EXPECT_TRUE(work.WaitForIdle(10));
    EXPECT_LT(secondsSince(at), 5.0);
    EXPECT_EQ(work.Pending(), 0u);
    Pump(m_Operations, *first);
    Pump(m_Operations, *second);
    EXPECT_EQ(first->Response().Text(), "late");
    EXPECT_EQ(second->Response().Text(), "late");
}
