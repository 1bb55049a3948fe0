#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/UILineRenderer.h"

namespace Ostrand::Platform
{
class RectTransform;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{

// Draws the connector of a tree node with the line graphic beside it: from this node's place to a
// target, straight when the target is right above or below, else bent through two control points.
class UILinePoints final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(UILinePoints)
public:
    // `root` is the rectangle the line's points live in. False (the line unchanged) without a line
    // graphic or when the target cannot be mapped into `root`.
    bool DrawLine(const Platform::Transform& target, const Platform::RectTransform& root, Platform::Color color,
                  float size);

    Platform::UILineRenderer* Line();

private:
    Platform::ObjectRef<Platform::UILineRenderer> m_Line;
};

}  // namespace Ostrand::UI
