/*
 * Configures a TweenAnimation component through its public fields, starts it with Restart,
 * PlayBackwards or an enable, and reads the effect from the panel it sits on. The fields are set
 * before the first play, and the fixture's engine then advances the tween in steps of 0.05 s.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

using namespace Ostrand::Platform;

namespace
{

class TweenAnimationTest : public TweenTesting::TweenFixture
{
protected:
    TweenAnimationTest() { m_StepLength = 0.05; }

    GameObject& m_Panel = GameObject::CreateUI("panel");
};

}  // namespace

TEST_F(TweenAnimationTest, PopsInPlaysBackAndTellsWhenEachPlayEnds)
{
    auto& pop = m_Panel.AddComponent<TweenAnimation>();
    pop.AnimationKind = TweenAnimation::Kind::Scale;
    // With From set, To is where the play begins and the panel's own scale is where it ends. The
    // first of five steps gives 0.7 + 0.3 * 0.2 = 0.76.
    pop.From = true;
    pop.To = {0.7f, 0.7f, 0.7f};
    pop.Duration = 0.25;
    pop.AnimationEase = Ease::Linear;
    int ends = 0;
    pop.OnStepComplete().AddListener([&] { ++ends; });

    pop.Restart();
    EXPECT_TRUE(pop.IsPlaying());
    Steps(1);
    EXPECT_NEAR(m_Panel.GetTransform().LocalScale().x, 0.76f, 1e-5);
    Steps(4);
    EXPECT_EQ(m_Panel.GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(pop.IsPlaying());
    EXPECT_EQ(ends, 1);

    // Closing: back to the small size, then the window closes on the same notice.
    pop.OnStepComplete().RemoveAllListeners();
    bool closed = false;
    pop.OnStepComplete().AddListener([&] { closed = true; });
    // The kept tween runs the same five steps in reverse, so the notice is still absent after four
    // and arrives with the fifth.
    pop.PlayBackwards();
    Steps(4);
    EXPECT_FALSE(closed);
    Steps(1);
    EXPECT_TRUE(closed);
    EXPECT_NEAR(m_Panel.GetTransform().LocalScale().x, 0.7f, 1e-5);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(TweenAnimationTest, ComesBackAfterItsTweenWasKilledAndFollowsItsTimeScale)
{
    auto& spin = m_Panel.AddComponent<TweenAnimation>();
    spin.AnimationKind = TweenAnimation::Kind::Rotate;
    spin.To = {0, 0, 360};
    spin.Duration = 1;
    spin.AnimationEase = Ease::Linear;
    spin.AutoPlay = true;
    // AutoPlay was set after the component had been added, so switching it off and on gives it an
    // enable that sees the flag.
    spin.SetEnabled(false);
    spin.SetEnabled(true);  // first enable: plays
    Steps(2);
    EXPECT_NEAR(m_Panel.GetTransform().LocalEulerAngles().z, 36, 1e-3);

    m_Engine.Kill(&m_Panel.GetTransform());  // everything on the object stopped
    EXPECT_FALSE(spin.IsPlaying());
    // The kill leaves the angle at 36, so it is put back to 0 to give the next play a known start.
    m_Panel.GetTransform().SetLocalEulerAngles({0, 0, 0});
    spin.SetTimeScale(2);
    spin.Restart();
    // Two steps are 0.1 s, doubled by the time scale to 0.2 of the turn: 72 degrees.
    Steps(2);
    EXPECT_NEAR(m_Panel.GetTransform().LocalEulerAngles().z, 72, 1e-3);
    spin.Pause();
    Steps(2);
    EXPECT_NEAR(m_Panel.GetTransform().LocalEulerAngles().z, 72, 1e-3);
}

TEST_F(TweenAnimationTest, FadesItsGroupAndToleratesANodeWithNothingToFade)
{
    auto& group = m_Panel.AddComponent<CanvasGroup>();
    auto& fade = m_Panel.AddComponent<TweenAnimation>();
    fade.AnimationKind = TweenAnimation::Kind::Fade;
    fade.ToAlpha = 0;
    fade.Duration = 0.1;
    fade.AnimationEase = Ease::Linear;
    fade.Restart();
    Steps(2);
    EXPECT_EQ(group.Alpha(), 0.0f);

    auto& bare = GameObject::Create("bare").AddComponent<TweenAnimation>();
    bare.AnimationKind = TweenAnimation::Kind::Color;
    // A plain node has nothing to colour, so both calls are expected to do nothing and leave no
    // tween behind.
    bare.Restart();
    bare.PlayBackwards();
    EXPECT_FALSE(bare.IsPlaying());
    EXPECT_EQ(bare.GetTween(), nullptr);
}
