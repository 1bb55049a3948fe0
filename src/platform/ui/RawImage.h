#pragma once

#include "platform/Rect.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace Ostrand::Platform
{

// A texture picture with a movable window onto the texture (uvRect, scrolled by tweens).
class RawImage : public Graphic
{
    OSTRAND_COMPONENT(RawImage)
public:
    const std::string& Texture() const { return m_Texture; }
    void SetTexture(std::string path) { m_Texture = std::move(path); }
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect rect) { m_UvRect = rect; }

private:
    std::string m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace Ostrand::Platform
