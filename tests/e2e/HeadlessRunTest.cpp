// How the headless runner spends real time: ahead of it while nothing is in flight, with it while the
// game waits for the server.
#include <gtest/gtest.h>

#include <cstdio>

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

struct Wall
{
    double Total = -1;
    double Game = -1;
    double Frames = -1;
    double Server = -1;
    unsigned long long Exchanges = 0;
};

Wall ParseWall(const std::string& output)
{
    Wall wall;
    const auto at = output.rfind("wall: ");
    if (at != std::string::npos)
    {
        std::sscanf(output.c_str() + at,
                    "wall: %lf s for %lf s of game time (%*[^)]): frames %lf s, waiting for the server %lf s over "
                    "%llu exchanges",
                    &wall.Total, &wall.Game, &wall.Frames, &wall.Server, &wall.Exchanges);
    }
    return wall;
}

TEST(HeadlessRunEndToEnd, TheRunWaitsOutEveryExchangeAndAStalledServerHoldsGameTimeToRealTime)
{
    const std::filesystem::path dir = FreshDir(TestName());
    {
        Server server(dir / "server", BuildPath("content"));
        ASSERT_NE(server.Port(), 0);
        const GameResult run = RunGame(dir / "client", {"--server", server.GameUrl(), "--seconds", "120"});
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        const Wall wall = ParseWall(run.Output);
        EXPECT_DOUBLE_EQ(wall.Game, 120.0) << run.Output;
        // Server state, login and every accepted upload count among the exchanges the run waits for.
        EXPECT_GE(wall.Exchanges, 2u + std::stoull(run["uploads"])) << run.Output;
        EXPECT_GT(std::stoi(run["uploads"]), 0) << run.Output;
    }

    // A server that never answers: from its first request on the game waits, so each frame lasts its
    // real time (the frames before it run at once). One game second reaches that request, whose
    // tries each wait out the whole request time-out, so a longer run only costs more waiting.
    Game::Testing::ServerProcess stalled(dir / "stalled", {"--package", BuildPath("content").string()});
    ASSERT_NE(stalled.Port(), 0);
    stalled.Stall();
    const GameResult run = RunGame(dir / "client2", {"--server", stalled.Url(), "--seconds", "1"});
    stalled.Kill();
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run["state"], "FsmMainPage");
    const Wall wall = ParseWall(run.Output);
    EXPECT_DOUBLE_EQ(wall.Game, 1.0) << run.Output;
    EXPECT_GE(wall.Server, 2.0) << run.Output;
}

}  // namespace
}  // namespace Ostrand::EndToEnd
