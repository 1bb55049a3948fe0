// Main-stage kills (the kill message and the kill's gold) with every task listener registered, beside
// the same kills with none. The pair's ratio is what the task rules add to a kill; the frame run
// counts the record writes, which the delayed save keeps to at most one a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "GameFixture.h"
#include "game/DataMgr.h"
#include "liveops/AssignmentBoomMgr.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentDayMineMgr.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "liveops/AssignmentMgr.h"
#include "platform/BigInteger.h"

namespace
{

namespace Game = Ostrand::Game;
namespace Platform = Ostrand::Platform;

constexpr std::int64_t Now = 1709690400;  // a Wednesday, 10:00 on the day clock
constexpr double FrameSeconds = 1.0 / 60.0;

// The default data, with every system open so that each listener does its full work on a kill.
Ostrand::Bench::Sources Sources()
{
    Ostrand::Bench::Sources sources = Ostrand::Bench::DefaultSources();
    sources["global_tbsystemunlock"] = R"({"rows":[{"Id":1,"SystemUnLockTypes":["DailyQuest","Diary7","Mine",
        "OqiGrowUp","CatBomb"],"NumRequire":0,"UnlockDay":0,"LoginDay":0,"SystemName":0,"Condition":"None"}]})";
    return sources;
}

class Kills : public Ostrand::Bench::GameFixture
{
public:
    explicit Kills(bool listeners) : GameFixture(listeners ? "task-on" : "task-off", Sources())
    {
        data = CreateKillServices(Now);
        auto& singletons = Engine().Singletons();
        data->Login(1001, "");
        data->StartActivityByDiary7();
        if (listeners)
        {
            singletons.CreateSingleton<Game::AssignmentMgr>();
            singletons.CreateSingleton<Game::AssignmentDailyMgr>();
            singletons.CreateSingleton<Game::AssignmentBoomMgr>();
            singletons.CreateSingleton<Game::AssignmentDayMineMgr>();
            singletons.CreateSingleton<Game::AssignmentDiaryMgr>();
        }
        // Whatever the login asked to save is written before the measured kills.
        Engine().Tick(FrameSeconds);
    }

    void Kill() { MainStageKill(*data, m_Gold); }
    // One frame of the game; true when it wrote the record.
    bool Frame() { return FrameWroteRecord(*data, FrameSeconds); }

    Game::DataMgr* data = nullptr;

private:
    const Platform::BigInteger m_Gold = Platform::BigInteger::Parse("1234567890123456789");
};

// Arg 0: no task listener; arg 1: every task listener.
void BM_MainStageKill(benchmark::State& state)
{
    Kills game(state.range(0) != 0);
    for (auto _ : state)
    {
        game.Kill();
    }
    benchmark::DoNotOptimize(game.data->Data()->AssignmentData);
}
BENCHMARK(BM_MainStageKill)->Arg(0)->Arg(1);

// Frames of a battle, each with a few kills: the record writes per frame, at most one.
void BM_KillFrames(benchmark::State& state)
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
BENCHMARK(BM_KillFrames)->Arg(0)->Arg(1);

}  // namespace
