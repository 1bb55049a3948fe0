// The game's rankings and exchange codes against the real ostrand-server: uploaded scores show in
// the details, an ended board settles once with the tier of its rank, a code is redeemed once.
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "../net/NetFakes.h"
#include "../support/RawHttp.h"
#include "../support/ServerClient.h"
#include "../support/ServerProcess.h"
#include "GameServer.h"
#include "RankingFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
namespace fs = std::filesystem;

constexpr std::int64_t Round = 1000;

// Only the gem dungeon board has an activity, so only it settles here.
std::map<std::string, std::string> OneActivitySources()
{
    auto sources = RankingSources(true);
    sources["ranking_tbtoprankingactivity"] = Rows({RankingRow("GemDungRank")});
    return sources;
}

// One run of the game on a device directory, over HTTP to the server, with the managers the
// ranking rewards reach.
class Client : public ServerClient
{
public:
    Client(const fs::path& device, const std::string& url, const std::string& deviceId)
        : ServerClient(device, url, deviceId, OneActivitySources())
    {
        Singletons().CreateSingleton<RedDotMgr>();
        Singletons().CreateSingleton<SystemUnLockMgr>();
        Singletons().CreateSingleton<WindowPopupMgr>();
        m_Tips.Add<ShowCommonTipsEvent>([this](ShowCommonTipsEvent& m) { Tips.push_back(m.Tips); });
    }

    // Logs the device in and loads its record; the first ranking refresh has its answer.
    bool LogIn()
    {
        if (!LogInAndLoad())
        {
            return false;
        }
        Save();
        return RunUntil([&] { return !Data().IsLoginCheckRunning() && Data().rankingInfos.has_value(); });
    }

    std::vector<std::string> Tips;

private:
    Platform::ListenerGroup m_Tips;
};

class RankingServerTest : public ::testing::Test
{
protected:
    fs::path Dir(const std::string& name)
    {
        return fs::path(OSTRAND_BINARY_DIR) / "test-tmp" / "rankings" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name() / name;
    }
    void SetUp() override
    {
        fs::remove_all(Dir(""));
        fs::create_directories(Dir(""));
        L10nHelper::SetDeviceLanguage(SystemLanguage::English);
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        std::ofstream(Dir("codes.json")) << R"({"codes": [{"Code": "WELCOME", "Rewards": {"2": "100", "1": "7", "4040": "1"}}]})";
        m_Server = std::make_unique<ServerProcess>(
            Dir("server"), std::vector<std::string>{"--package", OSTRAND_PACKAGE_DIR, "--test-admin", "--open-time",
                                                    std::to_string(now - 10), "--ranking-seconds",
                                                    std::to_string(Round), "--codes", Dir("codes.json").string()});
        ASSERT_GT(m_Server->Port(), 0) << m_Server->Output();
    }
    void TearDown() override { L10nHelper::SetDeviceLanguage(std::nullopt); }

    std::unique_ptr<Client> NewClient(const std::string& device)
    {
        fs::create_directories(Dir(device));
        auto client = std::make_unique<Client>(Dir(device), m_Server->Url(), device);
        EXPECT_TRUE(client->LogIn()) << m_Server->Output();
        return client;
    }
    void ShiftClock(std::int64_t seconds)
    {
        ProtoBuf::C2SPacket packet;
        packet.set_msgid(Server::GameServer::AdminShiftClockMsg);
        packet.set_data(std::to_string(seconds));
        RawConnection connection(m_Server->Port());
        ASSERT_TRUE(connection.Send(PostRequest(packet.SerializeAsString(), true)));
        const auto answer = connection.Read();
        ASSERT_TRUE(answer && answer->Status == 200);
    }

    std::unique_ptr<ServerProcess> m_Server;
};

TEST_F(RankingServerTest, UploadedScoresShowInTheDetailsAndAnEndedBoardSettlesOnceWithItsTier)
{
    constexpr int Kind = RankKinds::GemDung;
    auto rival = NewClient("device-b");
    RankingScoreHandleEvent::Final(Cfg::RankActivity::GemDungRank, 500);
    // Requests go out one at a time: once the details are back, the upload before them is in.
    rival->Steps(2);
    auto rivalDetails = rival->Data().RequestRankingDetails(Kind);
    ASSERT_TRUE(rival->Await(rivalDetails));
    rival.reset();
    auto a = NewClient("device-a");
    RankingScoreHandleEvent::Final(Cfg::RankActivity::GemDungRank, 120);
    a->Steps(2);
    auto details = a->Data().RequestRankingDetails(Kind);
    const auto shown = a->Await(details);
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->userrankingdata().rankscore(), 120u);
    EXPECT_EQ((*shown)->userrankingdata().ranknum(), 2);
    ASSERT_EQ((*shown)->rankingdatas_size(), 2);
    EXPECT_EQ((*shown)->rankingdatas(0).rankscore(), 500u);

    // The round ends; the next run of the game settles it: rank 2 takes the band up to 3.
    ASSERT_EQ(a->Gems(), Platform::BigInteger(0));
    a.reset();
    ShiftClock(Round);
    a = NewClient("device-a");
    ASSERT_TRUE(a->RunUntil([&] { return a->Gems() > Platform::BigInteger(0); }));
    EXPECT_EQ(a->Gems(), Platform::BigInteger(600));
    // Polls and later runs pay nothing more.
    a->Steps(120);
    EXPECT_EQ(a->Gems(), Platform::BigInteger(600));
    a.reset();
    a = NewClient("device-a");
    a->Steps(60);
    EXPECT_EQ(a->Gems(), Platform::BigInteger(600));
    const RankingInfo* board = nullptr;
    for (const RankingInfo& info : *a->Data().rankingInfos)
    {
        board = info.Type == Kind ? &info : board;
    }
    ASSERT_TRUE(board);
    EXPECT_GT(board->EndTime, TimeHelper::GetTimeStamp());
}

TEST_F(RankingServerTest, ACodeIsRedeemedOnceAndASecondTryShowsTheUsedTip)
{
    auto a = NewClient("device-a");
    ASSERT_EQ(a->Gems(), Platform::BigInteger(0));
    auto redeem = a->Data().RequestCodeRewards("WELCOME");
    const auto first = a->Await(redeem);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, ProtoBuf::ErrorCode_None);
    EXPECT_EQ(a->Gems(), Platform::BigInteger(100));
    auto again = a->Data().RequestCodeRewards("WELCOME");
    const auto second = a->Await(again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->first, ProtoBuf::ErrorCode_CodeRewards_Used_Error);
    EXPECT_EQ(a->Gems(), Platform::BigInteger(100));
    EXPECT_EQ(a->Tips, std::vector<std::string>{"used"});
}

}  // namespace
}  // namespace Ostrand::Game
