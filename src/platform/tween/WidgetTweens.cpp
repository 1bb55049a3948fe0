/*
 * Builds tweens of widget and sprite properties, each by giving Bind the component, the end value,
 * the duration and a getter and setter pair. The lambdas capture nothing and work on the component
 * passed to them. Overloads of Fade and ColorTo are chosen by the component's type.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/BindTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace Ostrand::Platform::Tweens
{

TweenerHandle<float> Fade(Graphic& graphic, float alpha, double duration)
{
    return Bind(
        graphic, alpha, duration, [](const Graphic& g) { return g.Alpha(); },
        [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

TweenerHandle<Color> ColorTo(Graphic& graphic, Color color, double duration)
{
    // Writes the whole colour, alpha included. If a Fade steps on the same graphic in the same
    // frame, the tween created later writes last and its alpha stays.
    return Bind(
        graphic, color, duration, [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
}

TweenerHandle<float> Fade(CanvasGroup& group, float alpha, double duration)
{
    return Bind(
        group, alpha, duration, [](const CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

TweenerHandle<float> Fade(SpriteRenderer& renderer, float alpha, double duration)
{
    return Bind(
        renderer, alpha, duration, [](const SpriteRenderer& r) { return r.GetColor().a; },
        [](SpriteRenderer& r, const float& a) { r.SetAlpha(a); });
}

TweenerHandle<Color> ColorTo(SpriteRenderer& renderer, Color color, double duration)
{
    return Bind(
        renderer, color, duration, [](const SpriteRenderer& r) { return r.GetColor(); },
        [](SpriteRenderer& r, const Color& c) { r.SetColor(c); });
}

TweenerHandle<float> Fill(Image& image, float amount, double duration)
{
    // The amount is not clamped here or in TweenLerp: from 0 to 1, an ease that overshoots to
    // progress 1.1 passes 1.1 to SetFillAmount.
    return Bind(
        image, amount, duration, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, const float& a) { i.SetFillAmount(a); });
}

TweenerHandle<float> Value(Slider& slider, float value, double duration)
{
    return Bind(
        slider, value, duration, [](const Slider& s) { return s.Value(); },
        [](Slider& s, const float& v) { s.SetValue(v); });
}

TweenerHandle<float> VerticalScroll(ScrollRect& scroll, float normalized, double duration)
{
    return Bind(
        scroll, normalized, duration, [](const ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, const float& v) { s.SetVerticalNormalizedPosition(v); });
}

TweenerHandle<Vector2> NormalizedPosition(ScrollRect& scroll, Vector2 normalized, double duration)
{
    // Drives both axes, so it competes with a VerticalScroll running on the same rect.
    return Bind(
        scroll, normalized, duration, [](const ScrollRect& s) { return s.NormalizedPosition(); },
        [](ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); });
}

TweenerHandle<Vector2> PreferredSize(LayoutElement& element, Vector2 size, double duration)
{
    // Width travels as x and height as y: from 100 by 40 to 200 by 80, progress 0.5 gives 150 by
    // 60.
    return Bind(
        element, size, duration,
        [](const LayoutElement& e) { return Vector2(e.PreferredWidth, e.PreferredHeight); },
        [](LayoutElement& e, const Vector2& v)
        {
            e.PreferredWidth = v.x;
            e.PreferredHeight = v.y;
            // The two sizes are plain fields and writing them tells nobody, so the layout has to
            // be marked at every step for the change to show.
            LayoutRebuilder::MarkLayoutForRebuild(e.GetTransform());
        });
}

}  // namespace Ostrand::Platform::Tweens
