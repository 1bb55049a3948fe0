#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

#include <vector>

namespace Ostrand::Platform
{

// A rectangle in its object's local plane that scene pointer raycasts hit (taps on 2D scene
// objects). No physics is simulated.
class BoxCollider2D : public Behaviour
{
    OSTRAND_COMPONENT(BoxCollider2D)
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    ~BoxCollider2D() override;

    Vector2 Size{1, 1};
    Vector2 Offset{0, 0};

    // Whether a world point, brought into the object's plane, lies inside (edges included).
    bool OverlapPoint(Vector2 world) const;
    // The rectangle's centre in world space.
    Vector3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<BoxCollider2D*>& Enabled() { return s_Enabled; }

private:
    static inline std::vector<BoxCollider2D*> s_Enabled;
};

}  // namespace Ostrand::Platform
