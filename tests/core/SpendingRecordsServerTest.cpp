// Costs made while the game server does not answer survive the quit and reach the server after
// the next login.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "../net/ServerProcess.h"
#include "PropsFixture.h"
#include "ServerStore.h"
#include "net/HttpNetTransport.h"
#include "platform/HttpClient.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// One run of the game on the device, over HTTP to the server.
class DeviceRun
{
public:
    DeviceRun(const std::filesystem::path& deviceDir, const std::string& serverUrl)
        : store(deviceDir, clock), engine(clock), http(engine.Operations()), transport(http)
    {
        auto& singletons = engine.Singletons();
        local = singletons.CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{&store});
        data = singletons.CreateSingleton<DataMgr>();
        NetMgr::Setup setup;
        setup.Settings = {serverUrl, 5.0, "1.0.0"};
        setup.Services.Transport = &transport;
        setup.Services.Presenter = &presenter;
        setup.Services.Realtime = [this] { return clock.Realtime(); };
        setup.Services.DeviceUId = [] { return std::string("device-costs"); };
        setup.Services.StoredAuth = [this] { return local->GetString("AuthKey", "", true); };
        net = singletons.CreateSingleton<NetMgr>(0, setup);
        singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&clock));
        records = singletons.CreateSingleton<PropsDeltaRecordMgr>();
    }

    // Game time moves 0.25 s a frame; the HTTP exchanges run on the client's thread meanwhile.
    template <class Done>
    bool StepUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            clock.Advance(0.25);
            engine.Tick(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool LogIn()
    {
        auto task = data->LoginNet();
        if (!StepUntil([&] { return task.IsDone(); }))
        {
            return false;
        }
        task.Result();
        return data->Data() != nullptr;
    }

    Platform::FakeClock clock;
    Platform::DeviceStore store;
    Platform::Engine engine;
    Platform::HttpClient http;
    HttpNetTransport transport;
    FakePresenter presenter;
    LocalDataMgr* local = nullptr;
    DataMgr* data = nullptr;
    NetMgr* net = nullptr;
    PropsDeltaRecordMgr* records = nullptr;
};

TEST(SpendingRecordsServerTest, PendingCostsSurviveARestartAndReachTheServer)
{
    const auto root = FreshDir("SpendingRecordsServerTest");
    GameTables tables(DefaultSources());
    std::optional<ServerProcess> server(std::in_place, root / "server");
    ASSERT_GT(server->Port(), 0);
    std::vector<std::string> guids;
    int uid = 0;
    {
        DeviceRun first(root / "device", server->Url());
        ASSERT_TRUE(first.LogIn());
        uid = first.data->Data()->UId;
        first.data->Data()->PropsPackage[Props::PetShard] = 100;
        server->Stall();  // the server stops answering
        first.data->HandlePropsDelta(Props::PetShard, -30, false, PropsDeltaType::Cost_PetUpgrade);
        first.data->HandlePropsDelta(Props::PetShard, -20, false, PropsDeltaType::Cost_PetUpgrade);
        int ticks = 0;
        first.StepUntil([&] { return ++ticks == 12; });
        ASSERT_EQ(first.records->DeltaRecordEvents.size(), 2u);
        for (const auto& record : first.records->DeltaRecordEvents)
        {
            guids.push_back(record.Guid);
        }
        first.local->Saver().OnApplicationQuit();
    }
    server.reset();
    server.emplace(root / "server");
    ASSERT_GT(server->Port(), 0);
    {
        DeviceRun second(root / "device", server->Url());
        ASSERT_TRUE(second.LogIn());
        EXPECT_EQ(second.data->Data()->UId, uid);
        EXPECT_TRUE(second.StepUntil([&] { return second.records->DeltaRecordEvents.empty(); }));
        EXPECT_EQ(second.local->GetString("CostRecords", "", false), "[]");
    }
    EXPECT_EQ(server->Terminate(), 0);

    Server::ServerStore serverStore;
    std::string error;
    ASSERT_TRUE(serverStore.Open(root / "server", &error)) << error;
    const auto costs = serverStore.Costs(uid);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].Guid, guids[0]);
    EXPECT_EQ(costs[0].Event, "Cost_PetUpgrade");
    EXPECT_EQ(costs[0].Cost, "-30");
    EXPECT_EQ(costs[1].Guid, guids[1]);
    EXPECT_EQ(costs[1].Cost, "-20");
}

}  // namespace
}  // namespace Ostrand::Game
