/*
 * Checks the repeated press of EventTriggerListener while a pointer is held down. The fixture
 * joins a fake clock, an engine and a scene loop, so each Tick is one frame of a chosen length,
 * and it records the position of every press raised. The tests then move the pointer and the
 * frames by hand and compare the number of presses, which depends on the order of the two.
 */
#include "UiFixture.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneLoop.h"
#include "platform/ui/EventTriggerListener.h"

#include <vector>

using namespace UiTest;

namespace
{

struct PressFixture : UiFixture
{
    // The order of these members matters: the engine is built from the clock and the loop from the
    // engine, and members are constructed in the order of declaration.
    FakeClock clock;
    Engine engine{clock};
    SceneLoop loop{engine, scene, &events};
    GameObject* node = nullptr;
    EventTriggerListener* listener = nullptr;
    std::vector<Vector2> presses;

    PressFixture()
    {
        node = &Node("area", {540, 960}, {400, 400});
        listener = &EventTriggerListener::Get(*node);
        listener->OnPress.AddListener([this](Vector2 at) { presses.push_back(at); });
    }
    // Moves the clock and the engine by the same amount, so both agree on the time passed.
    void Tick(double dt)
    {
        clock.Advance(dt);
        engine.Tick(dt);
    }
};

TEST_F(PressFixture, GetAddsOnceAndEnablesADisabledListener)
{
    EXPECT_EQ(node->GetComponents<EventTriggerListener>().size(), 1u);
    listener->SetEnabled(false);
    EXPECT_EQ(&EventTriggerListener::Get(*node), listener);
    EXPECT_TRUE(listener->Enabled());
    EXPECT_EQ(node->GetComponents<EventTriggerListener>().size(), 1u);
}

// Presses counted after each frame of a hold: the timer must pass (not reach) the invoke time, and
// once it has, every frame raises one.
TEST_F(PressFixture, PressStartsOnceTheTimerExceedsTheInvokeTime)
{
    struct Case
    {
        float invokeTime;
        double frame;
        std::vector<size_t> pressesAfterFrame;
    };
    // A frame is judged by the time of the frames before it. With 0.5 and frames of 0.25, the
    // first four see 0, 0.25, 0.5 and 0.75, so the fourth is the first to press. Even with 0 the
    // first frame raises none.
    const Case cases[] = {
        {0.0f, 0.25, {0, 1, 2, 3}},
        {0.5f, 0.25, {0, 0, 0, 1, 2}},
        {0.2f, 0.25, {0, 1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.invokeTime);
        // The cases share one listener and one list, so each has to start from an empty list.
        presses.clear();
        listener->PressInvokeTime = c.invokeTime;
        pointer.Down({540, 960});
        EXPECT_TRUE(listener->IsDown());
        for (size_t frame = 0; frame < c.pressesAfterFrame.size(); ++frame)
        {
            Tick(c.frame);
            EXPECT_EQ(presses.size(), c.pressesAfterFrame[frame]) << "frame " << frame + 1;
        }
        pointer.Up({540, 960});
        // Frames after the release must add nothing, however long the hold was.
        const size_t atRelease = presses.size();
        Tick(c.frame);
        Tick(c.frame);
        EXPECT_EQ(presses.size(), atRelease);
        EXPECT_FALSE(listener->IsDown());
    }
}

TEST_F(PressFixture, PressFollowsThePointerAndLeavingTheAreaEndsIt)
{
    pointer.Down({540, 960});
    Tick(0.1);
    pointer.Move({600, 1000});
    // The first frame raised no press, so the only one comes now and carries the pointer's new
    // position, not the one where it went down.
    Tick(0.1);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], (Vector2{600, 1000}));

    pointer.Move({100, 100});  // off the area: exit
    EXPECT_FALSE(listener->IsDown());
    Tick(0.1);
    EXPECT_EQ(presses.size(), 1u);
    pointer.Up({100, 100});
}

}  // namespace
