#pragma once

#include "platform/render/Renderer.h"

namespace Ostrand::Platform
{

// A trail behind a moving object; Clear drops what it has drawn so far (pooled effects clear
// theirs before they show again).
class TrailRenderer final : public Renderer
{
    OSTRAND_COMPONENT(TrailRenderer)
public:
    bool Emitting = true;
    float Time = 0.5f;  // seconds a point of the trail lasts

    void Clear() { ++m_Clears; }
    int ClearCount() const { return m_Clears; }

private:
    int m_Clears = 0;
};

}  // namespace Ostrand::Platform
