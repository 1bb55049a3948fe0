// A fixture account past the market's stage: the login gift is claimed and closed, the headless
// player opens the activity hub, works its windows and enters the market from it; the run logs no
// error, missing text or asset.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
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
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The tutorial's equipment complaint is known and expected.
        if ((lower.find("[error]") != std::string::npos || lower.find("missing") != std::string::npos ||
             line.find("GetLanguage Cfg Failed") != std::string::npos) &&
            line.find("UIEquipment shows no best item") == std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(ActivityRunEndToEnd, AnAccountPastTheMarketsStageClaimsTheGiftAndEntersTheMarketFromTheHub)
{
    const std::filesystem::path dir = FreshDir("ActivityRunEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    // The market's period as started when its stage was first passed (an account stored past that
    // stage does not start it at load).
    const FixtureAccount account = MakeFixtureAccount(dir, 30, [](nlohmann::ordered_json& record)
    {
        record["GameMarketData"]["EndTimeStamp"] = static_cast<std::int64_t>(std::time(nullptr)) + 6 * 86400;
    });
    ASSERT_FALSE(account.Uid.empty());

    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "600"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["uid"], account.Uid);
    EXPECT_EQ(Played(run, "login_gift_close"), 1) << run["played"];
    EXPECT_GE(Played(run, "open_activity"), 1) << run["played"];
    EXPECT_GE(Played(run, "activity_entry"), 1) << run["played"];
    EXPECT_EQ(Played(run, "activity_market"), 1) << run["played"];
    EXPECT_EQ(Complaints(run.Output), std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::EndToEnd
