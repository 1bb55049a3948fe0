// A fixture account past the idle reward's stage over three sessions against the real server, both
// clocks shifted as a player's days are: the first takes the blessings (free, then the first pack,
// free again once they ran out, then for gems), the second starts a day later and claims its idle
// reward once through the window, the third runs on the clock stepped back a day, so the idle
// clock starts in the future: nothing is offered or claimed.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

constexpr int Day = 86400;

// The count of `key` in a summary list "k:n,k:n"; 0 when it is not there.
long long Count(const std::string& list, const std::string& key)
{
    std::istringstream items(list);
    std::string item;
    while (std::getline(items, item, ','))
    {
        const auto colon = item.find(':');
        if (colon != std::string::npos && item.substr(0, colon) == key)
        {
            return std::stoll(item.substr(colon + 1));
        }
    }
    return 0;
}

// The lines that report an error, a missing text or a missing asset.
std::vector<std::string> Complaints(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
    {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // A leader cell's badge view outlives its cell now and then (the leader window's, not these).
        if (line.find("RedDotMonoView Is Null!") != std::string::npos)
        {
            continue;
        }
        if (lower.find("[error]") != std::string::npos || lower.find("missing") != std::string::npos ||
            line.find("GetLanguage Cfg Failed") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

long long SystemNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One session: the server and the game with both clocks `shift` seconds ahead.
GameResult Session(const std::filesystem::path& dir, int shift, int seconds)
{
    const std::string clock = std::to_string(shift);
    Game::Testing::ServerProcess server(dir / "server",
                                        {"--package", BuildPath("content").string(), "--clock-shift", clock});
    if (server.Port() == 0)
    {
        ADD_FAILURE() << "the server did not start";
        return {};
    }
    GameResult run = RunGame(dir / "client", {"--server", server.Url(), "--seconds", std::to_string(seconds),
                                              "--clock-shift", clock});
    // Read when a move is missing.
    std::ofstream(dir / ("run-" + std::to_string(seconds) + "s-at" + clock + ".log"), std::ios::binary)
        << run.Output;
    return run;
}

nlohmann::json StoredIdle(const std::filesystem::path& dir, const std::string& uid)
{
    const auto record = nlohmann::json::parse(ServerRecord(dir / "server", uid), nullptr, false);
    return record.is_object() && record.contains("OfflineData") ? record["OfflineData"] : nlohmann::json::object();
}

// What a full stretch away pays by each idle row of the shipped tables, as "<gold>/<items>".
std::set<std::string> CappedPayouts()
{
    std::ifstream in(std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / "../../data/tables/output_tbofflinereward.json");
    const auto table = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> payouts;
    for (const auto& row : table.is_object() ? table["rows"] : nlohmann::json::array())
    {
        const long long minutes = row["TimeMax"].get<long long>() / 60;
        const long long rate = std::stoll(row["GoldCollectNum"].get<std::string>()) /
                               (row["GoldCollectTime"].get<long long>() / 60);
        const long long items = row["TimeMax"].get<long long>() / row["ItemCollectTime"].get<long long>();
        payouts.insert(std::to_string(rate * minutes) + "/" + std::to_string(items));
    }
    return payouts;
}

TEST(IdleRunEndToEnd, BlessingsFreeThenByThePackThenForGemsTheIdleRewardADayLaterNoneOnAClockSteppedBack)
{
    const std::filesystem::path dir = FreshDir("IdleRunEndToEnd");
    const FixtureAccount account = MakeFixtureAccount(dir, 6, [](nlohmann::ordered_json& record)
    {
        record["PropsPackage"]["2"] = "5000";  // gems: the summons take some, a blessing 30
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::set<std::string> payouts = CappedPayouts();
    ASSERT_FALSE(payouts.empty());

    // Day one: long enough for the first blessings (a quarter of an hour) to run out twice while
    // the player also plays every other screen.
    const GameResult first = Session(dir, 0, 3600);
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first["uid"], account.Uid);
    const std::string played1 = first["played"];
    EXPECT_EQ(Count(first["bought"], "3001"), 1) << first["bought"];
    EXPECT_EQ(Count(played1, "blessing_buy_pack"), 1) << played1;
    // Three free, the pack's free one of each, then one for gems.
    EXPECT_EQ(Count(played1, "blessing_free"), 6) << played1;
    EXPECT_EQ(Count(played1, "blessing_gems"), 1) << played1;
    EXPECT_EQ(Count(played1, "ad_vip_close"), 1) << played1;
    // Not a stretch away yet: the idle button waits.
    EXPECT_EQ(Count(played1, "open_idle_reward"), 0) << played1;
    EXPECT_EQ(first["idle"], "0/0");
    EXPECT_EQ(Complaints(first.Output), std::vector<std::string>{});
    const nlohmann::json before = StoredIdle(dir, account.Uid);
    ASSERT_TRUE(before.contains("recoveryTime")) << before.dump();
    EXPECT_EQ(before["receiveCnt"], 0);

    // A day later: the capped stretch, claimed once through the window, restarts the idle clock.
    const long long secondStart = SystemNow() + Day;
    const GameResult second = Session(dir, Day, 600);
    const long long secondEnd = SystemNow() + Day;
    ASSERT_EQ(second.ExitCode, 0) << second.Output;
    const std::string played2 = second["played"];
    EXPECT_EQ(Count(played2, "idle_claim"), 1) << played2;
    EXPECT_TRUE(payouts.contains(second["idle"])) << second["idle"];
    EXPECT_EQ(Complaints(second.Output), std::vector<std::string>{});
    const nlohmann::json claimed = StoredIdle(dir, account.Uid);
    EXPECT_EQ(claimed["receiveCnt"], 1) << claimed.dump();
    EXPECT_GE(claimed["recoveryTime"].get<long long>(), secondStart - 1) << claimed.dump();
    EXPECT_LE(claimed["recoveryTime"].get<long long>(), secondEnd + 1) << claimed.dump();
    EXPECT_TRUE(claimed["weapons"].empty()) << claimed.dump();

    // The clock stepped back a day: the idle clock starts in the future, nothing is offered.
    const GameResult third = Session(dir, 0, 120);
    ASSERT_EQ(third.ExitCode, 0) << third.Output;
    EXPECT_EQ(Count(third["played"], "open_idle_reward"), 0) << third["played"];
    EXPECT_EQ(third["idle"], "0/0");
    EXPECT_EQ(Complaints(third.Output), std::vector<std::string>{});
    const nlohmann::json after = StoredIdle(dir, account.Uid);
    EXPECT_EQ(after["receiveCnt"], 1) << after.dump();
    EXPECT_EQ(after["recoveryTime"], claimed["recoveryTime"]);
    EXPECT_TRUE(after["weapons"].empty()) << after.dump();
}

}  // namespace
}  // namespace Ostrand::EndToEnd
