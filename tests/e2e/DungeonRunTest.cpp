// Fixture accounts past the dungeon unlock (one also past the traits with trait coins): the
// headless player opens the dungeon list from the tab bar and a detail, enters with a key or the
// free entry, comes back with the result and, on the traits page, rerolls; the summary shows it.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// Props ids and stages of the default data.
constexpr const char* GemKeyPropsId = "23";
constexpr const char* TraitCoinPropsId = "9";
constexpr int PastDungeonStage = 12;
constexpr int PastTraitStage = 22;

int Played(const std::string& played, const std::string& move)
{
    const std::string key = move + ":";
    size_t at = 0;
    while ((at = played.find(key, at)) != std::string::npos)
    {
        if (at == 0 || played[at - 1] == ',')
            return std::atoi(played.c_str() + at + key.size());
        at += key.size();
    }
    return 0;
}

// "<gem>/<coin>/<relic>/<trait>" as numbers; empty when the field is malformed.
std::vector<int> Levels(const std::string& field)
{
    std::vector<int> levels;
    size_t from = 0;
    while (from <= field.size())
    {
        const size_t slash = field.find('/', from);
        const std::string part = field.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty())
            return {};
        levels.push_back(std::atoi(part.c_str()));
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    return levels.size() == 4 ? levels : std::vector<int>{};
}

GameResult RunFixture(const std::filesystem::path& dir, int stage, const char* name,
                      const std::function<void(nlohmann::ordered_json&)>& edit, int seconds)
{
    const FixtureAccount account = MakeFixtureAccount(dir, stage, edit);
    if (account.Uid.empty())
        return {};
    Server server(dir / "server", BuildPath("content"));
    if (server.Port() == 0)
        return {};
    GameResult run = RunGame(dir / "client", {"--server", server.GameUrl(), "--seconds", std::to_string(seconds)});
    std::ofstream(dir / (std::string(name) + ".log"), std::ios::binary) << run.Output;  // read when a move is missing
    return run;
}

TEST(DungeonRunEndToEnd, AnAccountPastTheDungeonUnlockEntersFromTheDetailAndTakesTheResult)
{
    const std::filesystem::path dir = FreshDir("DungeonRunEndToEnd");
    const GameResult run = RunFixture(dir, PastDungeonStage, "dungeons",
                                      [](nlohmann::ordered_json& record) { record["PropsPackage"][GemKeyPropsId] = "2"; },
                                      600);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_EQ(run["state"], "FsmMainPage") << run.Output;
    const std::string played = run["played"];
    for (const char* move : {"open_dungeons", "dungeon_detail", "dungeon_enter"})
        EXPECT_GE(Played(played, move), 1) << move << " in " << played;
    EXPECT_GE(Played(played, "dungeon_result_take") + Played(played, "dungeon_double_ad"), 1) << played;
    const std::vector<int> levels = Levels(run["dungeons"]);
    ASSERT_EQ(levels.size(), 4u) << run["dungeons"];
    EXPECT_GE(levels[0] + levels[1], 3) << run["dungeons"];
    EXPECT_FALSE(run.Says("GetLanguage Cfg Failed!"));
    EXPECT_FALSE(run.Says("[error]")) << run.Output;
}

TEST(DungeonRunEndToEnd, AnAccountPastTheTraitsRerollsItsTraitSlots)
{
    const std::filesystem::path dir = FreshDir("TraitRunEndToEnd");
    const GameResult run = RunFixture(dir, PastTraitStage, "traits",
                                      [](nlohmann::ordered_json& record) { record["PropsPackage"][TraitCoinPropsId] = "40"; },
                                      400);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_EQ(run["state"], "FsmMainPage") << run.Output;
    const std::string played = run["played"];
    for (const char* move : {"open_traits", "trait_reroll", "trait_auto", "trait_auto_confirm"})
        EXPECT_GE(Played(played, move), 1) << move << " in " << played;
    EXPECT_GE(std::atoi(run["rerolls"].c_str()), 3) << run.Output;
    EXPECT_FALSE(run.Says("GetLanguage Cfg Failed!"));
    EXPECT_FALSE(run.Says("[error]")) << run.Output;
}

}  // namespace
}  // namespace Ostrand::EndToEnd
