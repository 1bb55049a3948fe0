#pragma once

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace Ostrand::Platform
{

struct RectOffset
{
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

// The sizes one layout item reports along an axis.
struct LayoutSizes
{
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

// Places the active children of its rectangle (those without an ignoring LayoutElement). Runs in
// the layout pass, children's groups before their parents' for sizes, parents before children for
// placement. A placed child gets top-left anchors; its anchored position and, where the group
// controls it, its size are set. Settings edited in place while the group is on are announced with
// LayoutRebuilder::MarkLayoutForRebuild.
class LayoutGroup : public Behaviour
{
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void OnEnable() override;
    void OnDisable() override;

    // The children this group places, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The group's own min/preferred/flexible size along an axis (0 x, 1 y), from its children.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;
    // Places the children inside the group's current rectangle.
    virtual void SetLayout() = 0;

    // The sizes any layout item reports: a LayoutElement's values, else a nested group's, else
    // its graphic's preferred size, else its current rectangle size.
    static LayoutSizes SizesOf(const RectTransform& item, int axis);

protected:
    // Puts the child at `position` from the group's top/left edge along the axis, sized `size`
    // (a negative size keeps the child's own size).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // The start offset along the axis that aligns content of `required` size in the group.
    float AlignmentOffset(int axis, float required) const;
    float InnerSize(int axis) const;
};

// A row (horizontal) or a column (vertical) of children with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing = 0;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    OSTRAND_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    OSTRAND_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Equal cells in rows (filled left to right, top to bottom).
class GridLayoutGroup : public LayoutGroup
{
    OSTRAND_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint
    {
        Flexible,          // as many columns as fit the width
        FixedColumnCount,
        FixedRowCount,
    };

    Vector2 CellSize{100, 100};
    Vector2 Spacing{0, 0};
    Constraint ConstraintMode = Constraint::Flexible;
    int ConstraintCount = 2;

    // Columns and rows for `count` children in the current width.
    Vector2Int GridShape(int count) const;
    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout() override;
};

// Resizes its own rectangle to its layout's minimum or preferred size.
class ContentSizeFitter : public Behaviour
{
    OSTRAND_COMPONENT(ContentSizeFitter)
public:
    void OnEnable() override;
    void OnDisable() override;

    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Fit();
};

// The layout pass: fits and places the active layouts, bottom up for sizes and top down for
// placement. The engine runs it each frame before end-of-frame work; code that reads positions at
// once may force it.
//
// A frame rebuilds only the layouts marked since the last pass. A change marks its layout root:
// the changed node, or the outermost of the layout groups directly above it (each reads the sizes
// of the one below), and the pass reruns the whole subtree of each root, in hierarchy order, as a
// pass over every node would. The rectangle setters, hierarchy and active changes, layout
// components switched on or off and graphics whose preferred size moved mark themselves. A
// subtree whose pass changed a size is rebuilt again the next frame (a fitter below may have
// resized what a group above had already read), until a pass changes nothing, so every frame ends
// as a pass over every node would leave it.
class LayoutRebuilder
{
public:
    // Rebuilds the subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The marked layouts of the current scene; others wait until their scene is current.
    static void RebuildAll();
    // Marks the layout root of `node` for the next pass; a plain transform feeds no layout.
    static void MarkLayoutForRebuild(Transform& node);
    // Nodes the passes have visited so far (tests, benchmarks).
    static size_t Visits();

    // Hooks of the rectangle and the hierarchy. `size`: a value sizes derive from (anchors, size),
    // else only the placement (position, pivot), which only a parent group reads.
    static void RectChanged(RectTransform& rect, bool size);
    // A child of `parent` came, went or moved among its siblings.
    static void ChildrenChanged(Transform& parent);
    // `node` is going away.
    static void Forget(Transform& node);
};

}  // namespace Ostrand::Platform
