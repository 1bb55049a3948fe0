#pragma once

// One run of the game's client side against the real ostrand-server, on a device directory:
// tables, device store, engine, HTTP, the game-server client and the data manager. Tests add the
// managers they need after it and may wrap the HTTP transport.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../core/PropsFixture.h"
#include "../net/NetFakes.h"
#include "Patience.h"
#include "core/data/LocalDataMgr.h"
#include "game/DataMgr.h"
#include "net/HttpNetTransport.h"
#include "net/NetMgr.h"
#include "net/TimeMgr.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/OffThreadWork.h"

namespace Ostrand::Game::Testing
{

class ServerClient
{
public:
    // Wraps the HTTP transport (a test's kill switch, say); none passes it on as it is.
    using WrapTransport = std::function<std::unique_ptr<INetTransport>(INetTransport&)>;

    ServerClient(const std::filesystem::path& device, const std::string& url, const std::string& deviceId,
                 const std::map<std::string, std::string>& sources, const WrapTransport& wrap = {})
        : m_Tables(sources), m_Store(device, m_Clock), m_Engine(m_Clock), m_Http(m_Engine.Operations()),
          m_HttpTransport(m_Http), m_Wrapper(wrap ? wrap(m_HttpTransport) : nullptr), m_DeviceId(deviceId)
    {
        auto& singletons = m_Engine.Singletons();
        m_Local = singletons.CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{&m_Store});
        m_Data = singletons.CreateSingleton<DataMgr>(0, DataMgr::Setup{std::string()});
        NetMgr::Setup net;
        // On the fake clock; Step holds that clock to real time while an exchange is in flight, so
        // this is real time the server has to answer.
        net.Settings = {url, PatientSeconds, "1.0.0"};
        net.Services.Transport = m_Wrapper ? m_Wrapper.get() : static_cast<INetTransport*>(&m_HttpTransport);
        net.Services.Presenter = &m_Presenter;
        net.Services.Realtime = [this] { return m_Clock.Realtime(); };
        net.Services.DeviceUId = [this] { return m_DeviceId; };
        net.Services.StoredAuth = [this] { return m_Local->GetString("AuthKey", "", true); };
        m_Net = singletons.CreateSingleton<NetMgr>(0, net);
        singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&m_Clock));
    }
    ServerClient(const ServerClient&) = delete;
    ServerClient& operator=(const ServerClient&) = delete;
    virtual ~ServerClient() = default;

    DataMgr& Data() { return *m_Data; }
    LocalDataMgr& Local() { return *m_Local; }
    const std::string& Token() const { return m_Token; }
    Platform::BigInteger Gems() { return m_Data->GetPropsNum(2); }

    // A frame of 0.1 s on the fake clock. With an exchange in flight it lasts until the exchange
    // ends, at most 0.1 s of real time, as the headless runner paces its frames: the fake clock
    // then never runs ahead of a server slowed by a busy disk, and no answer on its way times out.
    void Step()
    {
        const Platform::OffThreadWork& offThread = m_Engine.Operations().OffThread();
        const std::uint64_t ended = offThread.Ended();
        m_Clock.Advance(StepSeconds);
        m_Engine.Tick(StepSeconds);
        if (offThread.Pending() > 0)
        {
            offThread.WaitForEnd(ended, StepSeconds);
        }
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Step();
        }
    }
    template <class Done>
    bool RunUntil(Done done, double realSeconds = PatientSeconds)
    {
        const auto end = DeadlineIn(realSeconds);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > end)
            {
                return false;
            }
            Step();
        }
        return true;
    }
    template <class T>
    std::optional<T> Await(Platform::Task<T>& task)
    {
        if (!RunUntil([&] { return task.IsDone(); }))
        {
            return std::nullopt;
        }
        return task.Result();
    }

    // Logs the device in and hands the reply to the data manager; the login check then runs.
    bool LogInAndLoad()
    {
        auto login = m_Net->Login(true, 1, false);
        const auto reply = Await(login);
        if (!reply || !*reply)
        {
            return false;
        }
        m_Token = (*reply)->logindata().token();
        m_Net->SetToken(m_Token);
        m_Data->Login(**reply);
        return true;
    }
    // The record as it stands, written to the device now.
    void Save()
    {
        m_Data->SyncData();
        m_Local->SaveGlobalDataNow();
    }

protected:
    Platform::SingletonRegistry& Singletons() { return m_Engine.Singletons(); }
    INetTransport* Wrapper() { return m_Wrapper.get(); }

private:
    static constexpr double StepSeconds = 0.1;

    GameTables m_Tables;
    Platform::FakeClock m_Clock;
    Platform::DeviceStore m_Store;
    Platform::Engine m_Engine;
    Platform::HttpClient m_Http;
    HttpNetTransport m_HttpTransport;
    std::unique_ptr<INetTransport> m_Wrapper;
    FakePresenter m_Presenter;
    std::string m_DeviceId;
    std::string m_Token;
    LocalDataMgr* m_Local = nullptr;
    DataMgr* m_Data = nullptr;
    NetMgr* m_Net = nullptr;
};

}  // namespace Ostrand::Game::Testing
