#pragma once

#include "platform/Vector.h"
#include "platform/tween/Tweener.h"

#include <functional>

namespace Ostrand::Platform
{
class RectTransform;
class ScrollRect;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{

struct ScrollRectHelp
{
    // Scrolls `scrollRect` in `time` seconds so that `item` comes to the viewport's place (as far
    // as the content lets it), then calls `callback`. An axis along which the content does not
    // exceed the viewport stays where it is.
    static Platform::TweenerHandle<Platform::Vector2> Nevigate(Platform::ScrollRect& scrollRect,
                                                               Platform::RectTransform& item, float time,
                                                               std::function<void()> callback = {});
};

}  // namespace Ostrand::UI
