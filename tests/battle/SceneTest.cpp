#include "BattleTestFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/BattleSceneMgr.h"
#include "config/battle/CfgScene.h"

namespace Ostrand::Battle::Testing
{
namespace
{

// Items of fixed widths for the cached paths; counts what it hands out and gets back.
class FakeItems final : public ISceneItemSource
{
public:
    std::map<std::string, int> Widths;
    std::deque<SceneObjInfo> Made;
    std::vector<std::string> Given;
    int Returned = 0;

    SceneObjInfo* GetSceneItem(const std::string& path, int max) override
    {
        EXPECT_EQ(max, BattleSceneMgr::ItemPoolMax);
        auto it = Widths.find(path);
        if (it == Widths.end())
        {
            return nullptr;
        }
        Made.push_back({it->second, 0.0f, "", nullptr});
        Given.push_back(path);
        return &Made.back();
    }
    void ReturnSceneItem(const std::string& path, SceneObjInfo* item) override
    {
        EXPECT_EQ(item->Path, path);
        ++Returned;
    }
};

Cfg::Battle::CfgScene OneLayer(int order, int rate, std::vector<std::string> items, int gap = 0)
{
    Cfg::Battle::CfgScene scene;
    scene.Id = 9;
    Cfg::SceneLayer layer;
    layer.Order = order;
    layer.Rate = rate;
    layer.ItemGap.Min = gap;
    layer.ItemGap.Max = gap;
    layer.Items = std::move(items);
    scene.Layers.push_back(layer);
    return scene;
}

class SceneTest : public BattleTest
{
protected:
    SceneTest() : m_Scene(m_Presentation)
    {
        m_Scene.SetItemSource(&m_Items);
        m_Scene.SetSceneWidth(720);
    }
    BattleSceneLayer& Layer() { return m_Scene.layers.begin()->second; }

    FakeItems m_Items;
    BattleSceneMgr m_Scene;
};

TEST_F(SceneTest, ItemsAdvanceByGapPlusWidthWithTheLowLayersOverlapping)
{
    struct Case
    {
        int order;
        float step;  // (gap 20 + width 200 - overlap) / 100
    };
    for (const Case& c : {Case{0, 2.1f}, Case{50, 2.1f}, Case{10, 2.2f}})
    {
        m_Items.Widths = {{"a", 200}};
        m_Scene.Init(OneLayer(c.order, 100, {"a"}, 20));
        BattleSceneLayer& layer = Layer();
        // The view is 7.2 units wide: items start at 0, step, 2 step ... up to past 7.2.
        const std::size_t placed = layer.Items.size();
        EXPECT_EQ(placed, static_cast<std::size_t>(7.2f / c.step) + 1) << c.order;
        EXPECT_FLOAT_EQ(layer.Items.front()->Pos, 1.0f) << c.order;
        EXPECT_FLOAT_EQ(layer.PointPos, c.step * static_cast<float>(placed)) << c.order;
    }
}

TEST_F(SceneTest, RatesScrollLayersAndItemsGoBackAsTheyLeaveOnTheLeft)
{
    m_Items.Widths = {{"a", 100}, {"b", 100}, {"c", 100}};
    m_Scene.Init(OneLayer(10, 100, {"a", "b", "c"}));
    for (int pos = 0; pos <= 3000; pos += 15)
    {
        m_Scene.UpdateSceneByPos(pos, false);
        const BattleSceneLayer& layer = Layer();
        EXPECT_NEAR(layer.CurPos, static_cast<float>(pos) / 100.0f, 1e-3f);
        ASSERT_FALSE(layer.Items.empty());
        EXPECT_LE(layer.CurPos, layer.Items.front()->Pos + 0.5f);
        EXPECT_GT(layer.PointPos, layer.CurPos + 7.2f);
    }
    EXPECT_EQ(m_Items.Given.size() - static_cast<std::size_t>(m_Items.Returned), Layer().Items.size());
    EXPECT_GT(m_Items.Returned, 0);
    // Each bag holds every item once.
    for (std::size_t i = 0; i + 3 <= m_Items.Given.size(); i += 3)
    {
        std::set<std::string> bag(m_Items.Given.begin() + static_cast<long>(i),
                                  m_Items.Given.begin() + static_cast<long>(i + 3));
        EXPECT_EQ(bag.size(), 3u) << "bag " << i / 3;
    }

    // A layer fixed on the screen never scrolls and fills once.
    m_Items.Given.clear();
    m_Scene.Init(OneLayer(10, 0, {"a"}));
    const std::size_t first = m_Items.Given.size();
    m_Scene.UpdateSceneByPos(5000, false);
    EXPECT_EQ(Layer().CurPos, 0.0f);
    EXPECT_EQ(m_Items.Given.size(), first);
}

// The road moving back takes the scene root along and moves each layer back by its whole units
// scrolled: the layers keep small positions and every item stays where it was on the screen.
TEST_F(SceneTest, ARoadRebaseKeepsEveryItemInPlaceOnScreen)
{
    m_Items.Widths = {{"a", 100}, {"b", 130}};
    m_Scene.Init(OneLayer(10, 150, {"a", "b"}));
    for (int pos = 0; pos <= 300015; pos += 15)
    {
        m_Scene.UpdateSceneByPos(pos, false);
    }
    BattleSceneLayer& layer = Layer();
    auto onScreen = [&layer]
    {
        std::vector<float> at{layer.PointPos - layer.CurPos};
        for (const SceneObjInfo* item : layer.Items)
        {
            at.push_back(item->Pos - layer.CurPos);
        }
        return at;
    };
    const std::vector<float> before = onScreen();
    const float scrolled = layer.CurPos;
    m_Scene.RebaseRoad(299000);
    EXPECT_EQ(m_Scene.lastScenePos, 1015);
    EXPECT_GE(layer.CurPos, 0.0f);
    EXPECT_LT(layer.CurPos, 1.0f);
    EXPECT_EQ(layer.CurPos, scrolled - std::floor(scrolled));
    const std::vector<float> after = onScreen();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_NEAR(after[i], before[i], 1e-3f) << i;
    }
    // Scrolling on from the moved position behaves as before: one step of 15 moves 0.225 units.
    m_Scene.UpdateSceneByPos(1030, false);
    EXPECT_NEAR(layer.CurPos, scrolled - std::floor(scrolled) + 0.225f, 1e-4f);
}

TEST_F(SceneTest, UncachedItemsLeaveOneUnitGapsAndAnEmptyLayerDoesNotSpin)
{
    m_Scene.Init(OneLayer(10, 100, {"not cached"}));
    EXPECT_TRUE(Layer().Items.empty());
    EXPECT_EQ(Layer().PointPos, 8.0f);  // tries at 0 ... 7, each one unit on

    m_Scene.Init(OneLayer(10, 100, {}));
    m_Scene.UpdateSceneByPos(1000, false);
    EXPECT_EQ(Layer().PointPos, 0.0f);
}

TEST_F(SceneTest, TheBagAndGapsDrawOnlyFromThePresentationStream)
{
    Platform::Random logicBefore = m_Logic;
    m_Items.Widths = {{"a", 100}, {"b", 100}};
    Cfg::Battle::CfgScene scene = OneLayer(10, 100, {"a", "b"});
    scene.Layers[0].ItemGap.Max = 50;
    m_Scene.Init(scene);
    m_Scene.UpdateSceneByPos(4000, false);
    EXPECT_EQ(m_Logic.NextUInt64(), logicBefore.NextUInt64());

    // Rebuilding starts the scroll from zero; an unknown scene keeps the old one.
    m_Scene.Init(scene);
    EXPECT_EQ(m_Scene.lastScenePos, 0);
    EXPECT_EQ(Layer().CurPos, 0.0f);
    EXPECT_FALSE(m_Scene.Init(123456));
    EXPECT_EQ(m_Scene.SceneId(), 9);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
