/*
 * Follows an AsyncView from InitView through a load that finishes in a later step to DeInitView,
 * covering success, repeated failure and a view that goes away first. A counting subclass shows
 * whether the load-over hook ran, and the captured log shows how many tries failed.
 */
#include "AssetFixture.h"

#include "core/assets/AsyncView.h"
#include "platform/Transform.h"

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using Ostrand::Game::Testing::AssetTest;

namespace
{

const std::string Panel = "Assets/Res/Prefabs/UI/UIShop/ItemPanel.prefab";

class CountingView final : public AsyncView
{
    OSTRAND_COMPONENT(CountingView)
public:
    int loadOvers = 0;

protected:
    void OnViewLoadOver() override { ++loadOvers; }
};

class AsyncViewTest : public AssetTest
{
protected:
    // Only Panel is packaged, so another path fails to load.
    void SetUp() override { UsePackage({{Panel, Template("ItemPanel")}}); }

    CountingView& MakeView() { return GameObject::Create("Holder").AddComponent<CountingView>(); }
};

TEST_F(AsyncViewTest, TheInstanceIsMadeUnderTheViewOnce)
{
    CountingView& view = MakeView();
    view.InitView(Panel, 3);
    EXPECT_FALSE(view.IsLoaded());
    ASSERT_TRUE(StepUntil([&] { return view.IsLoaded(); }));
    EXPECT_EQ(view.Go()->GetTransform().Parent(), &view.GetTransform());
    EXPECT_EQ(view.Go()->Name(), "ItemPanel");
    EXPECT_EQ(view.loadOvers, 1);
    // The counter counts tries, the successful first one included.
    EXPECT_EQ(view.RetryCounter(), 1);

    GameObject* instance = view.Go();
    view.DeInitView();
    EXPECT_FALSE(view.IsLoaded());
    // Asked before another step, while the instance is marked but can still be read.
    EXPECT_TRUE(instance->IsDestroying());
    EXPECT_TRUE(view.AssetPath().empty());
}

TEST_F(AsyncViewTest, AFailingLoadIsTriedAsOftenAsAllowedThenGivenUp)
{
    CountingView& view = MakeView();
    view.InitView("Assets/Res/Prefabs/UI/UIShop/Missing.prefab", 3);
    Step(30);
    EXPECT_FALSE(view.IsLoaded());
    EXPECT_EQ(view.RetryCounter(), 3);
    EXPECT_EQ(view.loadOvers, 0);
    // Each of the three failed tries logs one error.
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 3u);
}

TEST_F(AsyncViewTest, AViewTakenDownBeforeItsLoadArrivesMakesNothing)
{
    CountingView& view = MakeView();
    view.InitView(Panel, 1);
    view.DeInitView();
    Step(5);
    EXPECT_FALSE(view.IsLoaded());
    EXPECT_EQ(view.loadOvers, 0);

    // The same when the view's object goes first.
    CountingView& other = MakeView();
    other.InitView(Panel, 1);
    // This destroys the view too, so `other` must not be used afterwards.
    GameObject::DestroyImmediate(&other.GetGameObject());
    Step(5);
    EXPECT_TRUE(m_Log.Texts(LogType::Error).empty());
}

}  // namespace
