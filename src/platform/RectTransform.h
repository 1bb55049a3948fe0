#pragma once

#include "platform/ICamera.h"
#include "platform/Rect.h"
#include "platform/Transform.h"

#include <cstdint>
#include <optional>

namespace Ostrand::Platform
{

// A UI node's rectangle, placed by anchors in its parent's rectangle. The size is the anchor
// span of the parent's size plus sizeDelta; the pivot sits at anchoredPosition from the anchor
// reference point (the point of the anchor span at the pivot's fractions). The local position
// follows from these, so a parent's resize moves and stretches its children as in a layout.
// Final: its own position questions (asked on every move) then need no virtual dispatch.
class RectTransform final : public Transform
{
    OSTRAND_COMPONENT(RectTransform)
public:
    RectTransform() { m_IsRect = true; }

    // The setters tell the layout pass (and a canvas's fit) what moved, so frames rebuild only
    // the layouts that changed.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v) { Set(m_AnchorMin, v, true); }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { Set(m_AnchorMax, v, true); }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Set(m_AnchoredPosition, v, false); }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { Set(m_SizeDelta, v, true); }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 v) { Set(m_Pivot, v, false); }

    // Stretches to the parent's whole rectangle (anchors 0..1, no offsets).
    void StretchToParent();
    // Sets the size along one axis keeping the anchors (sizeDelta adjusts for the anchor span).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space: position -pivot*size, size.
    Rect GetRect() const;
    // Some rectangle's size, pivot or parent changed: every kept rectangle is worked out again.
    static void RectsChanged() { ++s_RectsEpoch; }
    Vector2 Size() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The centre of the rectangle on screen.
    Vector2 ScreenCenter(const ICamera* camera) const;
    // Whether the screen point falls inside the rectangle (edges included).
    bool ContainsScreenPoint(Vector2 screen, const ICamera* camera) const
    {
        return ContainsScreenPoint(screen, camera, LocalToWorldMatrix());
    }
    // The same with the world matrix already at hand (raycasts walking down a hierarchy).
    bool ContainsScreenPoint(Vector2 screen, const ICamera* camera, const Matrix4x4& localToWorld) const;
    // The screen point in this rectangle's local space; nullopt when the plane cannot be reached.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen, const ICamera* camera) const;
    std::optional<Vector3> ScreenPointToWorldPoint(Vector2 screen, const ICamera* camera) const;

private:
    Rect ParentRect() const;
    // `size`: the value feeds sizes (anchors, sizeDelta); else only where the rectangle sits.
    void Set(Vector2& field, Vector2 value, bool size)
    {
        if (field == value)
            return;
        field = value;
        // Only the anchored position leaves the rectangle (and those of the children) as it was.
        if (&field != &m_AnchoredPosition)
            RectsChanged();
        Changed(size);
    }
    void Changed(bool size);

    // The rectangle worked out in the epoch it holds: a rectangle depends on its parent's, so a
    // walk up the parents per question made deep hierarchies quadratic. A copy works it out anew.
    struct KeptRect
    {
        KeptRect() = default;
        KeptRect(const KeptRect&) {}
        KeptRect& operator=(const KeptRect&)
        {
            epoch = 0;
            return *this;
        }
        std::uint64_t epoch = 0;
        Rect rect;
    };
    inline static std::uint64_t s_RectsEpoch = 1;  // UI runs on the main thread
    mutable KeptRect m_Kept;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
    Vector2 m_Pivot{0.5f, 0.5f};
};

}  // namespace Ostrand::Platform
