#pragma once

#include "platform/Color.h"
#include "platform/Vector.h"
#include "platform/tween/Tweener.h"

namespace Ostrand::Platform
{

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class ScrollRect;
class Slider;
class SpriteRenderer;

// Tweens of UI widgets and sprites on the current tween engine, through the widgets' own setters. Each has
// the widget as its target and dies with it.
namespace Tweens
{

// Alpha or colour of a graphic (image, label, raw image).
TweenerHandle<float> Fade(Graphic& graphic, float alpha, double duration);
TweenerHandle<Color> ColorTo(Graphic& graphic, Color color, double duration);
TweenerHandle<float> Fade(CanvasGroup& group, float alpha, double duration);
TweenerHandle<float> Fade(SpriteRenderer& renderer, float alpha, double duration);
TweenerHandle<Color> ColorTo(SpriteRenderer& renderer, Color color, double duration);
TweenerHandle<float> Fill(Image& image, float amount, double duration);
// The slider's value, with its change notification at every step.
TweenerHandle<float> Value(Slider& slider, float value, double duration);
TweenerHandle<float> VerticalScroll(ScrollRect& scroll, float normalized, double duration);
TweenerHandle<Vector2> NormalizedPosition(ScrollRect& scroll, Vector2 normalized, double duration);
TweenerHandle<Vector2> PreferredSize(LayoutElement& element, Vector2 size, double duration);

}  // namespace Tweens

}  // namespace Ostrand::Platform
