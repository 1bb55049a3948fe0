// The mine's costs: a block generated beside a bare draw-and-shuffle of the same counts, the sight
// flood beside a BFS that lights the same cells, and a long auto-dig run with its allocations, its
// record writes per frame and the depth of the queue.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GameFixture.h"
#include "config/gameplay/CfgMine.h"
#include "config/global/CfgCommon.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/util/ExtensionsClass.h"
#include "game/DataMgr.h"
#include "minigames/MineLayout.h"
#include "minigames/MineMgr.h"
#include "net/TimeMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutJson.h"

namespace
{

namespace fs = std::filesystem;
using namespace Ostrand;
using Game::TileData;
using Game::TileMapData;

using Bench::ReadText;

// A new player of the default package with the mine scene made from its layout file.
class MineGame : public Bench::GameFixture
{
public:
    MineGame() : GameFixture("mine", Bench::DefaultSources())
    {
        Platform::Log::SetFilter(Platform::LogType::Error);
        data = CreateDataMgr();
        local = Local();
        auto& singletons = Engine().Singletons();
        singletons.CreateSingleton<Game::TimeMgr>();
        singletons.CreateSingleton<Game::PropsDeltaRecordMgr>();
        data->Login(Uid, "");
        Platform::Random::Global().Seed(31);
        Platform::Screen::SetResolution(1080, 1920);
        m_World = std::make_unique<Platform::Scene>("Mine");
        m_Loop = std::make_unique<Platform::SceneLoop>(Engine(), *m_World);
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Platform::Camera>();
    }
    ~MineGame()
    {
        m_Loop.reset();
        m_World.reset();
    }

    // The controller of a scene made from the package's layout, started.
    Mine::MineMgr& OpenMine()
    {
        Mine::RegisterMineLayoutKinds();
        const std::string text =
            ReadText(fs::path(OSTRAND_SOURCE_DIR) / "data/assets/Assets/Res/Prefabs/UI/UIMineGame/2d.prefab");
        Platform::GameObject* scene = Platform::LayoutJson::Instantiate(text, nullptr);
        Mine::MineMgr* mgr = scene->GetComponent<Mine::MineMgr>();
        Tick(1.0 / 60);
        return *mgr;
    }
    // A controller without a scene around it, on a first board of its own.
    Mine::MineMgr& BareMine()
    {
        Platform::GameObject& node = Platform::GameObject::Create("Mine");
        Mine::MineMgr& mgr = node.AddComponent<Mine::MineMgr>();
        mgr.GenFirstMap();
        mgr.SaveTileData();
        return mgr;
    }
    void Tick(double seconds)
    {
        Clock().Advance(seconds);
        Engine().Tick(seconds);
    }
    std::string Stored() const { return local->GetString(Game::DataMgr::RecordKey(Uid), "", true); }

    static constexpr int Uid = 1001;
    Game::LocalDataMgr* local = nullptr;
    Game::DataMgr* data = nullptr;

private:
    std::unique_ptr<Platform::Scene> m_World;
    std::unique_ptr<Platform::SceneLoop> m_Loop;
};

// One block for the first depth of the default tables.
void BM_InitConfig(benchmark::State& state)
{
    MineGame game;
    Mine::MineMgr& mgr = game.BareMine();
    for (auto _ : state)
    {
        mgr.Queue().clear();
        mgr.InitConfig();
        benchmark::DoNotOptimize(mgr.Queue().data());
    }
    state.counters["cells"] = static_cast<double>(mgr.Queue().size());
}
BENCHMARK(BM_InitConfig);

// The reference: the same counts drawn, the cells made and shuffled, two positions per row drawn.
void BM_DrawAndShuffle(benchmark::State& state)
{
    MineGame game;
    const auto& mine = ::Cfg::Gameplay::TbMine::Instance()->Get(1);
    const int rows = mine.Depth.Max - mine.Depth.Min;
    std::vector<TileData> cells;
    for (auto _ : state)
    {
        cells.clear();
        for (const auto& grid : mine.MineGrids)
        {
            const int n = grid.Interval.Value();
            for (int i = 0; i < n; ++i)
                cells.push_back(TileData{static_cast<int>(grid.MineType), -1, -1, -1, 0, 0});
        }
        cells.resize(static_cast<std::size_t>(rows) * 6, Mine::MineMgr::NewTileData());
        Game::ExtensionsClass::Shuffle(cells);
        for (int r = 0; r < rows; ++r)
        {
            const int a = Platform::Random::Global().Range(0, 6);
            int b = Platform::Random::Global().Range(0, 6);
            while (b == a)
                b = Platform::Random::Global().Range(0, 6);
            benchmark::DoNotOptimize(a + b);
        }
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_DrawAndShuffle);

// A full board whose empty cells form a snake from the top-left corner, lit only at its start.
std::vector<std::vector<TileData>> SnakeBoard()
{
    const TileData rock{1, -1, -1, -1, 0, 0};
    const TileData empty{2, -1, -1, -1, 0, 0};
    std::vector<std::vector<TileData>> columns(6, std::vector<TileData>(7, rock));
    for (int j = 0; j < 7; ++j)
    {
        if (j % 2 == 0)
            for (int c = 0; c < 6; ++c)
                columns[c][j] = empty;
        else
            columns[(j / 2) % 2 == 0 ? 5 : 0][j] = empty;
    }
    columns[0][0].seeFlag = 1;
    return columns;
}

// Lights what the flood lights, breadth first: every cell next to a lit empty cell.
void BfsLight(std::vector<std::vector<TileData>>& columns)
{
    std::deque<std::pair<int, int>> open;
    for (int c = 0; c < 6; ++c)
        for (int j = 0; j < 7; ++j)
            if (columns[c][j].cellType == 2 && columns[c][j].seeFlag == 1)
                open.emplace_back(c, j);
    while (!open.empty())
    {
        const auto [c, j] = open.front();
        open.pop_front();
        const int around[4][2] = {{c - 1, j}, {c + 1, j}, {c, j - 1}, {c, j + 1}};
        for (const auto& [nc, nj] : around)
        {
            if (nc < 0 || nc >= 6 || nj < 0 || nj >= 7 || columns[nc][nj].seeFlag == 1)
                continue;
            columns[nc][nj].seeFlag = 1;
            if (columns[nc][nj].cellType == 2)
                open.emplace_back(nc, nj);
        }
    }
}

void BM_SearchSeeTile(benchmark::State& state)
{
    MineGame game;
    Mine::MineMgr& mgr = game.BareMine();
    const auto snake = SnakeBoard();
    auto reference = snake;
    BfsLight(reference);
    mgr.Board()->DataList = snake;
    mgr.SearchSeeTile();
    if (mgr.Board()->DataList != reference)
    {
        state.SkipWithError("the flood and the BFS light different cells");
        return;
    }
    for (auto _ : state)
    {
        mgr.Board()->DataList = snake;
        mgr.SearchSeeTile();
        benchmark::DoNotOptimize(mgr.Board()->DataList.data());
    }
}
BENCHMARK(BM_SearchSeeTile);

void BM_BfsFlood(benchmark::State& state)
{
    const auto snake = SnakeBoard();
    auto columns = snake;
    for (auto _ : state)
    {
        columns = snake;
        BfsLight(columns);
        benchmark::DoNotOptimize(columns.data());
    }
}
BENCHMARK(BM_BfsFlood);

// 1,000 rows of auto-dig at 60 frames a second: allocations per row, record writes per frame, and
// the fewest cells the queue held from Row 22 on.
void BM_AutoDig1000Rows(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        MineGame game;
        Mine::MineMgr& mgr = game.OpenMine();
        game.data->Data()->PropsPackage[27] = Platform::BigInteger(1000000);
        const int startRow = mgr.Board()->Row;
        std::string last = game.Stored();
        long frames = 0;
        long writes = 0;
        long worstWritesPerFrame = 0;
        std::size_t fewest = SIZE_MAX;
        std::int64_t allocations = 0;
        state.ResumeTiming();
        mgr.AutoWork(1000, ::Cfg::PropsType::Pickaxe);
        do
        {
            const auto before = Bench::Allocations();
            game.Tick(1.0 / 60);
            allocations += Bench::Allocations() - before;
            ++frames;
            state.PauseTiming();
            const std::string now = game.Stored();
            const long wrote = now != last ? 1 : 0;
            writes += wrote;
            worstWritesPerFrame = std::max(worstWritesPerFrame, wrote);
            last = now;
            if (mgr.Board()->Row >= 22)
                fewest = std::min(fewest, mgr.Queue().size());
            state.ResumeTiming();
        } while (mgr.IsAutoWork && frames < 200000);
        state.PauseTiming();
        const int rows = mgr.Board()->Row - startRow;
        state.counters["rows"] = rows;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["allocs_per_row"] = static_cast<double>(allocations) / std::max(rows, 1);
        state.counters["record_writes"] = static_cast<double>(writes);
        state.counters["max_writes_per_frame"] = static_cast<double>(worstWritesPerFrame);
        state.counters["fewest_queue_cells"] = static_cast<double>(fewest);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoDig1000Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
