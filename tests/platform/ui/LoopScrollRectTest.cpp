/*
 * Scrolls a 400-high list over rows 100 high and checks which rows have a cell after fills, drags,
 * jumps, refreshes and a timed scroll. One RowSource plays both roles the list needs: it lends and
 * takes back cells, and it writes each row's number into the cell's text. The fixture reads those
 * texts back through the list, so the expectations name rows and not cell objects. Both sources
 * are set in the fixture's constructor, before a test fills the list.
 */
#include "UiFixture.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetBindTraits.h"

#include <algorithm>
#include <vector>

using namespace UiTest;

namespace
{

// A pool of 100-high rows that journals what the list asks of it; it can hold cells back.
struct RowSource : ILoopScrollPrefabSource, ILoopScrollDataSource
{
    std::vector<GameObject*> pool;
    int made = 0;
    int returned = 0;
    bool empty = false;  // the template is not cached yet
    std::vector<int> filled;

    // Hands out the cell returned last, or builds one when the pool is empty, so `made` counts
    // distinct cells and not requests. While `empty` is set it returns null even if the pool has
    // cells.
    Transform* GetObject(int) override
    {
        if (empty)
            return nullptr;
        if (!pool.empty())
        {
            GameObject* go = pool.back();
            pool.pop_back();
            go->SetActive(true);
            return &go->GetTransform();
        }
        GameObject& go = GameObject::CreateUI("Row");
        go.GetRectTransform()->SetSizeDelta({300, 100});
        go.AddComponent<Text>();
        ++made;
        return &go.GetTransform();
    }
    // The cell is only switched off and kept, which is why GetObject has to switch it on again.
    void ReturnObject(Transform& cell) override
    {
        ++returned;
        cell.GetGameObject().SetActive(false);
        pool.push_back(&cell.GetGameObject());
    }
    void ProvideData(Transform& cell, int index) override
    {
        filled.push_back(index);
        cell.GetGameObject().GetComponent<Text>()->SetText("row " + std::to_string(index));
    }
};

struct ListFixture : UiFixture
{
    // Declaration order matters here: engine is built from clock, and loop from engine.
    FakeClock clock;
    Engine engine{clock};
    SceneLoop loop{engine, scene, &events};
    RowSource source;
    LoopScrollRect* list = nullptr;

    ListFixture()
    {
        GameObject& node = Node("list", {540, 960}, {300, 400}, nullptr, false);
        BindTraits<LoopScrollRect>::Build(node);
        list = node.GetComponent<LoopScrollRect>();
        list->SetPrefabSource(&source);
        list->SetDataSource(&source);
    }
    // Texts of the current cells in list order, with "-" for a null entry.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (Transform* cell : list->Cells())
            out.push_back(cell ? cell->GetGameObject().GetComponent<Text>()->GetText() : "-");
        return out;
    }
};

}  // namespace

TEST_F(ListFixture, KeepsCellsOnlyForTheRowsInView)
{
    list->SetTotalCount(100);
    list->RefillCells();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3"}));
    EXPECT_FLOAT_EQ(list->Content()->Size().y, 100 * 100);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);

    // Dragging up by a row and a half: row 0 leaves, rows 4 and 5 come into view; cells are reused.
    pointer.Drag(Vector2{540, 900}, Vector2{540, 1050}, 3);
    // The view now covers 150 to 550 of the content: row 1 (100 to 200) is half out at the top and
    // row 5 (500 to 600) half in at the bottom, so five cells are needed.
    EXPECT_EQ(list->FirstItem(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 1", "row 2", "row 3", "row 4", "row 5"}));
    EXPECT_LE(source.made, 6);

    list->ScrollToCell(50);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 50", "row 51", "row 52", "row 53"}));
    // The furthest offset is 100 * 100 - 400 = 9600, which puts row 96 at the top.
    list->ScrollToCell(1000);  // as far as the list goes
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 96", "row 97", "row 98", "row 99"}));
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 1e-4);
    // The cell of a row in view is tappable where it shows.
    EXPECT_EQ(pointer.Tap(list->CellOf(97)->GetGameObject()), &list->CellOf(97)->GetGameObject());
}

TEST_F(ListFixture, RefreshKeepsThePositionAndClearGivesEverythingBack)
{
    list->SetTotalCount(10);
    list->RefillCells(5);
    EXPECT_EQ(list->FirstItem(), 5);
    source.filled.clear();
    list->RefreshCells();
    EXPECT_EQ(source.filled, (std::vector<int>{5, 6, 7, 8}));

    // Seven rows are 700 high, so the offset can be at most 700 - 400 = 300, and row 3 comes
    // first. Two rows are shorter than the view, which leaves offset 0.
    list->SetTotalCount(7);  // shrank: the view slides back to the end
    list->RefreshCells();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 3", "row 4", "row 5", "row 6"}));
    list->SetTotalCount(2);
    list->RefreshCells();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1"}));

    const int before = source.returned;
    list->ClearCells();
    EXPECT_EQ(list->TotalCount(), 0);
    EXPECT_TRUE(list->Cells().empty());
    EXPECT_EQ(source.returned, before + 2);
}

TEST_F(ListFixture, TimedScrollArrivesOnTheRightFrameAndMissingCellsComeLater)
{
    list->SetTotalCount(20);
    source.empty = true;  // nothing cached yet
    list->RefillCells();
    EXPECT_TRUE(list->Cells().empty());
    source.empty = false;
    engine.Tick(1.0 / 60);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3"}));

    int arrived = 0;
    list->ScrollToCell(10, 0.3f, [&] { ++arrived; });
    // 17 steps of 0.3 / 18 come to about 0.283 s, short of the 0.3 s asked for. The 18th step adds
    // 1e-6 so that rounding in the sum can't leave it just under.
    for (int frame = 0; frame < 17; ++frame)
        engine.Tick(0.3 / 18);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(list->IsScrollingToCell());
    engine.Tick(0.3 / 18 + 1e-6);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(list->FirstItem(), 10);
}
