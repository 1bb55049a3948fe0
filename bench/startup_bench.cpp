// Start-up of the default package: from Boot to the running main page against the local server, with
// the shares of table loading, the initialisation state (windows, the service singletons, store ids),
// the login (server state, login and loading the record) and the record's parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/ServerProcess.h"
#include "game/DataMgr.h"
#include "game/GameMgr.h"
#include "core/record/RecordJson.h"
#include "core/startup/FirstScene.h"
#include "core/startup/Milestones.h"
#include "core/startup/StartupSettings.h"
#include "sdk/DefaultSdk.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/tween/TweenEngine.h"

namespace
{

using namespace Ostrand;

std::filesystem::path BuildDir()
{
    // bench_startup lies in <build>/bench.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// The real ostrand-server for the whole program.
struct LocalServer
{
    std::unique_ptr<Game::Testing::ServerProcess> process;
    int port = 0;

    LocalServer()
    {
        const auto data = BuildDir() / "bench-tmp/startup/server";
        std::filesystem::remove_all(BuildDir() / "bench-tmp/startup");
        std::filesystem::create_directories(data);
        process = std::make_unique<Game::Testing::ServerProcess>(data);
        port = process->Port();
    }
    ~LocalServer() { process->Terminate(); }
};

LocalServer& Server()
{
    static LocalServer server;
    return server;
}

// The desktop SDK, noting when each milestone arrives.
class MilestoneClock final : public Game::DefaultSdk
{
public:
    MilestoneClock(Game::SdkMgr& owner, const Platform::IClock& clock, std::map<int, double>& at)
        : DefaultSdk(owner), m_Clock(clock), m_At(at)
    {
    }
    void trackEvents(const std::string& eventName, const Game::SdkDict& dictionary) override
    {
        if (eventName == "game_event" && dictionary.contains("game_event_id"))
        {
            m_At[dictionary["game_event_id"].get<int>()] = m_Clock.Realtime();
        }
    }

private:
    const Platform::IClock& m_Clock;
    std::map<int, double>& m_At;
};

void BM_BootToMainPage(benchmark::State& state)
{
    if (Server().port == 0)
    {
        state.SkipWithError("ostrand-server did not start");
        return;
    }
    Boot::StartupSettings settings;
    settings.PackageRoot = BuildDir() / "content";
    settings.ResourcesRoot = BuildDir() / "resources";
    // One account over every run: after the first, a returning player whose record is read back.
    settings.DataDir = BuildDir() / "bench-tmp/startup/client";
    settings.GameServer = "http://127.0.0.1:" + std::to_string(Server().port) + "/game";
    Platform::Log::SetSink([](Platform::LogType, std::string_view) {});

    double tables = 0, initialise = 0, login = 0, parse = 0;
    for (auto _ : state)
    {
        Platform::SystemClock clock;
        std::map<int, double> at;
        Platform::Application::Reset();
        Game::Milestones::Reset();
        Platform::Engine engine(clock, 7);
        Platform::Scene scene("Main");
        Platform::SceneLoop loop(engine, scene);
        Platform::TweenEngine tweens;
        Platform::AudioMixer mixer;
        const double start = clock.Realtime();
        Platform::GameObject& boot =
            Boot::MakeFirstScene(settings, [&](Game::SdkMgr& owner)
                                 { return std::make_unique<MilestoneClock>(owner, clock, at); });
        while (!at.count(100000) && !Platform::Application::IsQuitRequested() &&
               clock.Realtime() - start < 30)
        {
            engine.Tick(1.0 / 60.0);
        }
        if (!at.count(100000))
        {
            state.SkipWithError("the main page was not reached");
            break;
        }
        state.PauseTiming();
        tables += at[1011] - at[1010];
        initialise += at[3000] - at[2000];
        login += at[3001] - at[3000];
        const std::string record = Game::RecordJson::ToJson(*Game::DataMgr::Instance()->Data());
        Game::AccountData read;
        const double parseStart = clock.Realtime();
        Game::RecordJson::TryFromJson(record, read);
        parse += clock.Realtime() - parseStart;
        Platform::GameObject::DestroyImmediate(&boot);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["tables_ms"] = tables / runs * 1000;
    state.counters["init_state_ms"] = initialise / runs * 1000;
    state.counters["login_ms"] = login / runs * 1000;
    state.counters["record_parse_ms"] = parse / runs * 1000;
    Platform::Log::SetSink(nullptr);
}
BENCHMARK(BM_BootToMainPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
