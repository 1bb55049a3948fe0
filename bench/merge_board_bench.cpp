// Frame cost of the merge board: main-page frames with the board open and auto-merge on (it buys
// once a second and flies a pair every half second), against the same page without the board whose
// frames make the same BuyEquipment and CombineGrid calls at the same times, in the same run.
#include "AllocationCounter.h"
#include "GameFixture.h"
#include "config/enums/SystemUnLockType.h"
#include "core/assets/AssetMgr.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/CombineEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "game/DataMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EventBus.h"
#include "platform/HttpClient.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/WindowStack.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace Ostrand::Platform;
using ::Cfg::EquipmentType;

namespace
{

// Clock and engine advance by this same fixed step, so 60 frames make one game second whatever the
// machine's speed.
constexpr double Frame = 1.0 / 60;
// The board is put back to its first look every this many frames, in both runs alike, so that the
// chest keeps buying and pairs keep flying instead of ending on a full board of top items.
constexpr int ResetFrames = 1200;
// A run: three minutes of main-page frames.
constexpr int PageFrames = 3 * 3600;

// The main page over the build's package and a logged-in record rich in gold, auto-merge unlocked.
struct BoardRig
{
    // Declared first because loop and http are built from its engine; members die in reverse
    // order, so the fixture also outlives both.
    Ostrand::Bench::GameFixture fixture;
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir;
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;
    // Stays null in the run without the board, and PageFrame and ResetBoard branch on that.
    Ostrand::UI::UIMainCombine* board = nullptr;
    ListenerGroup listeners;
    // Both counts rise only through the listeners added at the end of the constructor; Run
    // compares them across a frame to learn whether a buy or merge fell in it.
    int buys = 0;
    int drops = 0;
    // Counts PageFrame calls only, not the constructor's opening frames, and is not zeroed after
    // the warm-up, so resets and calls keep their rhythm into the measured part.
    int frames = 0;

    explicit BoardRig(bool withBoard)
        : fixture(withBoard ? "merge-board" : "merge-board-bare", Ostrand::Bench::DefaultSources()),
          dir(std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / (withBoard ? "merge-board" : "merge-board-bare"))
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        std::filesystem::remove_all(dir);
        system = std::make_unique<AssetPackageSystem>(fixture.Engine().Operations(), http, fixture.Clock(),
                                                      AssetSystemSettings{dir, dir, dir});
        // Layouts are JSON, so instantiating a template means parsing its bytes; the hook is in
        // place before any window asks for one.
        system->SetInstantiateHook([](const TemplateAsset& asset, Transform* parent)
                                   { return LayoutJson::Instantiate(asset.Bytes(), parent); });
        AssetPackage& package = system->CreatePackage("DefaultPackage");
        InitializeParameters parameters;
        parameters.Mode = PlayMode::Offline;
        parameters.BuiltinDirectory = std::filesystem::path(OSTRAND_BINARY_DIR) / "package";
        std::string error;
        if (!package.Initialize(parameters, &error))
        {
            std::fprintf(stderr, "the package: %s\n", error.c_str());
            std::exit(1);
        }
        system->SetDefaultPackage(package);
        auto& assets = *fixture.Engine().Singletons().CreateSingleton<Ostrand::Game::AssetMgr>();
        assets.PreCacheAsset<TemplateAsset>(Ostrand::Game::AssetMgr::MainUIAssetPaths);

        GameObject& canvas = GameObject::CreateUI("MainCanvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject::CreateUI("Desktop", &canvas.GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
        stack = std::make_unique<WindowStack>(fixture.Engine());
        stack->Initialize(canvas);
        Ostrand::Game::RegisterShellWindows();

        data->Data()->MaxMainStageId = 20;
        data->HandlePropsDelta(1, BigInteger(1000000000000000LL), false, Ostrand::Game::PropsDeltaType::None);
        // The gold count kept for the UI is set straight to the amount just granted.
        data->UIGoldNum = data->GetPropsNum(::Cfg::PropsType::Gold, 0);
        stack->OpenWindowAsync<Ostrand::UI::UIMain>();
        if (withBoard)
        {
            stack->OpenWindowAsync<Ostrand::UI::UIMainCombine>();
        }
        stack->OpenWindowAsync<Ostrand::UI::UIMainTab>();
        // Windows open asynchronously, so 120 frames (two game seconds) pass before the board is
        // looked up.
        for (int i = 0; i < 120; ++i)
        {
            Step();
        }
        // Sent in both runs, so whatever listens to the unlock does so with and without the board.
        Ostrand::Game::SystemUnLockChange::SendEventMessage(::Cfg::SystemUnLockType::AutoMerge);
        if (withBoard)
        {
            board = stack->GetWindow<Ostrand::UI::UIMainCombine>();
            if (board == nullptr || !board->IsPrepared())
            {
                std::fprintf(stderr, "the board did not open\n");
                std::exit(1);
            }
            data->SwitchAutoCombine(true);
            board->CheckStartAutoCombine();
        }
        // The handlers capture this, so the rig must stay at one address and the destructor has to
        // remove them before the counters go.
        listeners.Add<Ostrand::Game::CombineChestExpUpdateEvent>([this](auto&) { ++buys; });
        listeners.Add<Ostrand::Game::CombineSuccussEvent>([this](auto&) { ++drops; });
    }
    ~BoardRig()
    {
        // Teardown order matters: first the handlers that point into this rig, then the windows,
        // then the singletons, among them the AssetMgr that cached assets from the package, and
        // only then the package system and its directory.
        listeners.RemoveAll();
        stack.reset();
        fixture.DestroySingletons();
        system.reset();
        // The error_code overload reports a failed delete instead of throwing, which in a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Step()
    {
        // The clock moves first, so code run by the tick already reads the new time.
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
    void ResetBoard()
    {
        auto& grid = data->Data()->CombineGridItemsDict[EquipmentType::Weapon];
        // Keeps the number of cells and empties them; the next line then needs at least one cell.
        // Five cells become 1, 0, 0, 0, 0, which holds no pair.
        grid.assign(grid.size(), 0);
        grid[0] = 1;
        data->Data()->EquipmentIndexs[EquipmentType::Weapon] = 0;
        data->Data()->EquipmentChestLevels[EquipmentType::Weapon] = {1, 0};
        if (board != nullptr)
        {
            // The record was edited directly, so an open board has to be told to redraw.
            board->RefreshCombinePanel(EquipmentType::Weapon);
        }
    }
    // One main-page frame; without the board the frame makes the board's calls at its times: a buy
    // each second, a merge of the lowest pair each half second after the first second.
    void PageFrame()
    {
        // Counts before testing, so the first reset falls on frame 1200 and precedes that frame's
        // buy.
        if (++frames % ResetFrames == 0)
        {
            ResetBoard();
        }
        if (board == nullptr)
        {
            if (frames % 60 == 0)
            {
                data->BuyEquipment(EquipmentType::Weapon);
            }
            // Buys fall on frames 60, 120, 180 and merges on 12, 42, 72, 102, so the two never
            // share a frame: a buy at 60 can be merged at 72.
            if (frames % 30 == 12)
            {
                const auto pairs = data->GetCoupleGridIndexs(EquipmentType::Weapon, nullptr, true);
                // With a single item on the grid, as after a reset, there is no pair and the frame
                // merges nothing.
                if (!pairs.empty())
                {
                    data->CombineGrid(EquipmentType::Weapon, pairs[0].first, pairs[0].second);
                }
            }
        }
        // Runs after the calls, so any work they leave for the tick is charged to the same frame.
        Step();
    }
};

void Run(benchmark::State& state, bool withBoard)
{
    BoardRig rig(withBoard);
    // The 1200th warm frame is itself a reset, so measuring starts from a freshly reset board.
    for (int i = 0; i < ResetFrames; ++i)
    {
        rig.PageFrame();  // warm: pools, tweens and listeners exist
    }
    rig.buys = rig.drops = 0;
    std::int64_t quietAllocations = 0;
    std::int64_t quietFrames = 0;
    for (auto _ : state)
    {
        const int buys = rig.buys, drops = rig.drops;
        // Read before the allocation count, so that looking at the board is not charged to the
        // frame.
        const std::size_t moving = rig.board != nullptr ? rig.board->MovingIndexes().size() : 0;
        const std::int64_t before = Ostrand::Bench::Allocations();
        rig.PageFrame();
        const std::int64_t spent = Ostrand::Bench::Allocations() - before;
        // A quiet frame has no buy, no merge and no newly moving cells. Going from 0 moving cells
        // to 2 rules a frame out, while staying at 2 does not, so the steady cost of a flight is
        // still counted.
        const bool quiet = rig.buys == buys && rig.drops == drops &&
                           (rig.board == nullptr || rig.board->MovingIndexes().size() <= moving);
        if (quiet)
        {
            quietAllocations += spent;
            ++quietFrames;
        }
    }
    // Without at least one buy and one merge the two runs would not be comparing the intended
    // work, so the result is marked as an error.
    if (rig.buys == 0 || rig.drops == 0)
    {
        state.SkipWithError("the board bought or merged nothing");
    }
    state.counters["buys"] = rig.buys;
    state.counters["merges"] = rig.drops;
    state.counters["quiet_frames"] = double(quietFrames);
    state.counters["allocs_per_quiet_frame"] = quietFrames > 0 ? double(quietAllocations) / double(quietFrames) : 0;
}

void BM_MainPageWithBoardAutoMerge(benchmark::State& state)
{
    Run(state, true);
}
// The fixed count gives both benchmarks the same 10,800 measured frames and with them the same 9
// resets.
BENCHMARK(BM_MainPageWithBoardAutoMerge)->Iterations(PageFrames)->Unit(benchmark::kMicrosecond);

void BM_MainPageSameCallsNoBoard(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_MainPageSameCallsNoBoard)->Iterations(PageFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
