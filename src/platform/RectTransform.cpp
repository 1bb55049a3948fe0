/*
 * Works out a rectangle from its anchors, pivot and size delta against the parent's rectangle, and
 * answers position and hit questions from it. Sizes flow down from the parent: GetRect asks Size,
 * which asks the parent's GetRect, and each result is kept until the shared epoch moves on. The
 * setters end in Changed, which tells the layout pass and, where needed, the canvas fit. Screen
 * questions carry the local rectangle through the world matrix and the camera.
 */
#include "platform/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

#include <cmath>

namespace Ostrand::Platform
{

namespace
{

Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Positive when b points counter-clockwise from a; the size is the area of the parallelogram they
// span.
float Cross2(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Rect RectTransform::ParentRect() const
{
    const Transform* parent = Parent();
    const RectTransform* rect = parent ? parent->AsRect() : nullptr;
    // Without a rectangle as parent this is an empty one at the origin, so the anchors add nothing
    // and the size is the size delta alone.
    return rect ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const
{
    const Rect parent = ParentRect();
    // With anchors 0 to 1 in a parent 200 wide, a size delta of -20 gives a width of 180.
    return Vector2::Scale(m_AnchorMax - m_AnchorMin, parent.Size()) + m_SizeDelta;
}

Rect RectTransform::GetRect() const
{
    // The epoch starts at 1 and only grows, so a kept epoch of 0, as in a new or copied transform,
    // never matches.
    if (m_Kept.epoch == s_RectsEpoch)
        return m_Kept.rect;
    const Vector2 size = Size();
    m_Kept.rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    m_Kept.epoch = s_RectsEpoch;
    return m_Kept.rect;
}

void RectTransform::Changed(bool size)
{
    LayoutRebuilder::RectChanged(*this, size);
    if (m_CarriesCanvas)
        Canvas::MarkForFit();
}

void RectTransform::StretchToParent()
{
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const Vector2 parent = ParentRect().Size();
    Vector2 delta = m_SizeDelta;
    // Solves Size for the delta: a width of 50 with anchors 0.25 to 0.75 in a parent 200 wide
    // needs 50 - 100 = -50. An axis other than 0 means y.
    if (axis == 0)
        delta.x = size - parent.x * (m_AnchorMax.x - m_AnchorMin.x);
    else
        delta.y = size - parent.y * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(delta);
}

Vector3 RectTransform::LocalPosition() const
{
    const Rect parent = ParentRect();
    // The pivot's fractions pick the point within the anchor span: anchors 0.25 to 0.75 with pivot
    // 0.5 give 0.5.
    const Vector2 anchor = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    const Vector2 reference = parent.Min() + Vector2::Scale(anchor, parent.Size());
    const Vector2 p = reference + m_AnchoredPosition;
    // Only z is read from the base; x and y are derived on each call, so they follow a parent's
    // resize.
    return {p.x, p.y, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    const Vector3 current = LocalPosition();
    // Asked to stay where it is (a figure whose unit stood still): nothing would change below.
    if (position == current && Transform::LocalPosition() == Vector3{0, 0, position.z})
        return;
    // The local position is the anchor reference plus the anchored position, so adding the
    // difference lands on the requested point without working out the reference.
    SetAnchoredPosition(m_AnchoredPosition + Vector2{position.x - current.x, position.y - current.y});
    // A change of z doesn't pass through Set, so the canvas has to be marked here.
    if (m_CarriesCanvas && position.z != current.z)
        Canvas::MarkForFit();
    // The base keeps x and y at zero; the early return above relies on this form.
    Transform::SetLocalPosition({0, 0, position.z});
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const
{
    const Rect r = GetRect();
    const Matrix4x4 m = LocalToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.YMax(), 0});
    out[2] = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    out[3] = m.MultiplyPoint({r.XMax(), r.y, 0});
}

Vector2 RectTransform::ScreenCenter(const ICamera* camera) const
{
    return WorldToScreenPoint(camera, TransformPoint(Vector3(GetRect().Center())));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const ICamera* camera, const Matrix4x4& m) const
{
    // The test runs on the rectangle's screen quad, so a rectangle scaled to nothing (hidden by a
    // zero scale) contains no point.
    const Rect r = GetRect();
    const Vector3 corners[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.YMax(), 0}),
                                m.MultiplyPoint({r.XMax(), r.YMax(), 0}), m.MultiplyPoint({r.XMax(), r.y, 0})};
    Vector2 q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = WorldToScreenPoint(camera, corners[i]);
    // The cross product of the diagonals is twice the quad's area. Without this test a collapsed
    // quad would give sides near zero and seem to contain the point.
    const float area = Cross2(q[2] - q[0], q[3] - q[1]);
    if (std::abs(area) < 1e-6f)
        return false;
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i)
    {
        // A point inside a convex quad lies on the same side of the four edges. Either sign will
        // do, so a mirrored rectangle works as well, and the tolerance lets points on an edge
        // count.
        const float side = Cross2(q[(i + 1) % 4] - q[i], screen - q[i]);
        positive |= side > 1e-4f;
        negative |= side < -1e-4f;
    }
    return !(positive && negative);
}

std::optional<Vector3> RectTransform::ScreenPointToWorldPoint(Vector2 screen, const ICamera* camera) const
{
    Vector3 origin{screen.x, screen.y, 0};
    Vector3 direction{0, 0, 1};
    if (camera)
    {
        origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        // Two depths under the same screen point give the ray. Without a camera, screen
        // coordinates serve as world coordinates and the ray runs along z.
        direction = camera->ScreenToWorldPoint({screen.x, screen.y, 1}) - origin;
    }
    const Matrix4x4 m = LocalToWorldMatrix();
    const Vector3 planePoint = m.MultiplyPoint({0, 0, 0});
    const Vector3 normal = Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    const float denominator = Dot(direction, normal);
    // Near zero when the ray runs along the plane, or when a zero scale leaves the plane without a
    // normal.
    if (std::abs(denominator) < 1e-9f)
        return std::nullopt;
    const float t = Dot(planePoint - origin, normal) / denominator;
    return origin + direction * t;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screen, const ICamera* camera) const
{
    const std::optional<Vector3> world = ScreenPointToWorldPoint(screen, camera);
    if (!world)
        return std::nullopt;
    return InverseTransformPoint(*world).XY();
}

}  // namespace Ostrand::Platform
