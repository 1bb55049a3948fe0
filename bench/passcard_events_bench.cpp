// Main-stage kills (the kill message and the kill's gold) with the pass card's quests drawn and its
// listener registered, beside the same kills without the listener. The pair's ratio is what the
// pass adds to a kill; the frame run counts the record writes, which stay at one a frame although
// every counted kill asks for a save.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "config/TableBuilder.h"
#include "config/Tables.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/BattleEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/DataMgr.h"
#include "liveops/PassCardMgr.h"
#include "net/TimeMgr.h"
#include "platform/BigInteger.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace
{

namespace Game = Ostrand::Game;
namespace Platform = Ostrand::Platform;

constexpr std::int64_t Now = 1709690400;  // a Wednesday, 10:00 on the day clock
constexpr double FrameSeconds = 1.0 / 60.0;

// The default data with the pass open, so that the listener does its full work on a kill.
std::map<std::string, std::string> Sources()
{
    std::map<std::string, std::string> sources;
    const std::filesystem::path dir = std::filesystem::path(OSTRAND_SOURCE_DIR) / "data" / "tables";
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        if (entry.path().extension() == ".json")
        {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sources[entry.path().stem().string()] = text.str();
        }
    }
    sources["global_tbsystemunlock"] = R"({"rows":[{"Id":1,"SystemUnLockTypes":["PassCard"],"NumRequire":0,
        "UnlockDay":0,"LoginDay":0,"SystemName":0,"Condition":"None"}]})";
    // Every quest a season draws counts kills: the most a kill can cost the pass.
    std::string quests = R"({"rows":[)";
    for (int id = 1; id <= 5; ++id)
    {
        quests += std::string(id > 1 ? "," : "") + R"({"Id":)" + std::to_string(id) +
                  R"(,"LockCfg":{"FrontId":0,"LockType":"None","LockParams":[]},"TaskLimitType":")" +
                  (id <= 3 ? "Day" : "Week") +
                  R"(","ReceiveType":"None","NumRequire":1000000000,"TaskActionType":"Enemy","EquipmentType":"Weapon",)"
                  R"("StatsType":"ATK","PropsType":"Gold","StageType":"Main","Reward":{"DropsId":53,"Num":"100","Possibility":0}})";
    }
    sources["purchase_tbpasscardquest"] = quests + "]}";
    return sources;
}

class Kills
{
public:
    explicit Kills(bool listeners)
        : m_Dir(std::filesystem::temp_directory_path() /
                ("ostrand-pass-bench-" + std::to_string(::getpid()) + (listeners ? "-on" : "-off"))),
          m_Store((std::filesystem::create_directories(m_Dir), m_Dir), m_Clock),
          m_Engine(m_Clock)
    {
        Platform::Log::SetFilter(Platform::LogType::Warning);
        ::Cfg::TableBuilder builder;
        for (auto& [name, text] : Sources())
        {
            builder.AddSource(name, text);
        }
        if (!builder.Build(true))
        {
            throw std::runtime_error("the default data is refused");
        }
        m_Files = builder.TakeFiles();
        m_Tables = std::make_unique<::Cfg::Tables>(m_Files.IndexLoader(), m_Files.DataLoader());
        auto& singletons = m_Engine.Singletons();
        singletons.CreateSingleton<Game::LocalDataMgr>(0, Game::LocalDataMgr::Setup{&m_Store});
        data = singletons.CreateSingleton<Game::DataMgr>();
        singletons.CreateSingleton<Game::TimeMgr>()->InitServerTime(Now);
        singletons.CreateSingleton<Game::RedDotMgr>();
        singletons.CreateSingleton<Game::SystemUnLockMgr>();
        singletons.CreateSingleton<Game::PropsDeltaRecordMgr>();
        // The quests are drawn either way; only the listener differs.
        Game::PassCardMgr* pass = singletons.CreateSingleton<Game::PassCardMgr>();
        data->Login(1001, "");
        if (!listeners)
        {
            pass->eventGroup.RemoveAll();
        }
        // Whatever the login asked to save is written before the measured kills.
        m_Engine.Tick(FrameSeconds);
    }
    ~Kills()
    {
        m_Engine.Singletons().DestroyAll();
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }

    void Kill()
    {
        Ostrand::Battle::StageEnemyDead::SendEventMessage(::Cfg::StageType::Main);
        data->HandlePropsDelta(1, m_Gold, false, Game::PropsDeltaType::None);
    }
    // One frame of the game; true when it wrote the record.
    bool Frame()
    {
        const bool pending = data->syncTimer != Game::DataMgr::TimerIdle;
        m_Engine.Tick(FrameSeconds);
        return pending && data->syncTimer == Game::DataMgr::TimerIdle;
    }

    Game::DataMgr* data = nullptr;

private:
    std::filesystem::path m_Dir;
    Platform::FakeClock m_Clock;
    Platform::DeviceStore m_Store;
    Platform::Engine m_Engine;
    ::Cfg::TableFiles m_Files;
    std::unique_ptr<::Cfg::Tables> m_Tables;
    const Platform::BigInteger m_Gold = Platform::BigInteger::Parse("1234567890123456789");
};

// Arg 0: no pass listener; arg 1: the pass listener.
void BM_PassMainStageKill(benchmark::State& state)
{
    Kills game(state.range(0) != 0);
    for (auto _ : state)
    {
        game.Kill();
    }
    benchmark::DoNotOptimize(game.data->Data()->PassCardData);
}
BENCHMARK(BM_PassMainStageKill)->Arg(0)->Arg(1);

// Frames of a battle, each with a few kills: the record writes per frame, at most one.
void BM_PassKillFrames(benchmark::State& state)
{
    Kills game(state.range(0) != 0);
    std::int64_t frames = 0;
    std::int64_t writes = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 5; ++i)
        {
            game.Kill();
        }
        writes += game.Frame() ? 1 : 0;
        ++frames;
    }
    state.counters["writes_per_frame"] =
        benchmark::Counter(frames == 0 ? 0.0 : static_cast<double>(writes) / static_cast<double>(frames));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
}
BENCHMARK(BM_PassKillFrames)->Arg(0)->Arg(1);

}  // namespace
