#include "UiFixture.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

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
    LayoutRebuilder::MarkLayoutForRebuild(column);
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
    LayoutRebuilder::MarkLayoutForRebuild(content);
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

namespace
{

// One screen of lists, a grid, a stretched column and a fitted picture. Rows fit their own height
// inside a column that does not control heights, so a row's change settles over two frames.
struct LayoutTree
{
    SpritePtr small = std::make_shared<Sprite>(Sprite{"Assets/Res/s.png", "s", {40, 40}});
    SpritePtr large = std::make_shared<Sprite>(Sprite{"Assets/Res/l.png", "l", {64, 72}});
    RectTransform* root = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* grid = nullptr;
    RectTransform* side = nullptr;
    RectTransform* loose = nullptr;
    std::vector<RectTransform*> rows, cells, items;
    std::vector<Image*> icons;
    std::vector<Text*> labels;

    static RectTransform& Box(const std::string& name, Transform* parent, Vector2 size)
    {
        RectTransform& r = *GameObject::CreateUI(name, parent).GetRectTransform();
        r.SetSizeDelta(size);
        return r;
    }

    LayoutTree()
    {
        using Fit = ContentSizeFitter::FitMode;
        root = &Box("root", nullptr, {1080, 1920});
        panel = &Box("panel", root, {600, 0});
        panel->SetPivot({0.5f, 1});
        auto& column = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.Spacing = 6;
        column.Padding = {10, 10, 10, 10};
        column.ChildControlWidth = true;
        column.ChildForceExpandHeight = false;
        panel->GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit = Fit::PreferredSize;
        for (int i = 0; i < 3; ++i)
        {
            RectTransform& row = Box("row" + std::to_string(i), panel, {600, 10});
            auto& line = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            line.Spacing = 4;
            line.ChildControlWidth = true;
            line.ChildControlHeight = true;
            line.ChildForceExpandWidth = false;
            line.ChildForceExpandHeight = false;
            row.GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit = Fit::PreferredSize;
            rows.push_back(&row);
            icons.push_back(&Box("icon", &row, {10, 10}).GetGameObject().AddComponent<Image>());
            icons.back()->SetSprite(small);
            RectTransform& label = Box("label", &row, {10, 30});
            labels.push_back(&label.GetGameObject().AddComponent<Text>());
            label.GetGameObject().AddComponent<LayoutElement>().PreferredWidth = 200;
            Box("badge", &row, {30, 30 + 20.0f * float(i)});  // rows of different heights
        }
        grid = &Box("grid", panel, {600, 0});
        grid->GetGameObject().AddComponent<GridLayoutGroup>().CellSize = {80, 80};
        grid->GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit = Fit::PreferredSize;
        for (int i = 0; i < 5; ++i)
            cells.push_back(&Box("cell" + std::to_string(i), grid, {10, 10}));

        side = &Box("side", root, {300, 800});
        RectTransform& stretch = Box("stretch", side, {0, 0});
        stretch.StretchToParent();
        auto& stack = stretch.GetGameObject().AddComponent<VerticalLayoutGroup>();
        stack.ChildControlWidth = true;
        stack.ChildControlHeight = true;
        for (int i = 0; i < 2; ++i)
        {
            RectTransform& item = Box("item" + std::to_string(i), &stretch, {10, 10});
            item.GetGameObject().AddComponent<Image>().SetSprite(small);
            item.GetGameObject().AddComponent<LayoutElement>().FlexibleHeight = 1;
            items.push_back(&item);
        }
        items[0]->GetGameObject().GetComponent<LayoutElement>()->PreferredHeight = 100;
        loose = &Box("loose", side, {10, 10});
        auto& fitter = loose->GetGameObject().AddComponent<ContentSizeFitter>();
        fitter.HorizontalFit = fitter.VerticalFit = Fit::PreferredSize;
        loose->GetGameObject().AddComponent<Image>().SetSprite(small);
    }
};

// The pass the engine made before it kept a list of changed layouts: every active node, each
// frame, fitters then groups, parents before children.
void PassOverEveryNode(Transform& t)
{
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    if (go.GetRectTransform())
    {
        if (auto* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
            fitter->Fit();
        if (auto* group = go.GetComponent<LayoutGroup>(); group && group->Enabled())
            group->SetLayout();
    }
    for (size_t i = 0; i < t.ChildCount(); ++i)
        PassOverEveryNode(t.GetChild(i));
}

// Every rectangle value of a tree, in hierarchy order.
std::vector<float> Values(const Transform& t)
{
    std::vector<float> out;
    auto walk = [&](auto& self, const Transform& node) -> void {
        out.push_back(node.GetGameObject().ActiveInHierarchy() ? 1.0f : 0.0f);
        if (const RectTransform* r = node.AsRect())
            for (Vector2 v : {r->AnchorMin(), r->AnchorMax(), r->SizeDelta(), r->AnchoredPosition(), r->Pivot()})
            {
                out.push_back(v.x);
                out.push_back(v.y);
            }
        for (const Transform* child : node.Children())
            self(self, *child);
    };
    walk(walk, t);
    return out;
}

// The same screen twice: `full` in a scene of its own, laid out by the pass over every node;
// `live` in the current scene, laid out by the frame's pass over what was marked.
struct TwinScreens
{
    Scene fullScene{"Full"};
    LayoutTree full;
    Scene liveScene{"Live"};
    LayoutTree live;

    // Runs a frame on both; returns the live pass's visits.
    size_t Frame()
    {
        PassOverEveryNode(*full.root);
        const size_t before = LayoutRebuilder::Visits();
        LayoutRebuilder::RebuildAll();
        return LayoutRebuilder::Visits() - before;
    }
    // Frames, both screens agreeing after each, until the live pass visits nothing; false when it
    // keeps visiting.
    bool Settle()
    {
        for (int frame = 0; frame < 64; ++frame)
        {
            const size_t visits = Frame();
            EXPECT_EQ(Values(*full.root), Values(*live.root)) << "frame " << frame;
            if (visits == 0)
                return true;
        }
        return false;
    }
};

struct Change
{
    const char* name;
    std::function<void(LayoutTree&, Scene&)> apply;
    bool movesLayout;  // false: once laid out, every rectangle is as before the change
};

}  // namespace

// Each kind of change is laid out the frame it happens, frame after frame as the pass over every
// node lays it out, and once settled a frame visits nothing.
TEST(IncrementalLayout, EachKindOfChangeLaysOutAsAPassOverEveryNode)
{
    const std::vector<Change> changes = {
        {"size", [](LayoutTree& t, Scene&) { t.panel->SetSizeDelta({700, 0}); }, true},
        {"size of a parent of a stretched group", [](LayoutTree& t, Scene&) { t.side->SetSizeDelta({400, 900}); }, true},
        {"anchors of a placed child",
         [](LayoutTree& t, Scene&) {
             t.rows[0]->GetChild(2).AsRect()->SetAnchorMin({0.2f, 0.2f});
             t.rows[0]->GetChild(2).AsRect()->SetAnchorMax({0.8f, 0.9f});
         },
         true},
        {"pivot", [](LayoutTree& t, Scene&) { t.rows[1]->SetPivot({0, 0}); }, true},
        {"a placed child moved", [](LayoutTree& t, Scene&) { t.rows[1]->SetAnchoredPosition({33, 44}); }, false},
        {"a placed child moved through its world position",
         [](LayoutTree& t, Scene&) { t.cells[3]->SetPosition({1, 2, 0}); }, false},
        {"child added", [](LayoutTree& t, Scene&) { LayoutTree::Box("cell5", t.grid, {10, 10}); }, true},
        {"child removed", [](LayoutTree& t, Scene&) { GameObject::DestroyImmediate(&t.rows[1]->GetGameObject()); },
         true},
        {"child destroyed at the end of the frame",
         [](LayoutTree& t, Scene& scene) {
             GameObject::Destroy(&t.cells[4]->GetGameObject());
             GameObject::Destroy(&t.cells[3]->GetGameObject());
             scene.FlushDestroyed();
         },
         true},
        {"children reordered", [](LayoutTree& t, Scene&) { t.rows[2]->SetAsFirstSibling(); }, true},
        {"child reparented", [](LayoutTree& t, Scene&) { t.cells[0]->SetParent(t.rows[0], false); }, true},
        {"child copied in", [](LayoutTree& t, Scene&) { GameObject::Instantiate(t.rows[0]->GetGameObject(), t.panel); },
         true},
        {"row hidden", [](LayoutTree& t, Scene&) { t.rows[1]->GetGameObject().SetActive(false); }, true},
        {"row hidden and shown again",
         [](LayoutTree& t, Scene&) {
             t.rows[1]->GetGameObject().SetActive(false);
             t.rows[1]->GetGameObject().SetActive(true);
         },
         false},
        {"plain child of a row hidden", [](LayoutTree& t, Scene&) { t.rows[1]->GetChild(2).GetGameObject().SetActive(false); },
         true},
        {"icon of a row hidden", [](LayoutTree& t, Scene&) { t.icons[0]->GetGameObject().SetActive(false); }, true},
        {"text and font size", [](LayoutTree& t, Scene&) {
             t.labels[0]->SetText("a much longer caption");
             t.labels[0]->SetFontSize(40);
         },
         false},
        {"sprite", [](LayoutTree& t, Scene&) { t.icons[1]->SetSprite(t.large); }, true},
        {"override sprite", [](LayoutTree& t, Scene&) { t.icons[2]->SetOverrideSprite(t.large); }, true},
        {"sprite of a fitted picture",
         [](LayoutTree& t, Scene&) { t.loose->GetGameObject().GetComponent<Image>()->SetSprite(t.large); }, true},
        // The item then asks for its own size, which the column grows frame after frame.
        {"image switched off",
         [](LayoutTree& t, Scene&) { t.items[1]->GetGameObject().GetComponent<Image>()->SetEnabled(false); }, true},
        {"layout element switched off",
         [](LayoutTree& t, Scene&) { t.items[0]->GetGameObject().GetComponent<LayoutElement>()->SetEnabled(false); },
         true},
        {"layout element added",
         [](LayoutTree& t, Scene&) {
             t.rows[0]->GetChild(2).GetGameObject().AddComponent<LayoutElement>().PreferredWidth = 50;
         },
         true},
        {"group switched off",
         [](LayoutTree& t, Scene&) { t.panel->GetGameObject().GetComponent<LayoutGroup>()->SetEnabled(false); },
         false},
        {"group settings edited and marked",
         [](LayoutTree& t, Scene&) {
             t.panel->GetGameObject().GetComponent<VerticalLayoutGroup>()->Spacing = 20;
             LayoutRebuilder::MarkLayoutForRebuild(*t.panel);
         },
         true},
        {"fitter switched off and the size changed",
         [](LayoutTree& t, Scene&) {
             t.grid->GetGameObject().GetComponent<ContentSizeFitter>()->SetEnabled(false);
             t.grid->SetSizeDelta({600, 10});
         },
         true},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        TwinScreens screens;
        ASSERT_TRUE(screens.Settle());
        EXPECT_EQ(screens.Frame(), 0u) << "a settled frame visits nothing";
        const std::vector<float> settled = Values(*screens.live.root);

        change.apply(screens.full, screens.fullScene);
        change.apply(screens.live, screens.liveScene);
        screens.Frame();
        EXPECT_EQ(Values(*screens.full.root), Values(*screens.live.root)) << "the frame of the change";
        EXPECT_TRUE(screens.Settle());
        EXPECT_EQ(Values(*screens.live.root) != settled, change.movesLayout);
    }
}

// A text change under a list rebuilds nothing: a text has no preferred size, so no layout reads it.
// A sprite of another size re-lays only the list of its row.
TEST(IncrementalLayout, AFrameVisitsOnlyTheLayoutThatChanged)
{
    Scene scene{"Visits"};
    LayoutTree tree;
    for (int frame = 0; frame < 3; ++frame)
        LayoutRebuilder::RebuildAll();
    auto frame = [] {
        const size_t before = LayoutRebuilder::Visits();
        LayoutRebuilder::RebuildAll();
        return LayoutRebuilder::Visits() - before;
    };
    tree.labels[1]->SetText("changed");
    EXPECT_EQ(frame(), 0u);
    tree.icons[1]->SetSprite(tree.large);
    // The panel's subtree (panel, 3 rows of 4, the grid and its 5 cells), not the side column;
    // again while the sizes it changed settle (the row grows, then the panel around it).
    const size_t panel = 1 + 3 * 4 + 1 + 5;
    EXPECT_EQ(frame(), panel);
    int again = 0;
    for (size_t visits = frame(); visits != 0; visits = frame())
    {
        EXPECT_EQ(visits, panel);
        ASSERT_LT(++again, 3);
    }
    EXPECT_GE(again, 1) << "a changed size is checked the next frame";
}

// Canvases fit the screen when it changes (or a canvas or its scaler does), not every frame, and
// the layouts stretched over a canvas follow.
TEST_F(LayoutFixture, CanvasesRefitOnlyWhenTheScreenOrACanvasChanged)
{
    RectTransform& column = Box("column", {0, 0}, canvasObject->GetTransform());
    column.StretchToParent();
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.ChildControlHeight = true;
    RectTransform& a = Box("a", {100, 50}, column);
    Box("b", {100, 50}, column);
    Canvas::FitAllToScreen();
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(a.Size().y, 960);

    const size_t fits = Canvas::FitCount();
    Canvas::FitAllToScreen();
    EXPECT_EQ(Canvas::FitCount(), fits) << "nothing changed";

    Screen::SetResolution(720, 1280);
    Canvas::FitAllToScreen();
    EXPECT_GT(Canvas::FitCount(), fits);
    EXPECT_EQ(canvasObject->GetRectTransform()->Size(), (Vector2{720, 1280}));
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(a.Size().y, 640);

    // Something else moving the canvas is undone at the next fit, as when every frame fitted.
    RectTransform& rect = *canvasObject->GetRectTransform();
    rect.SetSizeDelta({5, 5});
    rect.SetLocalScale({2, 2, 2});
    Canvas::FitAllToScreen();
    EXPECT_EQ(rect.Size(), (Vector2{720, 1280}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{1, 1, 1}));

    // A scaler added refits at once; the same screen again fits nothing.
    canvasObject->AddComponent<CanvasScaler>().ConstantScaleFactor = 2;
    Canvas::FitAllToScreen();
    EXPECT_EQ(rect.Size(), (Vector2{360, 640}));
    const size_t settled = Canvas::FitCount();
    Screen::SetResolution(720, 1280);
    Canvas::FitAllToScreen();
    EXPECT_EQ(Canvas::FitCount(), settled);

    // A canvas moved under another stops being a root and keeps its place.
    GameObject& other = GameObject::CreateUI("Other");
    other.AddComponent<Canvas>();
    Canvas::FitAllToScreen();
    EXPECT_EQ(other.GetRectTransform()->Size(), (Vector2{720, 1280}));
    other.GetTransform().SetParent(&canvasObject->GetTransform(), false);
    other.GetRectTransform()->SetSizeDelta({10, 10});
    Canvas::FitAllToScreen();
    EXPECT_EQ(other.GetRectTransform()->Size(), (Vector2{10, 10}));
    other.GetTransform().SetParent(nullptr, false);
    Canvas::FitAllToScreen();
    EXPECT_EQ(other.GetRectTransform()->Size(), (Vector2{720, 1280})) << "a root again, it fits the screen";
}
