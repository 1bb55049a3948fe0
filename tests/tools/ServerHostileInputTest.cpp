// ostrand-server under input no client of the game sends: endless bodies and header lines, bursts
// of bad requests, slow peers (and more of them than connection slots), pipelined requests and
// text that is not UTF-8. Memory is read from /proc as a bound, never as a timing.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "ServerFixture.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class ServerHostileInputTest : public ServerFixture
{
protected:
    // The server still answers a plain request at once.
    void ExpectServing()
    {
        const auto start = Clock::now();
        const auto reply = Exchange(StatePacket());
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_ServerState);
        EXPECT_LT(SecondsSince(start), 1.0);
    }

    // Streams `piece` after `head` until the server stops taking it or `total` bytes went out; the
    // bytes sent.
    static std::size_t Stream(RawConnection& connection, const std::string& head, const std::string& piece,
                              std::size_t total)
    {
        if (!connection.Send(head))
        {
            return 0;
        }
        std::size_t sent = 0;
        while (sent < total && !connection.HasInput() && connection.Send(piece))
        {
            sent += piece.size();
        }
        return sent;
    }
};

TEST_F(ServerHostileInputTest, ChunkedBodiesAreCutOffAtTheBodyLimit)
{
    Start();
    constexpr std::size_t Gib = std::size_t{1} << 30;
    std::string chunk = "100000\r\n" + std::string(0x100000, 'x') + "\r\n";
    std::atomic<std::size_t> mostSent{0};
    std::vector<std::thread> senders;
    for (int i = 0; i < 4; ++i)
    {
        senders.emplace_back(
            [&]
            {
                RawConnection connection(m_Server->Port());
                const std::size_t sent = Stream(
                    connection, "POST /game HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", chunk, Gib);
                EXPECT_TRUE(connection.WaitForClose());
                std::size_t seen = mostSent.load();
                while (sent > seen && !mostSent.compare_exchange_weak(seen, sent))
                {
                }
            });
    }
    for (auto& sender : senders)
    {
        sender.join();
    }
    // The default limit is 8 MiB; what is in flight in the socket buffers comes on top.
    EXPECT_LT(mostSent.load(), std::size_t{64} << 20);
    if (MemoryBoundsApply)
    {
        EXPECT_LT(MemoryOf(m_Server->Pid()).PeakMiB, 100.0);
    }
    ExpectServing();
}

TEST_F(ServerHostileInputTest, OverlongRequestLinesAndHeadersAreAnsweredBeforeTheyAreRead)
{
    Start({"--max-body", "1048576"});
    struct Case
    {
        const char* what;
        std::string head;
        std::string piece;  // repeated until the server answers
        int status;
    };
    std::string manyHeaders = "GET /CDN/PC/1.0.0/manifest.json HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 150; ++i)
    {
        manyHeaders += "X-Header-" + std::to_string(i) + ": 1\r\n";
    }
    const Case cases[] = {
        {"request line", "GET /", std::string(65536, 'a'), 414},
        {"header line", "GET / HTTP/1.1\r\nHost: x\r\nX-Long: ", std::string(65536, 'a'), 431},
        {"header count", manyHeaders + "\r\n", "", 431},
        {"declared body", "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n", std::string(65536, 'b'),
         413},
    };
    for (const Case& c : cases)
    {
        RawConnection connection(m_Server->Port());
        const std::size_t sent = c.piece.empty() ? (connection.Send(c.head), 0)
                                                 : Stream(connection, c.head, c.piece, std::size_t{256} << 20);
        EXPECT_LT(sent, std::size_t{8} << 20) << c.what;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->Status, c.status) << c.what;
    }
    if (MemoryBoundsApply)
    {
        EXPECT_LT(MemoryOf(m_Server->Pid()).PeakMiB, 100.0);
    }
    ExpectServing();
}

TEST_F(ServerHostileInputTest, AfterABurstOfBadRequestsMemoryIsBackNearItsBaseline)
{
    Start();
    ExpectServing();
    const double baseline = MemoryOf(m_Server->Pid()).ResidentMiB;
    std::string bigChunks = "POST /game HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 12; ++i)
    {
        bigChunks += "100000\r\n" + std::string(0x100000, 'y') + "\r\n";
    }
    bigChunks += "0\r\n\r\n";
    std::string manyHeaders = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < 20000; ++i)
    {
        manyHeaders += "H: v\r\n";
    }
    const std::string kinds[] = {
        bigChunks,
        PostRequest(std::string(7 << 20, '\xff'), true),  // a full body that is no packet
        "GET /" + std::string(3 << 20, 'b') + " HTTP/1.1\r\n\r\n",
        manyHeaders + "\r\n",
        "garbage\r\n\r\n",
    };
    for (int round = 0; round < 40; ++round)
    {
        for (const std::string& request : kinds)
        {
            RawConnection connection(m_Server->Port());
            connection.Send(request);
            connection.WaitForClose(0.5);
        }
    }
    ExpectServing();
    const auto after = MemoryOf(m_Server->Pid());
    if (MemoryBoundsApply)
    {
        EXPECT_LT(after.ResidentMiB, baseline + 32) << "baseline " << baseline << " MiB, peak " << after.PeakMiB;
    }
}

TEST_F(ServerHostileInputTest, SlowPeersDelayNoRequestAndTheServerStopsPromptly)
{
    Start();
    std::vector<std::unique_ptr<RawConnection>> peers;
    for (int i = 0; i < 100; ++i)
    {
        peers.push_back(std::make_unique<RawConnection>(m_Server->Port()));
        ASSERT_TRUE(peers.back()->Send("POST /game HTTP/1.1\r\n"));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread trickle(
        [&]
        {
            for (int line = 0; !stop; ++line)
            {
                for (auto& peer : peers)
                {
                    peer->Send("X-Slow-" + std::to_string(line) + ": 1\r\n");
                }
                ++rounds;
                for (int i = 0; i < 20 && !stop; ++i)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        });
    // Each peer has sent a second header line, a while after its first.
    EXPECT_TRUE(WaitUntil([&] { return rounds >= 2; })) << "the peers' second lines never went out";
    for (int i = 0; i < 5; ++i)
    {
        ExpectServing();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    const auto start = Clock::now();
    EXPECT_EQ(m_Server->Terminate(), 0);
    EXPECT_LT(SecondsSince(start), 2.0);
    stop = true;
    trickle.join();
}

TEST_F(ServerHostileInputTest, PeersTricklingHeadLinesLoseTheirSlotsAtTheHeadDeadline)
{
    // More peers than the server's 1000 connections, each a descriptor here too.
    constexpr std::size_t Peers = 1100;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < Peers + 256 && files.rlim_cur < files.rlim_max)
    {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < Peers + 256)
    {
        GTEST_SKIP() << "needs " << Peers + 256 << " descriptors, the limit is " << files.rlim_cur;
    }
    // A line every second keeps each peer far inside the 10 s idle timeout: only the head deadline
    // can take its slot.
    constexpr int Deadline = 2;
    Start({"--head-seconds", std::to_string(Deadline)});
    std::vector<std::unique_ptr<RawConnection>> peers;
    const auto first = Clock::now();
    for (std::size_t i = 0; i < Peers; ++i)
    {
        peers.push_back(std::make_unique<RawConnection>(m_Server->Port()));
        ASSERT_TRUE(peers.back()->Send("POST /game HTTP/1.1\r\n")) << i;
    }
    const auto closed = [&]
    {
        return std::count_if(peers.begin(), peers.end(), [](const auto& peer) { return peer->HasInput(); });
    };
    std::atomic<bool> stop{false};
    std::thread trickle(
        [&]
        {
            for (int line = 0; !stop; ++line)
            {
                for (auto& peer : peers)
                {
                    if (!peer->HasInput())
                    {
                        peer->Send("X-Slow-" + std::to_string(line) + ": 1\r\n");
                    }
                }
                for (int i = 0; i < 10 && !stop; ++i)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        });
    // Before the deadline every peer keeps its connection (read only while that is still sure).
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const auto early = closed();
    if (SecondsSince(first) < Deadline - 0.2)
    {
        EXPECT_EQ(early, 0);
    }
    // Past the deadline the connections that held every slot are closed and a request is answered
    // at once, while the peers left over from the backlog still trickle.
    std::this_thread::sleep_for(std::chrono::duration<double>(Deadline + 1.5 - SecondsSince(first)));
    const auto start = Clock::now();
    const auto reply = Exchange(StatePacket());
    const double seconds = SecondsSince(start);
    EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_ServerState);
    EXPECT_LT(seconds, 1.0);
    EXPECT_GE(closed(), 1000);
    std::cout << "a request " << SecondsSince(first) - seconds << " s into " << Peers
              << " trickling peers was answered in " << seconds * 1000 << " ms\n";
    stop = true;
    trickle.join();
    EXPECT_TRUE(m_Server->WaitForOutput("took longer than 2 s", 1));
}

TEST_F(ServerHostileInputTest, TheHeadDeadlineCountsFromEachHeadsFirstByte)
{
    Start({"--head-seconds", "1"});
    RawConnection connection(m_Server->Port());
    const std::string request = PostRequest(StatePacket());
    // Quiet for longer than the deadline, then a head that takes half of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(connection.Send(request.substr(0, 10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(connection.Send(request.substr(10)));
    auto answer = connection.Read(5);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, 200);
    // Kept alive past the deadline in all: each request's head has its own.
    for (int i = 0; i < 2; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        ASSERT_TRUE(connection.Send(request)) << i;
        answer = connection.Read(5);
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->Status, 200) << i;
    }
    EXPECT_EQ(m_Server->Output().find("took longer than"), std::string::npos) << m_Server->Output();
}

TEST_F(ServerHostileInputTest, KeptAliveRepliesWaitForNoAckAndPipelinedOnesComeInOrder)
{
    Start();
    const auto account = Login("device-k");
    ASSERT_TRUE(account);
    RawConnection connection(m_Server->Port());
    // With the head and body of a reply in two sends and Nagle on, a login reply on a reused
    // connection waited for the peer's delayed ACK, about 40 ms each.
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i)
    {
        const auto start = Clock::now();
        ASSERT_TRUE(connection.Send(PostRequest(LoginPacket("device-k", account->auth()))));
        const auto answer = connection.Read();
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->Status, 200);
        seconds.push_back(SecondsSince(start));
    }
    std::sort(seconds.begin(), seconds.end());
    EXPECT_LT(seconds[seconds.size() / 2], 0.030);

    // Three requests in one write: the replies follow their order (the unknown id answers 10301).
    ProtoBuf::C2SGetServerData unknown;
    const std::string pipelined = PostRequest(StatePacket()) + PostRequest(Packet(ProtoBuf::Msg_C2S_GetServerData, unknown)) +
                                  PostRequest(LoginPacket("device-p"));
    ASSERT_TRUE(connection.Send(pipelined));
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
    {
        const auto answer = connection.Read();
        ASSERT_TRUE(answer) << i;
        ProtoBuf::S2CPacket reply;
        ASSERT_TRUE(reply.ParseFromString(answer->Body));
        ids.push_back(reply.msgid());
    }
    EXPECT_EQ(ids, (std::vector<int>{ProtoBuf::Msg_S2C_ServerState, ProtoBuf::Msg_S2C_GetServerData,
                                     ProtoBuf::Msg_S2C_Login}));
}

TEST_F(ServerHostileInputTest, TextThatIsNotUtf8IsLoggedOncePerRequest)
{
    Start();
    ProtoBuf::C2SLogin login;
    login.set_version("1.0.0");
    // Built by hand: the generated setters would refuse the bytes.
    const std::string badDevice = std::string("\x0a\x03\xff\xfe\xfd", 5) + login.SerializeAsString();
    ProtoBuf::C2SPacket packet;
    packet.set_msgid(ProtoBuf::Msg_C2S_Login);
    packet.set_data(badDevice);
    const std::string badGuid = std::string("\x0a\x02\xc3\x28", 4) + packet.SerializeAsString();
    for (const std::string& body : {packet.SerializeAsString(), badGuid})
    {
        const auto reply = Exchange(body);
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_Param_Error);
    }
    ExpectServing();
    ASSERT_TRUE(m_Server->WaitForOutput("a request refused"));
    const std::string& out = m_Server->Output();
    EXPECT_EQ(out.find("libprotobuf"), std::string::npos) << out;
    std::size_t lines = 0;
    for (auto at = out.find(" refused: String field"); at != std::string::npos;
         at = out.find(" refused: String field", at + 1))
    {
        ++lines;
    }
    EXPECT_EQ(lines, 2u) << out;
}

}  // namespace
}  // namespace Ostrand::Game::Testing
