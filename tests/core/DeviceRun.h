#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "DataFixture.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "net/HttpNetTransport.h"
#include "platform/HttpClient.h"

namespace Ostrand::Game::Testing
{

// One run of the game on the device: the store, the singletons over HTTP to the server.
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
        // The exchange time-out runs on the fake clock, which moves 0.25 s a frame, far faster than
        // the server process answers on a loaded machine: a short one would time out answers on the way.
        setup.Settings = {serverUrl, 600.0, "1.0.0"};
        setup.Services.Transport = &transport;
        setup.Services.Presenter = &presenter;
        setup.Services.Realtime = [this] { return clock.Realtime(); };
        setup.Services.DeviceUId = [] { return std::string("device-e2e"); };
        setup.Services.StoredAuth = [this] { return local->GetString("AuthKey", "", true); };
        net = singletons.CreateSingleton<NetMgr>(0, setup);
        singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&clock));
        records = singletons.CreateSingleton<PropsDeltaRecordMgr>();
    }

    // Game time moves 0.25 s a frame; the HTTP exchanges run on the client's thread meanwhile.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            clock.Advance(0.25);
            engine.Tick(0.25);
        }
    }
    template <class Done>
    bool StepUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            Steps(1);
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
    bool Idle()
    {
        return StepUntil([&] { return net->QueuedCount() == 0 && !data->IsUploadPending(); });
    }

    void Quit() { local->Saver().OnApplicationQuit(); }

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

}  // namespace Ostrand::Game::Testing
