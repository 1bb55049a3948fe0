// The first tutorial of a new account over real runs: left half done by a run whose player does not
// play the guide's moves, it starts again from its first step on the next run, which taps it through.
#include <gtest/gtest.h>

#include "GameRun.h"

namespace Ostrand::EndToEnd
{
namespace
{

bool Lists(const std::string& list, const std::string& item)
{
    return ("," + list + ",").find("," + item + ",") != std::string::npos;
}

TEST(GuideEndToEnd, AGuideLeftHalfDoneStartsAgainFromItsFirstStepAndIsTappedThrough)
{
    const std::filesystem::path dir = FreshDir("GuideEndToEnd");
    Server server(dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const auto client = dir / "client";

    // The guide's dialog waits for a tap that never comes; the mask keeps the other moves off.
    const GameResult first =
        RunGame(client, {"--server", server.GameUrl(), "--seconds", "60", "--moves-off", "UIGuide"});
    ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
    EXPECT_FALSE(Lists(first["guides_done"], "1"));
    EXPECT_EQ(first["played"].find("guide_"), std::string::npos);

    const GameResult second = RunGame(client, {"--server", server.GameUrl(), "--seconds", "120"});
    ASSERT_EQ(second["state"], "FsmMainPage") << second.Output;
    EXPECT_TRUE(Lists(second["guides_done"], "1")) << second["guides_done"];
    // Its three steps again from the first: the speech, then the two holes.
    EXPECT_TRUE(second.Says("guide: Welcome to Ostrand! Let me show you around.")) << second.Output;
    EXPECT_NE(second["played"].find("guide_dialog:"), std::string::npos) << second["played"];
    EXPECT_NE(second["played"].find("guide_hole:"), std::string::npos) << second["played"];
}

}  // namespace
}  // namespace Ostrand::EndToEnd
