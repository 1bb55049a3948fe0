// The first tutorial of a new account over real runs: left half done when a run ends, it starts
// again from its first step on the next run, which taps it through.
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

    // Nine seconds of a new account's run end between the guide's second and third steps.
    const GameResult first = RunGame(client, {"--server", server.GameUrl(), "--seconds", "9"});
    ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
    ASSERT_FALSE(Lists(first["guides_done"], "1")) << "the first run no longer ends inside the guide";
    ASSERT_TRUE(Lists(first["played"], "guide_hole:1")) << "the first run no longer ends inside the guide: "
                                                        << first["played"];

    const GameResult second = RunGame(client, {"--server", server.GameUrl(), "--seconds", "120"});
    ASSERT_EQ(second["state"], "FsmMainPage") << second.Output;
    EXPECT_TRUE(Lists(second["guides_done"], "1")) << second["guides_done"];
    // Its three steps again from the first: the speech, then the two holes.
    EXPECT_TRUE(second.Says("guide: Welcome to Ostrand! Let me show you around.")) << second.Output;
    EXPECT_TRUE(Lists(second["played"], "guide_dialog:1")) << second["played"];
    EXPECT_NE(second["played"].find("guide_hole:"), std::string::npos) << second["played"];

    // While a guide's dialog waits for a tap that never comes, no other move plays under it.
    const auto other = dir / "other";
    const GameResult held = RunGame(other, {"--server", server.GameUrl(), "--seconds", "60", "--moves-off", "UIGuide"});
    ASSERT_EQ(held["state"], "FsmMainPage") << held.Output;
    EXPECT_FALSE(Lists(held["guides_done"], "1"));
    EXPECT_EQ(held["played"], "");
}

}  // namespace
}  // namespace Ostrand::EndToEnd
