// The mine's tool costs reach the game server as spending records; auto-dig's costs are no
// spending records.
#include <gtest/gtest.h>

#include <optional>

#include "../core/DeviceRun.h"
#include "../support/ServerProcess.h"
#include "MineFixture.h"
#include "ServerStore.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// The device side lives in an inner block, so it is gone before the server is stopped. The store
// is opened directly only after Terminate, when the server process has ended.
TEST(MineServerTest, ToolCostsReachTheServerAndAutoDigSpendsAreNone)
{
    const auto root = FreshDir("MineServerTest");
    GameTables tables(DefaultPackageSources());
    std::optional<ServerProcess> server(std::in_place, root / "server");
    ASSERT_GT(server->Port(), 0);
    int uid = 0;
    {
        DeviceRun run(root / "device", server->Url());
        ASSERT_TRUE(run.LogIn());
        // Copied out because run ends with the block, while the store is queried by this id
        // afterwards.
        uid = run.data->Data()->UId;
        Platform::Scene world("Mine");
        Platform::SceneLoop loop(run.engine, world);
        Platform::Screen::SetResolution(1080, 1920);
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Platform::Camera>();
        TestMineHud hud;
        Mine::RegisterMineLayoutKinds();
        Platform::GameObject* scene = Platform::LayoutJson::Instantiate(
            ReadText(DataDir() / "assets" / "Assets/Res/Prefabs/UI/UIMineGame/2d.prefab"), nullptr);
        ASSERT_NE(scene, nullptr);
        Mine::MineMgr& mgr = *scene->GetComponent<Mine::MineMgr>();
        // The first frame lets the controller start before cells are looked up.
        run.Steps(1);
        const Platform::Vector2 ore = mgr.CellToScreen(mgr.CellOf(1, 5));
        mgr.OnPress(ore);
        mgr.OnUp(ore);
        run.Steps(8);
        // The tap above is the first cost and this drill the second; the frames after each let the
        // action play out.
        mgr.SelectTool(Mine::MineMgr::Tool::Drill);
        const Platform::Vector2 column = mgr.CellToScreen(mgr.CellOf(4, 2));
        mgr.OnPress(column);
        mgr.OnUp(column);
        run.Steps(20);
        mgr.AutoWork(2, Cfg::PropsType::Pickaxe);
        run.Steps(20);
        // Waits until no delta record is left pending, because quitting earlier could leave the
        // store short of a cost.
        EXPECT_TRUE(run.StepUntil([&] { return run.records->DeltaRecordEvents.empty(); }));
        run.Quit();
        Platform::GameObject::Destroy(scene);
    }
    EXPECT_EQ(server->Terminate(), 0);

    Server::ServerStore serverStore;
    std::string error;
    ASSERT_TRUE(serverStore.Open(root / "server", &error)) << error;
    const auto costs = serverStore.Costs(uid);
    // One record for the tap and one for the drill. Anything AutoWork recorded as spending would
    // raise this number.
    ASSERT_EQ(costs.size(), 2u);
    for (const auto& cost : costs)
    {
        EXPECT_EQ(cost.Event, "Cost_Mine");
        EXPECT_EQ(cost.Cost, "-1");
    }
}

}  // namespace
}  // namespace Ostrand::Game
