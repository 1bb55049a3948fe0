/*
 * Checks how the battle camera follows a leader, reacts to broadcast events and picks its view
 * size. The follow cases call UpdateCameraPos by hand, while the shake test creates the camera,
 * sends static events and reads the punch counter and flags they leave behind. FitSize is a static
 * function of three integers, so its cases need no battle fixture.
 */
#include "BattleTestFixture.h"

#include "battle/BattleCameraMgr.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

class CameraTest : public BattleTest
{
protected:
    BattleCameraMgr m_Camera;
};

TEST_F(CameraTest, FollowingClosesAShareOfTheDistanceAndFloors)
{
    struct Case
    {
        const char* name;
        float speed;
        int from;
        int leader;
        std::vector<int> steps;
    };
    // Speed 5 over a step of 1/60 s is a share of 1/12: from 0 towards 1000 gives 83.3, kept as
    // 83, then 83 + 917 / 12 = 159.4, kept as 159. Flooring takes 1 down to 0 but holds 995 short
    // of 1000.
    const Case cases[] = {
        {"to a leader on the right", 5.0f, 0, 1000, {83, 159}},
        {"to a leader on the left", 5.0f, 100, 0, {91, 83}},
        {"one short of the left leader still moves", 5.0f, 1, 0, {0, 0}},
        {"stops short of a near right leader", 5.0f, 995, 1000, {995, 995}},
        {"a share above one is one", 120.0f, -300, 500, {500, 500}},
    };
    for (const Case& c : cases)
    {
        m_Camera.SetSpeed(c.speed);
        m_Camera.PosX = c.from;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            m_Camera.UpdateCameraPos(c.leader, 1.0f / 60.0f);
            EXPECT_EQ(m_Camera.PosX, c.steps[i]) << c.name << " step " << i;
        }
    }
    // The last case leaves speed 120 and PosX 500, so the values below can only come from Init.
    m_Camera.Init();
    EXPECT_EQ(m_Camera.PosX, 0);
    EXPECT_EQ(m_Camera.speed, 5.0f);
}

TEST_F(CameraTest, ShakeFollowsTheSettingAndPowerSavingAndTheRunShowsSpeedLines)
{
    m_Camera.Create(nullptr, 7.0f, false);
    EXPECT_EQ(m_Camera.speed, 7.0f);
    CameraPunchEvent::SendEventMessage();
    EXPECT_EQ(m_Camera.Punches(), 0);
    CameraPunchSwitchEvent::SendEventMessage(true);
    CameraPunchEvent::SendEventMessage();
    EXPECT_EQ(m_Camera.Punches(), 1);

    EcoModeSwitchEvent::SendEventMessage(true);
    EXPECT_FALSE(m_Camera.Enabled);
    CameraPunchEvent::SendEventMessage();
    EXPECT_EQ(m_Camera.Punches(), 1);
    // Leaving power saving shakes again even with the setting off, until the setting next changes.
    CameraPunchSwitchEvent::SendEventMessage(false);
    EcoModeSwitchEvent::SendEventMessage(false);
    EXPECT_TRUE(m_Camera.Enabled);
    CameraPunchEvent::SendEventMessage();
    EXPECT_EQ(m_Camera.Punches(), 2);

    LeaderCutSceneSwitchEvent::SendEventMessage(true);
    EXPECT_TRUE(m_Camera.SpeedUpEmitting);
    LeaderCutSceneSwitchEvent::SendEventMessage(false);
    EXPECT_FALSE(m_Camera.SpeedUpEmitting);
}

TEST(CameraAdapterTest, TheViewIsTheTargetWidthUnlessThatMakesItTooLow)
{
    struct Case
    {
        const char* name;
        int target;
        int width;
        int height;
        float size;
    };
    // 720 * 2400 / 1080 = 1600, and 1600 / 200 = 8.0. The wide screen would give 405 / 200, about
    // 2.0, so 6.4 holds.
    const Case cases[] = {
        {"tall screen: the width decides", 720, 1080, 2400, 8.0f},
        {"wide screen: the least height", 720, 1920, 1080, 6.4f},
        {"headless screen without a width", 720, 0, 1920, 6.4f},
        {"nor a height", 720, 1080, 0, 6.4f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(BattleCameraAdapter::FitSize(c.target, c.width, c.height), c.size) << c.name;
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
