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

    DataTest() : m_Dir(FreshDir(TestName())) {}

    void SetUp() override
    {
        m_Store = std::make_unique<Platform::DeviceStore>(m_Dir, m_Clock);
        m_Engine = std::make_unique<Platform::Engine>(m_Clock);
        auto& singletons = m_Engine->Singletons();
        m_Local = singletons.CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{m_Store.get()});
        m_Data = singletons.CreateSingleton<DataMgr>(0, DataMgr::Setup{m_RegionUrl});
        NetMgr::Setup net;
        net.Settings = {"http://127.0.0.1:9/game", 5.0, "1.0.0"};
        net.Services.Transport = NetTransport();
        net.Services.Presenter = &m_Presenter;
        net.Services.Realtime = [this] { return m_Clock.Realtime(); };
        net.Services.DeviceUId = [] { return std::string("device-1"); };
        net.Services.StoredAuth = [this] { return m_Local->GetString("AuthKey", "", true); };
        this->m_Net = singletons.CreateSingleton<NetMgr>(0, net);
        m_Time = singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&m_Clock));
    }

    void TearDown() override
    {
        m_Engine.reset();
        m_Store.reset();
    }

    // As the headless runner does, a frame starts once the device writes of the last one ended.
    void Step(double seconds = Frame)
    {
        m_Store->WaitForWrites();
        m_Clock.Advance(seconds);
        m_Engine->Tick(seconds);
    }
    void Steps(int count, double seconds = Frame)
    {
        for (int i = 0; i < count; ++i)
        {
            Step(seconds);
        }
    }

    // What NetMgr talks through: the scripted transport unless a test brings its own.
    virtual INetTransport* NetTransport() { return &m_Transport; }

    // The record text the device store holds for a player, empty when none.
    std::string StoredRecord(int uid) const { return m_Local->GetString(DataMgr::RecordKey(uid), "", true); }

    // Messages of a kind that went to the server, in order.
    std::vector<ProtoBuf::C2SPacket> Sent(int msgId) const
    {
        std::vector<ProtoBuf::C2SPacket> packets;
        for (const auto& post : m_Transport.Posts)
        {
            ProtoBuf::C2SPacket packet;
            if (packet.ParseFromString(post.Body) && packet.msgid() == msgId)
            {
                packets.push_back(packet);
            }
        }
        return packets;
    }

    std::filesystem::path m_Dir;
    std::string m_RegionUrl;
    Platform::FakeClock m_Clock;
    FakeTransport m_Transport;
    FakePresenter m_Presenter;
    std::unique_ptr<Platform::DeviceStore> m_Store;
    std::unique_ptr<Platform::Engine> m_Engine;
    LocalDataMgr* m_Local = nullptr;
    DataMgr* m_Data = nullptr;
    NetMgr* m_Net = nullptr;
    TimeMgr* m_Time = nullptr;
};

}  // namespace Ostrand::Game::Testing
