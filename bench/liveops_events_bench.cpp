// Main-stage kills (the kill message and the kill's gold) and gem spendings with the pass card's
// quests counting and the ranking board taking the spendings, its step running each frame, beside
// the same frames with both idle. The pair's ratio is what the live-ops rules add to a battle frame;
// the frame run also counts the record writes (at most one a frame although every counted kill asks
// for a save) and the allocations of a frame once warmed up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GameFixture.h"
#include "config/enums/RankActivity.h"
#include "game/DataMgr.h"
#include "liveops/PassCardMgr.h"
#include "platform/BigInteger.h"

namespace
{

namespace Game = Ostrand::Game;
namespace Platform = Ostrand::Platform;

constexpr std::int64_t Now = 1709690400;  // a Wednesday, 10:00 on the day clock
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int GemId = 2;
constexpr int KillsPerFrame = 5;
constexpr int WarmUpFrames = 600;  // past the ranking poll and a few delayed saves

// The default data with the pass and both ranking kinds open, and every quest a season draws
// counting kills: the most a kill can cost the pass.
Ostrand::Bench::Sources Sources()
{
    Ostrand::Bench::Sources sources = Ostrand::Bench::DefaultSources();
    sources["global_tbsystemunlock"] = R"({"rows":[{"Id":1,"SystemUnLockTypes":["PassCard","LoopRankActivity",
        "OnceRankActivity"],"NumRequire":0,"UnlockDay":0,"LoginDay":0,"SystemName":0,"Condition":"None"}]})";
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

class Battle : public Ostrand::Bench::GameFixture
{
public:
    explicit Battle(bool liveOps) : GameFixture(liveOps ? "liveops-on" : "liveops-off", Sources())
    {
        data = CreateKillServices(Now);
        auto& singletons = Engine().Singletons();
        // The quests are drawn either way; only the listener differs.
        Game::PassCardMgr* pass = singletons.CreateSingleton<Game::PassCardMgr>();
        data->Login(1001, "");
        data->HandlePropsDelta(GemId, Platform::BigInteger::Parse("1000000000000000000"), false,
                               Game::PropsDeltaType::None);
        if (liveOps)
        {
            // The board the server would have sent: spendings raise its score and queue an upload.
            data->rankingInfos = std::vector<Game::RankingInfo>{
                {static_cast<int>(::Cfg::RankActivity::DiamondScoreRank), 0, 1, 0}};
        }
        else
        {
            pass->eventGroup.RemoveAll();
            // No board and no step: the ranking handler returns at once.
            data->rankingInfos.reset();
            data->updateRankingTimer.reset();
        }
        // Whatever the login asked to save is written before the measured frames.
        Engine().Tick(FrameSeconds);
    }

    void Kill() { MainStageKill(*data, m_Gold); }
    // A frame of the battle: its kills, one gem spending, the engine's step; true when it wrote the
    // record.
    bool Frame()
    {
        for (int i = 0; i < KillsPerFrame; ++i)
        {
            Kill();
        }
        data->HandlePropsDelta(GemId, m_Spend, false, Game::PropsDeltaType::None);
        return FrameWroteRecord(*data, FrameSeconds);
    }

    Game::DataMgr* data = nullptr;

private:
    const Platform::BigInteger m_Gold = Platform::BigInteger::Parse("1234567890123456789");
    const Platform::BigInteger m_Spend = Platform::BigInteger(-10);
};

// Arg 0: pass and rankings idle; arg 1: both at work.
void BM_LiveOpsMainStageKill(benchmark::State& state)
{
    Battle game(state.range(0) != 0);
    for (auto _ : state)
    {
        game.Kill();
    }
    benchmark::DoNotOptimize(game.data->Data()->PassCardData);
}
BENCHMARK(BM_LiveOpsMainStageKill)->Arg(0)->Arg(1);

void BM_LiveOpsFrames(benchmark::State& state)
{
    Battle game(state.range(0) != 0);
    for (int i = 0; i < WarmUpFrames; ++i)
    {
        game.Frame();
    }
    std::int64_t frames = 0;
    std::int64_t writes = 0;
    const std::int64_t allocationsBefore = Ostrand::Bench::Allocations();
    for (auto _ : state)
    {
        writes += game.Frame() ? 1 : 0;
        ++frames;
    }
    const double allocations = static_cast<double>(Ostrand::Bench::Allocations() - allocationsBefore);
    const double count = frames == 0 ? 1.0 : static_cast<double>(frames);
    state.counters["writes_per_frame"] = benchmark::Counter(static_cast<double>(writes) / count);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations / count);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    benchmark::DoNotOptimize(game.data->rankingInfos);
}
BENCHMARK(BM_LiveOpsFrames)->Arg(0)->Arg(1);

}  // namespace
