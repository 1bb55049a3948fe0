// Start-up of the default package: from Boot to the running main page against the local server, with
// the times of table loading, the initialisation state (windows, the service singletons, store ids),
// the login (server state, login and loading the record) and the record's parse, and each
// milestone's share of the start-up: the time from the milestone before it (Boot for the first).
// The game's composition is installed as the runner does; without it the start-up never leaves the
// hot update and the benchmark fails.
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
#include "core/record/RecordJson.h"
#include "core/startup/FirstScene.h"
#include "core/startup/Milestones.h"
#include "core/startup/StartupSettings.h"
#include "game/DataMgr.h"
#include "game/GameComposition.h"
#include "game/GameMgr.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/tween/TweenEngine.h"
#include "sdk/DefaultSdk.h"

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

// The desktop SDK, noting when each milestone first arrives, and the order they arrive in.
class MilestoneClock final : public Game::DefaultSdk
{
public:
    MilestoneClock(Game::SdkMgr& owner, const Platform::IClock& clock, std::map<int, double>& at,
                   std::vector<int>& order)
        : DefaultSdk(owner), m_Clock(clock), m_At(at), m_Order(order)
    {
    }
    void trackEvents(const std::string& eventName, const Game::SdkDict& dictionary) override
    {
        if (eventName == "game_event" && dictionary.contains("game_event_id"))
        {
            const int id = dictionary["game_event_id"].get<int>();
            if (m_At.try_emplace(id, m_Clock.Realtime()).second)
            {
                m_Order.push_back(id);
            }
        }
    }

private:
    const Platform::IClock& m_Clock;
    std::map<int, double>& m_At;
    std::vector<int>& m_Order;
};

// The counter name of a milestone's share: its id and what ends with it.
std::string ShareName(int id)
{
    static const std::map<int, const char*> names = {
        {1000, "boot"},        {1010, "tables_start"}, {1011, "tables"},        {2000, "first_state"},
        {3000, "login_start"}, {3001, "login"},        {6000, "loading_start"}, {6001, "loading"},
        {4000, "show_start"},  {4001, "show"},         {100000, "main_page"},
    };
    const auto it = names.find(id);
    return "share_" + std::to_string(id) +
           (it != names.end() ? std::string("_") + it->second : std::string());
}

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

    double tables = 0, initialise = 0, login = 0, parse = 0, total = 0;
    // Per milestone, the time from the milestone before it, summed over the runs.
    std::map<int, double> spans;
    for (auto _ : state)
    {
        Platform::SystemClock clock;
        std::map<int, double> at;
        std::vector<int> order;
        Platform::Application::Reset();
        Game::Milestones::Reset();
        Game::InstallGame();
        Platform::Engine engine(clock, 7);
        Platform::Scene scene("Main");
        Platform::SceneLoop loop(engine, scene);
        Platform::TweenEngine tweens;
        Platform::AudioMixer mixer;
        const double start = clock.Realtime();
        Platform::GameObject& boot =
            Boot::MakeFirstScene(settings, [&](Game::SdkMgr& owner)
                                 { return std::make_unique<MilestoneClock>(owner, clock, at, order); });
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
        double previous = start;
        for (const int id : order)
        {
            spans[id] += at[id] - previous;
            previous = at[id];
            if (id == 100000)
            {
                break;
            }
        }
        total += at[100000] - start;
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
    for (const auto& [id, span] : spans)
    {
        state.counters[ShareName(id)] = total > 0 ? span / total : 0;
    }
    Platform::Log::SetSink(nullptr);
}
BENCHMARK(BM_BootToMainPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
