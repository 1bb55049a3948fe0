#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../net/NetFakes.h"
#include "game/DataMgr.h"
#include "core/data/DataSaver.h"
#include "core/data/LocalDataMgr.h"
#include "core/record/RecordJson.h"
#include "net/NetMgr.h"
#include "net/TimeMgr.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"

namespace Ostrand::Game::Testing
{

inline std::filesystem::path FreshDir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "test-tmp" / "core" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// An engine on a fake clock with the device store, LocalDataMgr, NetMgr (over a scripted transport),
// TimeMgr and DataMgr created in the game's order.
class DataTest : public ::testing::Test
{
protected:
    static constexpr double Frame = 0.25;

    DataTest() : dir(FreshDir(TestName())) {}

    void SetUp() override
    {
        store = std::make_unique<Platform::DeviceStore>(dir, clock);
        engine = std::make_unique<Platform::Engine>(clock);
        auto& singletons = engine->Singletons();
        local = singletons.CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{store.get()});
        data = singletons.CreateSingleton<DataMgr>(0, DataMgr::Setup{regionUrl});
        NetMgr::Setup net;
        net.Settings = {"http://127.0.0.1:9/game", 5.0, "1.0.0"};
        net.Services.Transport = &transport;
        net.Services.Presenter = &presenter;
        net.Services.Realtime = [this] { return clock.Realtime(); };
        net.Services.DeviceUId = [] { return std::string("device-1"); };
        net.Services.StoredAuth = [this] { return local->GetString("AuthKey", "", true); };
        this->net = singletons.CreateSingleton<NetMgr>(0, net);
        time = singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&clock));
    }

    void TearDown() override
    {
        engine.reset();
        store.reset();
    }

    void Step(double seconds = Frame)
    {
        clock.Advance(seconds);
        engine->Tick(seconds);
    }
    void Steps(int count, double seconds = Frame)
    {
        for (int i = 0; i < count; ++i)
        {
            Step(seconds);
        }
    }

    // The record text the device store holds for a player, empty when none.
    std::string StoredRecord(int uid) const { return local->GetString(DataMgr::RecordKey(uid), "", true); }

    // Messages of a kind that went to the server, in order.
    std::vector<ProtoBuf::C2SPacket> Sent(int msgId) const
    {
        std::vector<ProtoBuf::C2SPacket> packets;
        for (const auto& post : transport.Posts)
        {
            ProtoBuf::C2SPacket packet;
            if (packet.ParseFromString(post.Body) && packet.msgid() == msgId)
            {
                packets.push_back(packet);
            }
        }
        return packets;
    }

    std::filesystem::path dir;
    std::string regionUrl;
    Platform::FakeClock clock;
    FakeTransport transport;
    FakePresenter presenter;
    std::unique_ptr<Platform::DeviceStore> store;
    std::unique_ptr<Platform::Engine> engine;
    LocalDataMgr* local = nullptr;
    DataMgr* data = nullptr;
    NetMgr* net = nullptr;
    TimeMgr* time = nullptr;
};

}  // namespace Ostrand::Game::Testing
