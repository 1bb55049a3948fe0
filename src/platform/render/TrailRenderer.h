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

    void Clear() { ++clears; }
    int ClearCount() const { return clears; }

private:
    int clears = 0;
};

}  // namespace Ostrand::Platform
