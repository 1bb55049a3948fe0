/*
 * Measures and places the children of layout groups, and queues the subtrees that need it. SizesOf
 * and CalculateSizes call each other down nested groups to gather min, preferred and flexible
 * sizes; SetLayout then spends a group's real size on its children. Changes reach LayoutRebuilder,
 * which marks the top of an unbroken chain of groups once. RebuildAll later walks the marked
 * subtrees from parents to children, because a nested group divides the size its parent has just
 * given it. A subtree whose pass changed a size is marked again for the next call.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

namespace
{

float Axis(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Where content sits along an axis for an alignment: 0 start (left/top), 0.5 middle, 1 end.
float AlignmentFraction(TextAnchor a, int axis)
{
    // Index 5 gives 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down: the right edge, half way.
    const int index = static_cast<int>(a);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

LayoutGroup* GroupOf(const GameObject& go)
{
    LayoutGroup* g = go.GetComponent<LayoutGroup>();
    return g && g->Enabled() ? g : nullptr;
}

// Calls visit on each child a group places, in sibling order; the layout pass walks them this way
// so it builds no list (it runs on every frame something moved).
template <class Visit>
void ForEachLayoutChild(const Transform& group, Visit&& visit)
{
    for (Transform* t : group.Children())
    {
        auto* rect = t->GetGameObject().GetRectTransform();
        if (rect == nullptr || !t->GetGameObject().ActiveInHierarchy())
            continue;
        const LayoutElement* le = t->GetGameObject().GetComponent<LayoutElement>();
        if (le && le->Enabled() && le->IgnoreLayout)
            continue;
        visit(*rect);
    }
}

int LayoutChildCount(const Transform& group)
{
    int count = 0;
    ForEachLayoutChild(group, [&count](RectTransform&) { ++count; });
    return count;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    ForEachLayoutChild(GetTransform(), [&out](RectTransform& rect) { out.push_back(&rect); });
    return out;
}

// Gathers what an item asks for: a group on it answers from its children; otherwise the largest
// preference among its enabled graphics counts, and failing that its present size. An enabled
// LayoutElement then overrides value by value.
LayoutSizes LayoutGroup::SizesOf(const RectTransform& item, int axis)
{
    LayoutSizes s;
    const GameObject& go = item.GetGameObject();
    if (const LayoutGroup* group = GroupOf(go))
    {
        s = group->CalculateSizes(axis);
    }
    else
    {
        float preferred = -1;
        go.ForEachComponent<Graphic>([&preferred, axis](const Graphic& g)
        {
            if (g.Enabled())
                preferred = std::max(preferred, Axis(g.PreferredSize(), axis));
        });
        if (preferred < 0)
            preferred = Axis(item.Size(), axis);
        s = {0, preferred, 0};
    }
    if (const LayoutElement* le = go.GetComponent<LayoutElement>(); le && le->Enabled())
    {
        const float min = axis == 0 ? le->MinWidth : le->MinHeight;
        const float preferred = axis == 0 ? le->PreferredWidth : le->PreferredHeight;
        const float flexible = axis == 0 ? le->FlexibleWidth : le->FlexibleHeight;
        if (min >= 0)
            s.Min = min;
        if (preferred >= 0)
            s.Preferred = preferred;
        if (flexible >= 0)
            s.Flexible = flexible;
    }
    // A min of 50 lifts a preferred 30 to 50. SetLayout needs this order for its std::clamp bounds
    // and its shrink ratio.
    s.Preferred = std::max(s.Preferred, s.Min);
    return s;
}

// Pins both anchors to the left or top edge and places the child from there; a negative size keeps
// the size delta. At position 10, with extent 100 and pivot 0.5, x becomes 10 + 50 = 60 and y
// becomes -10 - 50 = -60.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    // x is measured from the left edge, y from the top edge (downwards).
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta(), anchored = child.AnchoredPosition(), pivot = child.Pivot();
    at(anchorMin) = at(anchorMax) = axis == 0 ? 0.0f : 1.0f;
    if (size >= 0)
        at(sizeDelta) = size;
    const float extent = at(sizeDelta);
    at(anchored) = axis == 0 ? position + extent * pivot.x : -position - extent * (1 - pivot.y);
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

float LayoutGroup::InnerSize(int axis) const
{
    const RectTransform* rect = GetGameObject().GetRectTransform();
    const float size = rect ? Axis(rect->Size(), axis) : 0;
    return size - (axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom);
}

float LayoutGroup::AlignmentOffset(int axis, float required) const
{
    const float start = axis == 0 ? Padding.Left : Padding.Top;
    return start + (InnerSize(axis) - required) * AlignmentFraction(ChildAlignment, axis);
}

// Sums the children along the group's own direction and takes the largest across it, padding
// included. Widths 30 and 50 with spacing 10 and padding 8 ask for 98 in a row and 58 in a column.
LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis) const
{
    const bool main = (axis == 1) == m_Vertical;
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const float padding = axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
    LayoutSizes total{padding, padding, 0};
    size_t i = 0;
    ForEachLayoutChild(GetTransform(), [&](RectTransform& child)
    {
        LayoutSizes c = SizesOf(child, axis);
        if (!control)
        {
            const float own = Axis(child.Size(), axis);
            // A child whose size is not controlled cannot shrink or grow, so min and preferred are
            // both its present size; its flexible value still widens the slot around it.
            c = {own, own, c.Flexible};
        }
        if (expand)
            c.Flexible = std::max(c.Flexible, 1.0f);
        if (main)
        {
            const float spacing = i > 0 ? Spacing : 0;
            total.Min += c.Min + spacing;
            total.Preferred += c.Preferred + spacing;
            total.Flexible += c.Flexible;
        }
        else
        {
            total.Min = std::max(total.Min, c.Min + padding);
            total.Preferred = std::max(total.Preferred, c.Preferred + padding);
            total.Flexible = std::max(total.Flexible, c.Flexible);
        }
        ++i;
    });
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    // Width goes first: a nested grid in Flexible mode counts its columns from its current width,
    // so its height can be measured only once that is set.
    for (int axis = 0; axis < 2; ++axis)
    {
        const bool main = (axis == 1) == m_Vertical;
        const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
        const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
        const float inner = InnerSize(axis);
        const float fraction = AlignmentFraction(ChildAlignment, axis);
        if (!main)
        {
            ForEachLayoutChild(GetTransform(), [&](RectTransform& child)
            {
                const LayoutSizes c = SizesOf(child, axis);
                // With 100 inside, min 20 and preferred 60, the child gets 60, or 100 if it
                // expands or is flexible. Min wins even when it overflows.
                float size = control ? (expand || c.Flexible > 0 ? std::max(inner, c.Min)
                                                                 : std::clamp(inner, c.Min, c.Preferred))
                                     : Axis(child.Size(), axis);
                const float start = axis == 0 ? Padding.Left : Padding.Top;
                SetChildAlongAxis(child, axis, start + (inner - size) * fraction, control ? size : -1);
            });
            continue;
        }
        const LayoutSizes total = CalculateSizes(axis);
        const float padding = axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
        const float available = inner + padding;
        float lerp = 1, perFlexible = 0;
        // Short of space, children give up the same fraction of the gap between preferred and min:
        // two children of 40 to 100 in 140 give (140 - 80) / 120 = 0.5, so 70 each. With room
        // left, 60 spare over 3 flexible units gives 20 per unit.
        if (total.Preferred > available && total.Preferred > total.Min)
            lerp = std::clamp((available - total.Min) / (total.Preferred - total.Min), 0.0f, 1.0f);
        else if (total.Flexible > 0 && available > total.Preferred)
            perFlexible = (available - total.Preferred) / total.Flexible;
        // Once flexible slots have taken the spare space the content fills the inside, so it
        // starts at the padding and alignment has nothing to shift.
        float position = axis == 0 ? Padding.Left : Padding.Top;
        if (total.Flexible == 0 || perFlexible == 0)
            position = AlignmentOffset(axis, total.Preferred - padding);
        ForEachLayoutChild(GetTransform(), [&](RectTransform& child)
        {
            LayoutSizes c = SizesOf(child, axis);
            const float own = Axis(child.Size(), axis);
            // The same substitutions as in CalculateSizes; if they differed, the slots would not
            // add up to the total the ratios came from.
            if (!control)
                c = {own, own, c.Flexible};
            if (expand)
                c.Flexible = std::max(c.Flexible, 1.0f);
            const float slot = c.Min + (c.Preferred - c.Min) * lerp + c.Flexible * perFlexible;
            // An uncontrolled child keeps its size and is aligned within its slot: 40 wide in a
            // slot of 100, centred, it moves 30 in.
            if (control)
                SetChildAlongAxis(child, axis, position, slot);
            else
                SetChildAlongAxis(child, axis, position + (slot - own) * fraction, -1);
            position += slot + Spacing;
        });
    }
}

// A fixed row count rounds the columns up: 7 children in 3 rows need 3. In Flexible mode, 320
// inside with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001 keeps rounding
// from losing such an exact fit.
Vector2Int GridLayoutGroup::GridShape(int count) const
{
    count = std::max(count, 0);
    int columns = 1;
    if (ConstraintMode == Constraint::FixedColumnCount)
        columns = std::max(ConstraintCount, 1);
    else if (ConstraintMode == Constraint::FixedRowCount)
        columns = std::max(1, (count + std::max(ConstraintCount, 1) - 1) / std::max(ConstraintCount, 1));
    else
        columns = std::max(1, int(std::floor((InnerSize(0) + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
    const int rows = ConstraintMode == Constraint::FixedRowCount ? std::max(ConstraintCount, 1)
                                                                  : (count + columns - 1) / columns;
    return {columns, rows};
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const
{
    const int count = LayoutChildCount(GetTransform());
    const Vector2Int shape = GridShape(count);
    const int cells = axis == 0 ? (ConstraintMode == Constraint::Flexible ? std::min(count, shape.x) : shape.x)
                                : (count == 0 ? 0 : shape.y);
    const float cell = axis == 0 ? CellSize.x : CellSize.y;
    const float spacing = axis == 0 ? Spacing.x : Spacing.y;
    const float padding = axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
    const float size = padding + cells * cell + std::max(cells - 1, 0) * spacing;
    // A Flexible grid can wrap down to one column, so one cell is its min width.
    const float min = axis == 0 && ConstraintMode == Constraint::Flexible ? padding + cell : size;
    return {min, size, 0};
}

void GridLayoutGroup::SetLayout()
{
    const int count = LayoutChildCount(GetTransform());
    const Vector2Int shape = GridShape(count);
    // Alignment uses the columns and rows that hold children: 4 children with a fixed 3 rows make
    // 2 columns and fill 2 rows, though shape.y is 3.
    const int columns = std::min(shape.x, std::max(count, 1));
    const int rows = std::max(count == 0 ? 0 : (count + shape.x - 1) / shape.x, 0);
    const float width = columns * CellSize.x + (columns - 1) * Spacing.x;
    const float height = rows * CellSize.y + std::max(rows - 1, 0) * Spacing.y;
    const float startX = AlignmentOffset(0, width), startY = AlignmentOffset(1, height);
    int i = 0;
    ForEachLayoutChild(GetTransform(), [&](RectTransform& child)
    {
        const int column = i % shape.x, row = i / shape.x;
        SetChildAlongAxis(child, 0, startX + column * (CellSize.x + Spacing.x), CellSize.x);
        SetChildAlongAxis(child, 1, startY + row * (CellSize.y + Spacing.y), CellSize.y);
        ++i;
    });
}

// Sizes the object to its own request, so a group on the same object makes it wrap its children.
// Width is set before height, which may depend on it.
void ContentSizeFitter::Fit()
{
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr)
        return;
    for (int axis = 0; axis < 2; ++axis)
    {
        const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
        if (mode == FitMode::Unconstrained)
            continue;
        const LayoutSizes s = LayoutGroup::SizesOf(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.Min : s.Preferred);
    }
}

namespace
{

// The layout roots marked since the last pass, each flagged on its transform so marks are cheap to
// repeat. `rebuilding`: a pass runs; rectangle changes then only tell whether it changed a size.
struct LayoutQueue
{
    // Room for a busy frame's marks up front, so that a pass in the middle of a battle does not
    // grow the lists at a new peak.
    static constexpr size_t Room = 64;
    LayoutQueue()
    {
        marked.reserve(Room);
        taken.reserve(Room);
        roots.reserve(Room);
    }
    std::vector<Transform*> marked;
    std::vector<Transform*> taken;
    std::vector<Transform*> roots;
    size_t visits = 0;
    bool rebuilding = false;
    bool changedSize = false;
};

LayoutQueue& Queue()
{
    // Never destroyed: scene objects held in statics elsewhere go at exit, after this file's
    // statics, and each one forgets its mark here as it goes.
    static LayoutQueue* const queue = new LayoutQueue;
    return *queue;
}

bool HasGroup(const Transform& t)
{
    return t.AsRect() && GroupOf(t.GetGameObject());
}

// Fits, then lays out, then goes down: SetLayout reads the size Fit has set, and a child group
// reads the size SetLayout has given it. An inactive object ends the walk for its subtree.
void Rebuild(Transform& t)
{
    ++Queue().visits;
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    if (go.GetRectTransform())
    {
        if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
            fitter->Fit();
        if (LayoutGroup* group = GroupOf(go))
            group->SetLayout();
    }
    // By index: a layout pass adds or removes no children.
    for (size_t i = 0; i < t.ChildCount(); ++i)
        Rebuild(t.GetChild(i));
}

// Whether the pass over the subtree changed a size (anchors or sizeDelta) somewhere in it.
bool RebuildChangedSize(Transform& root)
{
    LayoutQueue& q = Queue();
    // While this is set, RectChanged records the rectangle changes the pass itself makes instead
    // of queueing them.
    q.rebuilding = true;
    q.changedSize = false;
    Rebuild(root);
    q.rebuilding = false;
    return q.changedSize;
}

size_t Depth(const Transform* t)
{
    size_t depth = 0;
    for (; t->Parent(); t = t->Parent())
        ++depth;
    return depth;
}

// Hierarchy order (parents before children, siblings in order), as a pass from the roots meets them.
bool Earlier(const Transform* a, const Transform* b)
{
    size_t da = Depth(a), db = Depth(b);
    // Taken before the loops below change da and db; it settles the case where one node is the
    // other's ancestor.
    const bool aShallower = da < db;
    for (; da > db; --da)
        a = a->Parent();
    for (; db > da; --db)
        b = b->Parent();
    if (a == b)
        return aShallower;
    // At equal depth, both climb until they are siblings under a common parent, or roots, whose
    // parents are both null.
    while (a->Parent() != b->Parent())
    {
        a = a->Parent();
        b = b->Parent();
    }
    return a->GetSiblingIndex() < b->GetSiblingIndex();
}

}  // namespace

void LayoutElement::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void LayoutElement::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void LayoutGroup::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void LayoutGroup::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void ContentSizeFitter::OnDisable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

// Climbs while the parent has an enabled group, because a child's size can change what the groups
// in that chain ask for. The flag keeps a root from being queued twice, and marks made during a
// pass are dropped.
void LayoutRebuilder::MarkLayoutForRebuild(Transform& node)
{
    LayoutQueue& q = Queue();
    if (q.rebuilding || node.AsRect() == nullptr)
        return;
    Transform* root = &node;
    while (root->Parent() && HasGroup(*root->Parent()))
        root = root->Parent();
    if (root->m_LayoutQueued)
        return;
    root->m_LayoutQueued = true;
    q.marked.push_back(root);
}

void LayoutRebuilder::RectChanged(RectTransform& rect, bool size)
{
    LayoutQueue& q = Queue();
    if (q.rebuilding)
    {
        q.changedSize |= size;
        return;
    }
    if (size)
    {
        MarkLayoutForRebuild(rect);
        return;
    }
    // Only the parent's group reads where a child sits; it puts the child back in its slot.
    Transform* parent = rect.Parent();
    // Marks the parent without climbing: SizesOf reads no position, so a move leaves the outer
    // groups' totals alone.
    if (parent && HasGroup(*parent) && !parent->m_LayoutQueued)
    {
        parent->m_LayoutQueued = true;
        q.marked.push_back(parent);
    }
}

void LayoutRebuilder::ChildrenChanged(Transform& parent)
{
    if (HasGroup(parent))
        MarkLayoutForRebuild(parent);
}

// Takes the pointer out before the node goes, so that RebuildAll does not follow it to a destroyed
// transform.
void LayoutRebuilder::Forget(Transform& node)
{
    std::erase(Queue().marked, &node);
    node.m_LayoutQueued = false;
}

size_t LayoutRebuilder::Visits()
{
    return Queue().visits;
}

// Runs on the spot, whether or not root is marked. A changed size queues another pass, which may
// start higher up.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root)
{
    if (RebuildChangedSize(root))
        MarkLayoutForRebuild(root);
}

void LayoutRebuilder::RebuildAll()
{
    LayoutQueue& q = Queue();
    if (q.marked.empty())
        return;
    // Marks made from here on (the reruns of subtrees that changed a size) are for the next frame.
    std::swap(q.taken, q.marked);
    const Scene& scene = Scene::Current();
    for (Transform* t : q.taken)
    {
        bool covered = false;
        for (const Transform* p = t->Parent(); p && !covered; p = p->Parent())
            covered = p->m_LayoutQueued;
        // Another scene's mark goes back with its flag still set, so it waits without being queued
        // twice.
        if (&t->GetGameObject().GetScene() != &scene)
            q.marked.push_back(t);
        else if (covered)
            t->m_LayoutQueued = false;  // an ancestor's subtree includes it
        else
            q.roots.push_back(t);
    }
    q.taken.clear();
    std::sort(q.roots.begin(), q.roots.end(), Earlier);
    for (Transform* root : q.roots)
    {
        // Must be cleared first: MarkLayoutForRebuild returns early on a flagged root, and the
        // rerun would be lost.
        root->m_LayoutQueued = false;
        if (RebuildChangedSize(*root))
            MarkLayoutForRebuild(*root);
    }
    q.roots.clear();
}

}  // namespace Ostrand::Platform
