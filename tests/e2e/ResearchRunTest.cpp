// A fixture account past stage 15 holding ore, research tickets, CP and the skills of a book row:
// the headless player starts, speeds up and collects a research from the mine hub, raises mastery
// nodes on the character hub and the book row from the main screen, and the run logs no error,
// missing text or asset.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// Props ids of the default data: ore cubes, mastery points, research tickets, the mine's pickaxes.
constexpr const char* OreCubeId = "3";
constexpr const char* CpId = "6";
constexpr const char* TicketId = "35";
constexpr const char* PickaxeId = "27";
constexpr int PastResearchStage = 20;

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
        if (lower.find("[error]") != std::string::npos || lower.find("missing") != std::string::npos ||
            line.find("GetLanguage Cfg Failed") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

int Field(const GameResult& run, const char* name)
{
    const std::string text = run[name];
    return text.empty() ? -1 : std::stoi(text);
}

TEST(ResearchRunEndToEnd, AFixtureAccountResearchesRaisesMasteryAndLevelsABookRow)
{
    const std::filesystem::path dir = FreshDir("ResearchRunEndToEnd");
    const FixtureAccount account = MakeFixtureAccount(dir, PastResearchStage, [](nlohmann::ordered_json& record)
    {
        record["PropsPackage"][OreCubeId] = "500";
        record["PropsPackage"][CpId] = "6";
        record["PropsPackage"][TicketId] = "3";
        record["PropsPackage"][PickaxeId] = "0";
        // The four skills of the first skill row of the book, each at level 2.
        record["SkillData"]["SkillsLevel"] = {{"1", 2}, {"2", 2}, {"3", 2}, {"4", 2}};
    });
    ASSERT_FALSE(account.Uid.empty());

    Server server(dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(dir / "client", {"--server", server.GameUrl(), "--seconds", "900"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["uid"], account.Uid);
    for (const char* move : {"open_research", "start_research", "research_ad", "close_research_complete",
                             "open_mastery", "hold_mastery", "open_book", "level_book_row"})
    {
        EXPECT_GE(Played(run, move), 1) << move << " in " << run["played"];
    }
    EXPECT_GE(Field(run, "research"), 1) << run.Output;
    EXPECT_GE(Field(run, "mastery"), 1) << run.Output;
    EXPECT_GE(Field(run, "book"), 2) << run.Output;
    EXPECT_EQ(Complaints(run.Output), std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::EndToEnd
