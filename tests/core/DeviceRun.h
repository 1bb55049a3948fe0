#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/Patience.h"
#include "DataFixture.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "net/HttpNetTransport.h"
#include "platform/HttpClient.h"
#include "platform/OffThreadWork.h"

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
    // Steps until `done`. A frame with an exchange in flight lasts until the exchange ends, at most
    // its 0.25 s in real time, so the fake clock keeps to real time while the test waits for the
    // server however slowly a loaded machine lets it answer.
    template <class Done>
    bool StepUntil(Done done)
    {
        const auto deadline = DeadlineIn(PatientSeconds);
        const Platform::OffThreadWork& offThread = engine.Operations().OffThread();
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            const std::uint64_t ended = offThread.Ended();
            Steps(1);
            if (offThread.Pending() > 0)
            {
                offThread.WaitForEnd(ended, 0.25);
            }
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
