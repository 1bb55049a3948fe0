// Costs made while the game server does not answer survive the quit and reach the server after
// the next login.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/ServerProcess.h"
#include "DeviceRun.h"
#include "PropsFixture.h"
#include "ServerStore.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Runs two device sessions on one device directory and two server processes on one server
// directory, then reads the server's store directly.
TEST(SpendingRecordsServerTest, PendingCostsSurviveARestartAndReachTheServer)
{
    const auto root = FreshDir("SpendingRecordsServerTest");
    GameTables tables(DefaultSources());
    // Optional, so that the stalled process can be ended and a new one started in the same
    // directory.
    std::optional<ServerProcess> server(std::in_place, root / "server");
    ASSERT_GT(server->Port(), 0);
    std::vector<std::string> guids;
    int uid = 0;
    {
        DeviceRun first(root / "device", server->Url());
        ASSERT_TRUE(first.LogIn());
        uid = first.data->Data()->UId;
        // Written straight into the package, so this supply is not itself a recorded change. 100
        // covers the costs of 30 and 20.
        first.data->Data()->PropsPackage[Props::PetShard] = 100;
        server->Stall();  // the server stops answering
        first.data->HandlePropsDelta(Props::PetShard, -30, false, PropsDeltaType::Cost_PetUpgrade);
        first.data->HandlePropsDelta(Props::PetShard, -20, false, PropsDeltaType::Cost_PetUpgrade);
        first.Steps(12);
        ASSERT_EQ(first.records->DeltaRecordEvents.size(), 2u);
        for (const auto& record : first.records->DeltaRecordEvents)
        {
            // Copied out because the first run is gone after this block, while the comparison
            // comes at the end.
            guids.push_back(record.Guid);
        }
        first.Quit();
    }
    server.reset();
    server.emplace(root / "server");
    ASSERT_GT(server->Port(), 0);
    {
        // Takes the new server's Url, as its port may differ from the first one.
        DeviceRun second(root / "device", server->Url());
        ASSERT_TRUE(second.LogIn());
        EXPECT_EQ(second.data->Data()->UId, uid);
        EXPECT_TRUE(second.StepUntil([&] { return second.records->DeltaRecordEvents.empty(); }));
        EXPECT_EQ(second.local->GetString("CostRecords", "", false), "[]");
    }
    // The process has to end before the test opens its store.
    EXPECT_EQ(server->Terminate(), 0);

    Server::ServerStore serverStore;
    std::string error;
    ASSERT_TRUE(serverStore.Open(root / "server", &error)) << error;
    const auto costs = serverStore.Costs(uid);
    ASSERT_EQ(costs.size(), 2u);
    // Equal guids show that the stored costs are the records made before the restart; exactly two
    // entries show that none was stored twice.
    EXPECT_EQ(costs[0].Guid, guids[0]);
    EXPECT_EQ(costs[0].Event, "Cost_PetUpgrade");
    EXPECT_EQ(costs[0].Cost, "-30");
    EXPECT_EQ(costs[1].Guid, guids[1]);
    EXPECT_EQ(costs[1].Cost, "-20");
}

}  // namespace
}  // namespace Ostrand::Game
