#pragma once

#include "platform/Component.h"
#include "platform/Matrix4x4.h"
#include "platform/Vector.h"

#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

class RectTransform;

// Position, rotation and scale of a scene object relative to its parent, and the object's place in
// the hierarchy (parent, ordered children). Rotation is kept as Euler angles in degrees, as set
// (a z rotation of 720 stays 720); the world rotation composes parents' angles, which is exact for
// the rotations about the screen axis that 2D scenes use.
class Transform : public Component
{
    OSTRAND_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform&);
    ~Transform() override;

    virtual Vector3 LocalPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 position) { m_LocalPosition = position; }
    Vector3 LocalEulerAngles() const { return m_LocalEuler; }
    void SetLocalEulerAngles(Vector3 euler)
    {
        m_LocalEuler = euler;
        if (m_CarriesCanvas)
            CanvasMoved();
    }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale)
    {
        m_LocalScale = scale;
        if (m_CarriesCanvas)
            CanvasMoved();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // The product of the local scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const
    {
        return WorldToLocalMatrix().MultiplyVector(world);
    }

    // Moves the object around `worldPoint` by `degrees` about the screen axis, turning it as well.
    void RotateAround(Vector3 worldPoint, float degrees);

    Transform* Parent() const { return m_Parent; }
    // Reparents (null: to the scene root), appended as the last child. With `worldPositionStays`
    // the local values change so the world position, rotation and scale stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself, as in the engine

    size_t ChildCount() const { return m_Children.size(); }
    Transform& GetChild(size_t index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    // Room for this many children: an object that gains and drops children all the time (effects on
    // a figure) then keeps its list instead of growing it at each new peak.
    void ReserveChildren(size_t count) { m_Children.reserve(count); }
    // A descendant by name or path ("Box/btn_ok"); inactive objects included. Null when missing.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The hierarchy path from the scene root, "Canvas/Desktop/UIMain".
    std::string Path() const;

    // This transform as a rectangle, or null for a plain one (cheaper than a cast on hot paths).
    RectTransform* AsRect();
    const RectTransform* AsRect() const;

protected:
    bool m_IsRect = false;
    // Whether an enabled canvas sits on this object: a root canvas is refitted to the screen when
    // something else moves, turns or scales it.
    bool m_CarriesCanvas = false;
    void CanvasMoved();

private:
    friend class GameObject;
    friend class Scene;
    friend class LayoutRebuilder;
    friend class Canvas;
    std::vector<Transform*>& SiblingList() const;
    // Its index in `list` (list.size() when absent). The place it was last seen is tried first:
    // sibling lists are long under the battle's parents and are asked about often.
    size_t IndexIn(const std::vector<Transform*>& list) const;
    void DetachFromParent();
    // Tells the rectangles their kept sizes are stale when this one moved in the hierarchy.
    void RectsMoved() const;

    Vector3 m_LocalPosition;
    Vector3 m_LocalEuler;
    Vector3 m_LocalScale = Vector3::One();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable size_t m_SiblingHint = 0;  // where IndexIn last found it; checked before use
    bool m_LayoutQueued = false;  // waits in the layout pass's list of layouts to rebuild
};

}  // namespace Ostrand::Platform
