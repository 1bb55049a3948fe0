#include "UiFixture.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

using namespace UiTest;

namespace
{

struct LayoutFixture : UiFixture
{
    RectTransform& Box(const std::string& name, Vector2 size, Transform& parent)
    {
        RectTransform& r = *GameObject::CreateUI(name, &parent).GetRectTransform();
        r.SetSizeDelta(size);
        return r;
    }
    // Top-left corner of a child in its parent's local space.
    static Vector2 TopLeft(const RectTransform& r)
    {
        const Rect rect = r.GetRect();
        const Vector3 p = r.LocalPosition();
        return {p.x + rect.x, p.y + rect.YMax()};
    }
};

}  // namespace

TEST_F(LayoutFixture, VerticalGroupStacksRowsWithSpacingAndSkipsIgnoredOnes)
{
    RectTransform& column = Box("column", {300, 600}, canvasObject->GetTransform());
    column.SetPivot({0, 1});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.Spacing = 10;
    group.Padding = {5, 5, 20, 0};
    group.ChildForceExpandHeight = false;
    RectTransform& a = Box("a", {100, 50}, column);
    RectTransform& hidden = Box("hidden", {100, 50}, column);
    RectTransform& ignored = Box("ignored", {100, 50}, column);
    RectTransform& b = Box("b", {80, 30}, column);
    hidden.GetGameObject().SetActive(false);
    ignored.GetGameObject().AddComponent<LayoutElement>().IgnoreLayout = true;
    ignored.SetAnchoredPosition({123, 45});

    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(TopLeft(a), (Vector2{5, -20}));
    EXPECT_EQ(TopLeft(b), (Vector2{5, -80}));
    EXPECT_EQ(ignored.AnchoredPosition(), (Vector2{123, 45}));
    EXPECT_FLOAT_EQ(group.CalculateSizes(1).Preferred, 20 + 50 + 10 + 30);

    // Controlling widths stretches the rows to the inner width; a layout element sets the height.
    group.ChildControlWidth = true;
    group.ChildControlHeight = true;
    a.GetGameObject().AddComponent<LayoutElement>().PreferredHeight = 70;
    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(a.Size(), (Vector2{290, 70}));
    EXPECT_EQ(TopLeft(b), (Vector2{5, -100}));
}

TEST_F(LayoutFixture, GridContentGrowsWithItsCellsThroughTheFitter)
{
    RectTransform& content = Box("content", {330, 0}, canvasObject->GetTransform());
    content.SetPivot({0.5f, 1});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.CellSize = {100, 100};
    grid.Spacing = {10, 10};
    grid.ChildAlignment = TextAnchor::UpperCenter;
    content.GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;

    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Box("cell" + std::to_string(i), {10, 10}, content));
    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(grid.GridShape(7).x, 3);
    EXPECT_FLOAT_EQ(content.Size().y, 3 * 100 + 2 * 10);
    EXPECT_EQ(cells[0]->Size(), (Vector2{100, 100}));
    // Three columns of 320 centred in 330: the first column starts 5 in from the left edge.
    EXPECT_EQ(TopLeft(*cells[0]), (Vector2{-160, 0}));
    EXPECT_EQ(TopLeft(*cells[4]), (Vector2{-160 + 110, -110}));
    EXPECT_EQ(TopLeft(*cells[6]), (Vector2{-160, -220}));

    // Two more cells open a fourth row at the next pass.
    Box("cell7", {10, 10}, content);
    Box("cell8", {10, 10}, content);
    Box("cell9", {10, 10}, content);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(content.Size().y, 4 * 100 + 3 * 10);

    grid.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 5;
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(content.Size().y, 2 * 100 + 10);
}

TEST_F(LayoutFixture, HorizontalGroupSharesSpareWidthByFlexibility)
{
    RectTransform& row = Box("row", {400, 50}, canvasObject->GetTransform());
    row.SetPivot({0, 1});
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.ChildControlWidth = true;
    group.ChildForceExpandWidth = false;
    RectTransform& fixed = Box("fixed", {0, 50}, row);
    fixed.GetGameObject().AddComponent<LayoutElement>().PreferredWidth = 100;
    RectTransform& grow = Box("grow", {0, 50}, row);
    auto& le = grow.GetGameObject().AddComponent<LayoutElement>();
    le.PreferredWidth = 50;
    le.FlexibleWidth = 1;
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(fixed.Size().x, 100);
    EXPECT_FLOAT_EQ(grow.Size().x, 300);
    EXPECT_EQ(TopLeft(grow), (Vector2{100, 0}));
}
