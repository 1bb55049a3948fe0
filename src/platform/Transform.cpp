/*
 * Keeps the hierarchy as parent pointers plus ordered child lists, with the scene's root list
 * standing in for objects without a parent. World values are not stored: getters work them out by
 * walking up the parents at each call, and setters convert a world value into the parent's space
 * and store the local one. Reparenting and reordering go through SiblingList and IndexIn, and tell
 * the layout, rectangle and canvas code as they go.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace Ostrand::Platform
{

// Takes the local pose and the rectangle flag only. Parent, children, sibling hint and queue flag
// keep their defaults, so the copy starts outside the hierarchy until something links it in.
Transform::Transform(const Transform& other)
    : Component(other),
      m_LocalPosition(other.m_LocalPosition),
      m_LocalEuler(other.m_LocalEuler),
      m_LocalScale(other.m_LocalScale)
{
    m_IsRect = other.m_IsRect;
}

RectTransform* Transform::AsRect()
{
    // The flag replaces a dynamic_cast, so it must be true only on objects that really are a
    // RectTransform.
    return m_IsRect ? static_cast<RectTransform*>(this) : nullptr;
}

const RectTransform* Transform::AsRect() const
{
    return m_IsRect ? static_cast<const RectTransform*>(this) : nullptr;
}

Transform::~Transform()
{
    // A queued transform is still listed for the layout pass, which would otherwise be left with a
    // pointer to a destroyed object.
    if (m_LayoutQueued)
        LayoutRebuilder::Forget(*this);
}

void Transform::CanvasMoved()
{
    Canvas::MarkForFit();
}

Vector3 Transform::Position() const
{
    return m_Parent ? m_Parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::EulerAngles() const
{
    // Angles are summed without wrapping: a parent at 350 and a local 20 give 370. SetEulerAngles
    // subtracts the same parent sum, so the two agree.
    return m_Parent ? m_Parent->EulerAngles() + m_LocalEuler : m_LocalEuler;
}

void Transform::SetEulerAngles(Vector3 world)
{
    SetLocalEulerAngles(m_Parent ? world - m_Parent->EulerAngles() : world);
}

Vector3 Transform::LossyScale() const
{
    return m_Parent ? Vector3::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

Matrix4x4 Transform::LocalMatrix() const
{
    // Uses the virtual LocalPosition() instead of the field, so a subclass that works out its
    // position is honoured here and in the world matrices built on this.
    return Matrix4x4::TRS(LocalPosition(), m_LocalEuler, m_LocalScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    // The parent's matrix stands on the left, so a point passes through this transform first and
    // then outwards through each ancestor.
    return m_Parent ? m_Parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Transform::RotateAround(Vector3 worldPoint, float degrees)
{
    const double k = degrees * std::numbers::pi / 180.0;
    const Vector3 offset = Position() - worldPoint;
    const float c = static_cast<float>(std::cos(k)), s = static_cast<float>(std::sin(k));
    // The offset from the pivot is turned in the xy plane and z is kept: an offset of (1, 0)
    // turned by 90 degrees becomes (0, 1).
    SetPosition(worldPoint + Vector3{offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z});
    Vector3 euler = m_LocalEuler;
    euler.z += degrees;
    SetLocalEulerAngles(euler);
}

std::vector<Transform*>& Transform::SiblingList() const
{
    // The answer depends on m_Parent at the time of the call, so code that changes the parent must
    // fetch the list again.
    return m_Parent ? m_Parent->m_Children : GetGameObject().GetScene().m_Roots;
}

void Transform::RectsMoved() const
{
    // A rectangle follows the chain of rectangles above it, which ends at the first plain transform:
    // moving a plain one (an effect, a figure's part) changes no rectangle.
    if (m_IsRect)
        RectTransform::RectsChanged();
}

size_t Transform::IndexIn(const std::vector<Transform*>& list) const
{
    const size_t hint = m_SiblingHint;
    if (hint < list.size() && list[hint] == this)
        return hint;
    // One earlier: a sibling before it left.
    if (hint > 0 && hint - 1 < list.size() && list[hint - 1] == this)
        return m_SiblingHint = hint - 1;
    // The full search runs only when both guesses miss. An absent transform yields list.size() and
    // leaves the hint as it was.
    const size_t found = static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
    if (found < list.size())
        m_SiblingHint = found;
    return found;
}

void Transform::DetachFromParent()
{
    if (m_Parent)
        LayoutRebuilder::ChildrenChanged(*m_Parent);
    // Fetched while m_Parent is still set, since clearing it first would select the root list.
    // Afterwards the transform is in no list, and SetParent has to insert it into one.
    auto& list = SiblingList();
    if (const size_t at = IndexIn(list); at < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    m_Parent = nullptr;
    RectsMoved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    assert(parent != this && (parent == nullptr || !parent->IsChildOf(*this)) && "a parent cycle");
    assert((parent == nullptr || &parent->GetGameObject().GetScene() == &GetGameObject().GetScene()) &&
           "objects of one hierarchy share a scene");
    // Still refuses a cycle when asserts are compiled out; with one, upward walks such as Root
    // would never end.
    if (parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // The same parent changes nothing: the object keeps its place among its siblings and is not
    // moved to the end.
    if (parent == m_Parent)
        return;
    // The world pose is read under the old parent, and only when it is kept: pooled objects go back
    // to their pool's root at every return and need none of it.
    Vector3 position, euler, lossy;
    if (worldPositionStays)
    {
        position = Position();
        euler = EulerAngles();
        lossy = LossyScale();
    }

    DetachFromParent();
    m_Parent = parent;
    RectsMoved();
    // SiblingList now answers for the new parent, or for the scene roots when it is null.
    SiblingList().push_back(this);
    m_SiblingHint = SiblingList().size() - 1;

    if (worldPositionStays)
    {
        SetPosition(position);
        SetEulerAngles(euler);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A parent scale of 0 on an axis cannot be divided out, so the world value is stored as it
        // is. Otherwise a world scale of 6 under a parent scale of 2 becomes a local 3.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y), divide(lossy.z, parentScale.z)});
    }
    // Marked before the activation hooks run, which may destroy the object.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
    Canvas::HierarchyChanged(*this);
    GetGameObject().UpdateActiveInHierarchy();
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor)
            return true;
    return false;
}

Transform& Transform::GetChild(size_t index) const
{
    assert(index < m_Children.size());
    // at() still checks the index in builds without asserts and throws std::out_of_range.
    return *m_Children.at(index);
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Takes one segment per round: "Box/btn_ok" looks for "Box" here, then for "btn_ok" among
        // its children. A trailing slash leaves an empty rest and so changes nothing.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_Children)
            if (child->GetGameObject().Name() == name)
            {
                next = child;
                // The first child with the name wins, and later ones of the same name are not
                // tried if the rest of the path fails.
                break;
            }
        if (next == nullptr)
            return nullptr;
        current = next;
    }
    // An empty path never leaves this transform and counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const
{
    return static_cast<int>(IndexIn(SiblingList()));
}

void Transform::SetSiblingIndex(int index)
{
    auto& list = SiblingList();
    const int from = static_cast<int>(IndexIn(list));
    list.erase(list.begin() + from);
    // The index counts places after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // Clamping to the shortened list also lets SetAsLastSibling pass the full size.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    m_SiblingHint = static_cast<size_t>(index);
    if (index != from && m_Parent)
        LayoutRebuilder::ChildrenChanged(*m_Parent);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

std::string Transform::Path() const
{
    std::string path = GetGameObject().Name();
    for (const Transform* t = m_Parent; t; t = t->m_Parent)
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

}  // namespace Ostrand::Platform
