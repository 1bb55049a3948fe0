// The main stage fought by the real game against the real server.
#include <gtest/gtest.h>

#include "GameRun.h"

namespace Ostrand::EndToEnd
{
namespace
{

std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// The amount of a prop in the summary's props list (id:amount,...); -1 without an entry.
long long PropAmount(const GameResult& result, const std::string& id)
{
    const std::string props = "," + result["props"];
    const auto at = props.find("," + id + ":");
    if (at == std::string::npos)
    {
        return -1;
    }
    return std::stoll(props.substr(at + id.size() + 2));
}

TEST(BattleRunEndToEnd, ANewAccountsMinuteKillsEarnsGoldAndClearsWavesThenTheNextRunGoesOn)
{
    const std::filesystem::path dir = FreshDir(TestName());
    Server server(dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);

    // The merge board's moves are off: the gold the minute earns stays in the record.
    const GameResult first =
        RunGame(dir / "client", {"--server", server.GameUrl(), "--seconds", "60", "--moves-off", "UIMainCombine"});
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first["state"], "FsmMainPage");
    EXPECT_GT(std::stoi(first["kills"]), 0) << first.Output;
    // Every unit is shown: the leader and each enemy, the killed ones among them, had a view.
    EXPECT_GT(std::stoi(first["unit_views"]), std::stoi(first["kills"])) << first.Output;
    EXPECT_GT(PropAmount(first, "1"), 500);  // the new account's 500 gold
    const int stage = std::stoi(first["stage"]);
    const int wave = std::stoi(first["wave"]);
    EXPECT_TRUE(stage > 1 || wave > 0) << "stage " << stage << " wave " << wave;

    // A short second run starts where the stored record stands and does not fall behind it.
    const GameResult second = RunGame(dir / "client", {"--server", server.GameUrl(), "--seconds", "5"});
    ASSERT_EQ(second.ExitCode, 0) << second.Output;
    EXPECT_EQ(second["uid"], first["uid"]);
    EXPECT_EQ(std::stoi(second["stage"]), stage);
    EXPECT_GE(std::stoi(second["wave"]), wave);
}

}  // namespace
}  // namespace Ostrand::EndToEnd
