// A fixture account past the mine's stage: the headless player opens the mine from the tab bar,
// digs by tapping the board, leaves again, and the run logs no error, missing text or asset.
#include <algorithm>
#include <cctype>
#include <fstream>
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

// The count of a move in the summary's "played" list; 0 when it is not there.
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

// The lines of the output that report an error, a missing text or a missing asset.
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

TEST(MineRunEndToEnd, AnAccountPastTheMinesStageDigsTheMineByTapsAndLeavesIt)
{
    const std::filesystem::path dir = FreshDir("MineRunEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const FixtureAccount account = MakeFixtureAccount(dir, 14, [](nlohmann::ordered_json& record)
    {
        (void)record;  // the stage alone opens the mine
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;

    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "600"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["uid"], uid);
    EXPECT_GE(Played(run, "open_mine_tab"), 1) << run["played"];
    EXPECT_GE(Played(run, "open_mine"), 1) << run["played"];
    // The new mine's thirty pickaxes, and its drill and bomb once each.
    EXPECT_GE(Played(run, "mine_dig"), 30) << run["played"];
    EXPECT_GE(Played(run, "mine_tool"), 3) << run["played"];
    EXPECT_GE(Played(run, "mine_leave"), 1) << run["played"];
    EXPECT_GE(Played(run, "leave_mine_tab"), 1) << run["played"];
    EXPECT_EQ(Complaints(run.Output), std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::EndToEnd
