/*
 * Drives transforms and UI rectangles through the Tweens helpers and reads the result back from
 * the objects after a known number of steps. Positions are checked partway as well as at the end,
 * so the route matters and not just the goal. Helpers register the transform as the tween's
 * target, which lets a test stop everything on it by passing its address to the engine.
 */
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/tween/Tweens.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrand::Platform;

namespace
{

class TransformTweenTest : public TweenTesting::TweenFixture
{
protected:
    // Steps given without a length advance a quarter of a second, so two of them are half of a
    // one-second tween.
    TransformTweenTest() { m_StepLength = 0.25; }

    // Members are initialised in order of declaration, so the parent has to stay above the node
    // that takes its transform.
    GameObject& m_Parent = GameObject::Create("parent");
    GameObject& m_Node = GameObject::Create("node", &m_Parent.GetTransform());
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TransformTweenTest, MovesInWorldOrLocalSpaceAndIsKilledThroughItsTransform)
{
    m_Parent.GetTransform().SetLocalPosition({10, 0, 0});
    Transform& t = m_Node.GetTransform();
    Tweens::Move(t, {14, 4, 0}, 1.0);
    // Halfway from world (10, 0, 0) to (14, 4, 0) is (12, 2, 0); taking off the parent's 10 leaves
    // a local x of 2.
    Steps(2);
    ExpectNear(t.Position(), {12, 2, 0});
    ExpectNear(t.LocalPosition(), {2, 2, 0});

    EXPECT_EQ(m_Engine.Kill(&t), 1);
    Tweens::LocalMoveY(t, -2, 0.5)->SetEase(Ease::Linear);
    Steps(1);
    ExpectNear(t.LocalPosition(), {2, 0, 0});
    EXPECT_TRUE(m_Engine.IsTweening(&t));
}

TEST_F(TransformTweenTest, DestroyedTargetEndsItsTweensWithoutTouchingThem)
{
    auto& doomed = GameObject::Create("doomed");
    bool completed = false;
    auto tween = Tweens::Scale(doomed.GetTransform(), 2.0f, 1.0);
    tween->OnComplete([&] { completed = true; });
    auto sequence = m_Engine.NewSequence();
    sequence->Append(Tweens::LocalMoveX(doomed.GetTransform(), 5, 1.0));
    // One step gets the tweens under way before their target is destroyed.
    Steps(1);
    GameObject::DestroyImmediate(&doomed);
    Steps(8);  // under the sanitizer this would catch any use of the freed transform
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TransformTweenTest, RotationModes)
{
    struct Case
    {
        RotateMode mode;
        float start;
        float angle;
        float half;
        float end;
    };
    // Half is the plain mean of start and end: 10 to -60 passes -25, and Add goes from 30 to 30 +
    // 1395 = 1425 by way of 727.5. Angles above 360 or below 0 are expected back unwrapped.
    const Case cases[] = {
        {RotateMode::Shortest, 350, 10, 360, 370},  // 20 degrees forward, not 340 back
        {RotateMode::Shortest, 10, -60, -25, -60},
        {RotateMode::Beyond360, 0, 359, 179.5f, 359},  // almost a full turn
        {RotateMode::Add, 30, 1395, 727.5f, 1425},
    };
    for (const auto& c : cases)
    {
        m_Node.GetTransform().SetLocalEulerAngles({0, 0, c.start});
        Tweens::LocalRotate(m_Node.GetTransform(), c.angle, 1.0, c.mode)->SetEase(Ease::Linear);
        Steps(2);
        EXPECT_NEAR(m_Node.GetTransform().LocalEulerAngles().z, c.half, 1e-3);
        Steps(2);
        EXPECT_NEAR(m_Node.GetTransform().LocalEulerAngles().z, c.end, 1e-3);
    }
}

TEST_F(TransformTweenTest, PunchSwingsAndSettlesOnItsStart)
{
    Transform& t = m_Node.GetTransform();
    // Both extremes start at the resting scale, so any dip below 1 would show up in lowest.
    float lowest = 1, highest = 1;
    auto punch = Tweens::PunchScale(t, {1, -1, 0}, 0.3, 1, 0);
    punch->OnUpdate(
        [&]
        {
            lowest = std::min(lowest, t.LocalScale().x);
            highest = std::max(highest, t.LocalScale().x);
        });
    Steps(30, 0.01);
    // A tolerance of zero demands the exact start value, not one close to it.
    ExpectNear(t.LocalScale(), {1, 1, 1}, 0);
    EXPECT_GT(highest, 1.4f);
    EXPECT_EQ(lowest, 1.0f);  // elasticity 0: never past the start
}

TEST_F(TransformTweenTest, ShakeIsRepeatableForASeedStaysWithinItsStrengthAndEndsInPlace)
{
    Transform& t = m_Node.GetTransform();
    t.SetLocalPosition({5, 5, 0});
    auto run = [&](std::uint32_t seed)
    {
        m_Engine.SetSeed(seed);
        auto shake = Tweens::ShakePosition(t, 0.15, {0.1f, 0.1f, 0}, 22, 90, true);
        std::vector<Vector3> path;
        shake->OnUpdate([&] { path.push_back(t.LocalPosition()); });
        // At 60 steps a second, 0.15 s takes 9 steps. The tenth adds no point because the shake is
        // over, hence the expected path size of 9.
        Steps(10, 1.0 / 60);
        return path;
    };
    const auto first = run(7);
    // The second run starts where the first one ended, so equal paths depend on the shake
    // returning to its start as well as on the seed.
    const auto again = run(7);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first, again);
    for (const auto& p : first)
    {
        EXPECT_LE(std::abs(p.x - 5), 0.1f + 1e-6f);
        EXPECT_LE(std::abs(p.y - 5), 0.1f + 1e-6f);
    }
    ExpectNear(t.LocalPosition(), {5, 5, 0}, 0);
}

TEST_F(TransformTweenTest, PathRunsAtAnEvenSpeedThroughItsPoints)
{
    Transform& t = m_Node.GetTransform();
    // The legs are 3 and 4 units long and take 7 s together, one unit a second: the corner is
    // reached after 3 s, and after 5 s the node is 2 units up the second leg.
    Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}}, 7.0, PathType::Linear)->SetEase(Ease::Linear);
    Steps(3, 1.0);
    ExpectNear(t.Position(), {3, 0, 0});
    Steps(2, 1.0);
    ExpectNear(t.Position(), {3, 2, 0});

    // The linear path still has 2 s to run and would go on writing the position, so it is killed
    // before the node is moved back.
    m_Engine.Kill(&t);
    t.SetPosition({0, 0, 0});
    auto curve = Tweens::Path(t, {{2, 2, 0}, {4, 0, 0}}, 1.0, PathType::CatmullRom);
    Steps(1, 0.5);  // the curve is symmetric, so half its length is its middle point
    ExpectNear(t.Position(), {2, 2, 0}, 0.02f);
    Steps(1, 0.5);
    ExpectNear(t.Position(), {4, 0, 0}, 0);
    // The two straight chords measure the square root of 8 each, and a curve through the same
    // points has to be longer.
    EXPECT_GT(curve->Length(), 2 * std::sqrt(8.0f));
}

TEST_F(TransformTweenTest, AnchoredPositionAndSize)
{
    auto& ui = GameObject::CreateUI("bar");
    auto* rect = ui.GetRectTransform();
    rect->SetAnchoredPosition({0, -385});
    Tweens::AnchorMoveY(*rect, -160, 0.5);
    Tweens::SizeDelta(*rect, {245, 24}, 0.5);
    Steps(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -160));
    EXPECT_EQ(rect->SizeDelta(), Vector2(245, 24));
}
