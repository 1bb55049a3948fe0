// Two fixture accounts against the real server on the ranking event's third day: both upload their
// progress, every standing progress board then lists each of them with its name and score, the
// headless player looks through the seven kinds and a card, and claims the event's reached score
// tasks and completed rounds once each: a later run pays none of them again.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/RawHttp.h"
#include "FixtureAccount.h"
#include "GameRun.h"
#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

using Game::Testing::PostRequest;
using Game::Testing::RawConnection;
using Game::Testing::ServerProcess;

int Played(const GameResult& run, const std::string& move)
{
    std::istringstream list(run["played"]);
    std::string item;
    while (std::getline(list, item, ','))
    {
        const auto colon = item.find(':');
        if (item.substr(0, colon) == move)
        {
            return std::stoi(item.substr(colon + 1));
        }
    }
    return 0;
}

std::vector<std::string> Complaints(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
    {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower.find("[error]") != std::string::npos || lower.find("missing") != std::string::npos ||
            line.find("GetLanguage Cfg Failed") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// The progress a fixture account uploads: main stage 12 (the event's unlock), the four dungeons and
// a mine eleven rows down.
struct Progress
{
    std::string Name;
    int Gem = 0;
    int Coin = 0;
    int Relic = 0;
    int Trait = 0;
    int MineRow = 0;
};

void Apply(const Progress& progress, nlohmann::ordered_json& record)
{
    record["NickName"] = progress.Name;
    record["MaxGemStageId"] = progress.Gem;
    record["MaxCoinStageId"] = progress.Coin;
    record["MaxRelicStageId"] = progress.Relic;
    record["MaxTraitWaveIndex"] = progress.Trait;
    const nlohmann::ordered_json rock = {{"cellType", 1},       {"rewardType", -1}, {"rewardPropId", -1},
                                         {"rewardPropNum", -1}, {"clickCnt", 0},    {"seeFlag", 0}};
    nlohmann::ordered_json columns = nlohmann::ordered_json::array();
    for (int c = 0; c < 6; ++c)
    {
        columns.push_back(nlohmann::ordered_json::array());
        for (int r = 0; r < 7; ++r)
        {
            columns.back().push_back(rock);
        }
    }
    record["MineData"] = {
        {"TileMapData", {{"DataList", columns}, {"Row", progress.MineRow}, {"recoveryTime", 0}}}};
}

// The server's answers as any logged-in player gets them.
class Observer
{
public:
    explicit Observer(int port) : m_Port(port)
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid("ranking-observer");
        login.set_version("1.0.0");
        ProtoBuf::S2CLogin answer;
        const auto reply = Exchange(ProtoBuf::Msg_C2S_Login, login);
        if (reply.error() == ProtoBuf::ErrorCode_None && answer.ParseFromString(reply.data()))
        {
            m_Token = answer.logindata().token();
        }
    }
    bool LoggedIn() const { return !m_Token.empty(); }

    std::optional<ProtoBuf::S2CGetRankingDetails> Board(int kind)
    {
        ProtoBuf::C2SGetRankingDetails ask;
        ask.set_type(kind);
        const auto reply = Exchange(ProtoBuf::Msg_C2S_GetRankingDetails, ask);
        ProtoBuf::S2CGetRankingDetails details;
        if (reply.error() != ProtoBuf::ErrorCode_None || !details.ParseFromString(reply.data()))
        {
            return std::nullopt;
        }
        return details;
    }

private:
    ProtoBuf::S2CPacket Exchange(ProtoBuf::Msg msg, const google::protobuf::Message& data)
    {
        ProtoBuf::C2SPacket packet;
        char guid[37];
        std::snprintf(guid, sizeof guid, "cccccccc-0000-0000-0000-%012d", ++m_Guids);
        packet.set_guid(guid);
        packet.set_msgid(msg);
        packet.set_data(data.SerializeAsString());
        packet.set_token(m_Token);
        ProtoBuf::S2CPacket reply;
        reply.set_error(ProtoBuf::ErrorCode_RequestError);
        RawConnection connection(m_Port);
        if (connection.Send(PostRequest(packet.SerializeAsString(), true)))
        {
            const auto answer = connection.Read();
            if (answer && answer->Status == 200)
            {
                reply.ParseFromString(answer->Body);
            }
        }
        return reply;
    }

    int m_Port;
    std::string m_Token;
    int m_Guids = 0;
};

std::string Listed(const std::vector<int>& values)
{
    std::string text;
    for (int v : values)
    {
        text += (text.empty() ? "" : ",") + std::to_string(v);
    }
    return text;
}

// The claimed score tasks and rounds of the main-stage event in a copy of the record.
std::pair<std::string, std::string> Claimed(const nlohmann::json& record)
{
    const auto list = [&](const char* field)
    {
        // Saved as a map by kind; the main stage is kind 1.
        std::vector<int> values;
        if (record.is_object() && record.contains("TotalRankingData") &&
            record["TotalRankingData"].is_object() && record["TotalRankingData"].contains(field) &&
            record["TotalRankingData"][field].is_object())
        {
            const auto& lists = record["TotalRankingData"][field];
            for (const char* key : {"1", "ProgressMainStage"})
            {
                if (lists.contains(key))
                {
                    values = lists[key].get<std::vector<int>>();
                }
            }
        }
        return Listed(values);
    };
    return {list("TopRankingGotTaskIds"), list("TopRankingGotRoundIds")};
}

// The reached targets of the main-stage event (3 and 6 of round 0, 15 and 30 of round 1) and the
// rounds completed, each once, in the order paid.
const std::map<std::string, std::string> RoundsOfTasks = {{"3,6", "0"}, {"3,6,15", "0"}, {"3,6,15,30", "0,1"}};

// A copy of the record can be taken between two taps: after a round's last target and before the
// round, which the player takes next.
void ExpectRoundsOfTasks(const std::pair<std::string, std::string>& claimed)
{
    const std::map<std::string, std::string> roundTakenNext = {{"3,6", ""}, {"3,6,15,30", "0"}};
    ASSERT_TRUE(RoundsOfTasks.contains(claimed.first)) << claimed.first;
    EXPECT_TRUE(claimed.second == RoundsOfTasks.at(claimed.first) ||
                (roundTakenNext.contains(claimed.first) && claimed.second == roundTakenNext.at(claimed.first)))
        << claimed.first << " with rounds " << claimed.second;
}

// The device saves the record as the run quits. The server's copy is the last upload, a few game
// seconds behind: it holds what the device held then.
void ExpectClaims(const std::pair<std::string, std::string>& device, const std::pair<std::string, std::string>& server)
{
    ExpectRoundsOfTasks(device);
    ExpectRoundsOfTasks(server);
    EXPECT_TRUE(device.first.starts_with(server.first)) << server.first << " against " << device.first;
    EXPECT_TRUE(device.second.starts_with(server.second)) << server.second << " against " << device.second;
}

TEST(RankingRunEndToEnd, TwoAccountsFillEveryProgressBoardAndTheEventsReachedTasksPayOnce)
{
    const std::filesystem::path dir = FreshDir("RankingRunEndToEnd");
    const auto serverDir = dir / "server";
    const Progress aster{"Aster", 4, 3, 2, 5, 12};
    const Progress birch{"Birch", 2, 6, 1, 3, 9};
    const FixtureAccount a = MakeFixtureAccount(
        dir, 12, [&](nlohmann::ordered_json& record) { Apply(aster, record); }, "client-a");
    ASSERT_FALSE(a.Uid.empty());
    const FixtureAccount b = MakeFixtureAccount(
        dir, 12, [&](nlohmann::ordered_json& record) { Apply(birch, record); }, "client-b");
    ASSERT_FALSE(b.Uid.empty());
    ASSERT_NE(a.Uid, b.Uid);

    // The third server day, on which stage 12 opens the ranking events.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    ServerProcess server(serverDir, {"--package", BuildPath("content").string(), "--open-time",
                                     std::to_string(now - 2 * 86400 - 3600)});
    ASSERT_NE(server.Port(), 0);
    auto args = [&](const char* seconds) {
        return std::vector<std::string>{"--server", server.Url(), "--seconds", seconds};
    };
    const GameResult first = RunGame(dir / "client-a", args("120"));
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    const GameResult run = RunGame(dir / "client-b", args("900"));
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["uid"], b.Uid);

    // Each standing board lists both accounts under their names with at least the progress they
    // came with (the runs may have gone further).
    Observer observer(server.Port());
    ASSERT_TRUE(observer.LoggedIn());
    const struct
    {
        int Kind;
        int Aster;
        int Birch;
    } boards[] = {{1, 12, 12},  // the main stage
                  {2, 1, 1},    // the roles' total level
                  {3, aster.MineRow - 1, birch.MineRow - 1},
                  {4, aster.Gem, birch.Gem},
                  {5, aster.Coin, birch.Coin},
                  {6, aster.Relic, birch.Relic},
                  {7, aster.Trait, birch.Trait}};
    for (const auto& board : boards)
    {
        SCOPED_TRACE("kind " + std::to_string(board.Kind));
        const auto details = observer.Board(board.Kind);
        ASSERT_TRUE(details);
        std::map<std::string, std::uint64_t> scores;
        for (const auto& row : details->rankingdatas())
        {
            scores[row.basedata().nickname()] = row.rankscore();
            EXPECT_EQ(std::to_string(row.basedata().uid()),
                      row.basedata().nickname() == "Aster" ? a.Uid : b.Uid);
        }
        ASSERT_EQ(scores.size(), 2u) << details->DebugString();
        EXPECT_GE(scores["Aster"], std::uint64_t(board.Aster));
        EXPECT_GE(scores["Birch"], std::uint64_t(board.Birch));
    }

    // B's player looked through every kind, saw a card, and took the reached tasks and the round.
    EXPECT_GE(Played(run, "open_progress_ranking"), 1) << run["played"];
    EXPECT_GE(Played(run, "progress_ranking_kind"), 6) << run["played"];
    EXPECT_GE(Played(run, "progress_ranking_card"), 1) << run["played"];
    EXPECT_GE(Played(run, "progress_ranking_close"), 1) << run["played"];
    EXPECT_GE(Played(run, "open_top_ranking"), 1) << run["played"];
    EXPECT_GE(Played(run, "ranking_score_task"), 3) << run["played"];
    const auto claimed = Claimed(DeviceRecord(dir / "client-b", b.Uid));
    ExpectClaims(claimed, Claimed(nlohmann::json::parse(ServerRecord(serverDir, b.Uid), nullptr, false)));
    EXPECT_EQ(Complaints(first.Output), std::vector<std::string>{});
    EXPECT_EQ(Complaints(run.Output), std::vector<std::string>{});

    // Opened again, the event pays what it paid before not a second time.
    const GameResult again = RunGame(dir / "client-b", args("900"));
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_GE(Played(again, "open_top_ranking"), 1) << again["played"];
    const auto later = Claimed(DeviceRecord(dir / "client-b", b.Uid));
    ExpectClaims(later, Claimed(nlohmann::json::parse(ServerRecord(serverDir, b.Uid), nullptr, false)));
    EXPECT_TRUE(later.first.starts_with(claimed.first)) << later.first;
    EXPECT_TRUE(later.second.starts_with(claimed.second)) << later.second;
    EXPECT_EQ(Complaints(again.Output), std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::EndToEnd
