/*
 * Runs the widget tweens in fixed steps of 0.1 and checks what the widgets themselves report
 * afterwards. Each test adds parts to nodes, starts tweens on them through Tweens and moves time
 * on with Steps. The expected numbers are points on the way from start to target, so they hold
 * only for the step length set in the constructor.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Ostrand::Platform;

namespace
{

class WidgetTweenTest : public TweenTesting::TweenFixture
{
protected:
    WidgetTweenTest() { m_StepLength = 0.1; }

    GameObject& m_Node = GameObject::CreateUI("node");
};

}  // namespace

TEST_F(WidgetTweenTest, FadesColoursAndFillsGoThroughTheWidgets)
{
    auto& image = m_Node.AddComponent<Image>();
    auto& group = m_Node.AddComponent<CanvasGroup>();
    auto& label = GameObject::CreateUI("label").AddComponent<Text>();
    image.SetColor(Color(1, 1, 1, 0.7f));
    Tweens::Fade(image, 0, 0.1);
    Tweens::Fade(group, 0.5f, 0.2);
    Tweens::Fill(image, 2.0f, 0.2);  // the image keeps its fill within [0, 1]
    Tweens::ColorTo(label, Color(1, 0, 0, 1), 0.2);
    // One step ends the 0.1 fade but is only half of the 0.2 tweens: the group is at 0.75 on its
    // way from 1 to 0.5, and the label's green at 0.5 on its way to 0.
    Steps(1);
    EXPECT_NEAR(image.Alpha(), 0.0f, 1e-6);
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-6);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    EXPECT_NEAR(label.GetColor().g, 0.5f, 1e-6);
    EXPECT_TRUE(m_Engine.IsTweening(&label));
    Steps(1);
    EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(WidgetTweenTest, EndlessColourPulseAndSliderNotifications)
{
    auto& image = m_Node.AddComponent<Image>();
    Tweens::ColorTo(image, Color(0.5f, 0.5f, 0.5f, 1), 0.5)->SetLoops(Tween::Endless, LoopType::Yoyo);
    Steps(5);
    EXPECT_NEAR(image.GetColor().r, 0.5f, 1e-5);
    // Five steps make one leg of 0.5, so these five bring the yoyo back from grey to white.
    Steps(5);
    EXPECT_NEAR(image.GetColor().r, 1.0f, 1e-5);

    auto& slider = GameObject::CreateUI("bar").AddComponent<Slider>();
    std::vector<float> heard;
    slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    Tweens::Value(slider, 1, 0.2);
    // Two steps complete the 0.2 tween and each one changes the value, so the listener hears two
    // calls, the last with the target.
    Steps(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

TEST_F(WidgetTweenTest, SpriteFadeStopsWithItsRenderer)
{
    auto& sphere = GameObject::Create("sphere");
    auto& sprite = sphere.AddComponent<SpriteRenderer>();
    sprite.SetColor(Color(1, 1, 1, 0));
    auto fade = Tweens::Fade(sprite, 1, 0.4);
    Steps(2);
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 1e-6);
    GameObject::DestroyImmediate(&sphere);
    Steps(3);
    EXPECT_FALSE(fade->IsActive());
}
