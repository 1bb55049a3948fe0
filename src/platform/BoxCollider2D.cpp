/*
 * Tests world points against a rectangle that moves, turns and scales with its object, and keeps
 * one process-wide list of the colliders now enabled.
 */
#include "platform/BoxCollider2D.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

BoxCollider2D::~BoxCollider2D()
{
    // Destruction may come without OnDisable; erasing a pointer no longer listed does nothing.
    std::erase(s_Enabled, this);
}

void BoxCollider2D::OnEnable()
{
    s_Enabled.push_back(this);
}

void BoxCollider2D::OnDisable()
{
    std::erase(s_Enabled, this);
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const
{
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    if (std::abs(scale.x) < 1e-9f || std::abs(scale.y) < 1e-9f)
        return false;  // scaled to nothing
    const Vector3 origin = t.Position();
    // Borrowing the object's own z puts the point at its depth before the transform is undone.
    const Vector3 local = t.InverseTransformPoint({world.x, world.y, origin.z});
    const Vector2 min = Offset - Size / 2, max = Offset + Size / 2;
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

Vector3 BoxCollider2D::WorldCenter() const
{
    return GetTransform().TransformPoint(Vector3(Offset));
}

}  // namespace Ostrand::Platform
