/*
 * Checks that AdjustEventHelp turns a point into its token, hands it to the SDK and logs the
 * point's name. Stage-passed messages arrive through the engine's events, and ProgressPoint
 * decides whether the new highest stage has a point at all.
 */
#include "sdk/AdjustEventHelp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SdkFixture.h"

namespace Ostrand::Game
{
namespace
{

using ::testing::_;
using ::testing::ElementsAre;
using Cfg::AdjustPointType;

// Stands for the game's stage-passed message, of which only the new highest stage is read.
struct StagePassed
{
    int StageType = 0;
    int NewMaxStageId = 0;
};

// Replaces the token lookup with "tk" plus the point's number and records what the mock receives,
// so expectations such as tk7 can be read back to a point.
class AdjustEventHelpTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        CreateMockedSdk();
        ON_CALL(*m_Mock, adjustEvent(::testing::An<const std::string&>()))
            .WillByDefault([this](const std::string& t) { m_Tokens.push_back(t); });
        AdjustEventHelp::Options options;
        options.Token = [](AdjustPointType type) { return "tk" + std::to_string(static_cast<int>(type)); };
        // Binds the listener to the local message type, so the test needs no real stage message.
        options.BindStagePassed = AdjustEventHelp::ListenStagePassed<StagePassed>();
        m_Help = m_Engine.Singletons().CreateSingleton<AdjustEventHelp>(0, options);
    }

    AdjustEventHelp* m_Help = nullptr;
    std::vector<std::string> m_Tokens;
};

TEST_F(AdjustEventHelpTest, SendsTheTokenOfThePointAndLogsItsName)
{
    Testing::LogCapture log;
    m_Help->AdjustEvent(AdjustPointType::T2_mail_video_ad_click);
    EXPECT_THAT(m_Tokens, ElementsAre("tk7"));
    EXPECT_THAT(log.Lines(), ElementsAre("info: AdjustEvent: T2_mail_video_ad_click"));
}

// Every fifth stage from 5 to 70 in the table has a point: 65 is the fifth stage of the seventh
// ten. 75 lies past the end, 7 is between steps, and 0 and -5 are multiples of five that must
// still give none.
TEST(AdjustEventHelpPoints, ProgressPointsFollowTheHighestStage)
{
    struct Case
    {
        int stage;
        std::optional<AdjustPointType> point;
    };
    const Case cases[] = {
        {5, AdjustPointType::T1_passlevel1_5_video_ad_click},  {10, AdjustPointType::T1_passlevel1_10_video_ad_click},
        {15, AdjustPointType::T1_passlevel2_5_video_ad_click}, {65, AdjustPointType::T1_passlevel7_5_video_ad_click},
        {70, AdjustPointType::T1_passlevel7_10_video_ad_click}, {75, std::nullopt},
        {7, std::nullopt},  {0, std::nullopt},  {-5, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AdjustEventHelp::ProgressPoint(c.stage), c.point) << "stage " << c.stage;
    }
}

TEST_F(AdjustEventHelpTest, ListensForStagePassesUntilDestroyed)
{
    StagePassed fifth{3, 5};
    StagePassed seventh{1, 7};
    m_Engine.Events().Send(fifth);
    m_Engine.Events().Send(seventh);
    EXPECT_THAT(m_Tokens, ElementsAre("tk36"));
    // The listener must go with the singleton; otherwise the next message would add a second
    // token.
    m_Engine.Singletons().DestroySingleton<AdjustEventHelp>();
    m_Engine.Events().Send(fifth);
    EXPECT_EQ(m_Tokens.size(), 1u);
}

}  // namespace
}  // namespace Ostrand::Game
