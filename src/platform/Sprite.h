#pragma once

#include "platform/Vector.h"

#include <memory>
#include <string>

namespace Ostrand::Platform
{

// A sprite asset: its asset path and the size of its picture. Nothing is drawn; widgets and
// renderers keep the sprite they were given so tests can read it.
struct Sprite
{
    std::string Path;  // "Assets/Res/..."
    std::string Name;
    Vector2 Size{0, 0};  // pixels
    float PixelsPerUnit = 100;
    Vector2 Pivot{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Ostrand::Platform
