// Opening the pass with crystals for every level: each level its own spend and save mark, the rows
// in view and the badges once at the end, against as many plain crystal spends with the same
// listeners; the open writes the record once.
#include "GameFixture.h"
#include "WindowStage.h"
#include "config/purchase/CfgPassCard.h"
#include "core/assets/AssetMgr.h"
#include "core/data/PropsDeltaType.h"
#include "game/DataMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/WindowStack.h"
#include "ui/shop/UIPassCard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace Ostrand::Platform;
using Ostrand::UI::UIPassCard;

namespace
{

struct PassRig
{
    static constexpr double Frame = 1.0 / 60;

    Ostrand::Bench::GameFixture fixture{"pass", Ostrand::Bench::DefaultSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "pass";
    // Both stay empty until MountWindowStack fills them in the constructor.
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;

    PassRig()
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        // Puts the end 30 days (2,592,000 seconds) past the start time given to
        // CreateKillServices, far beyond the game time the frames add.
        data->InitPassCardData().EndTime = 1700000000 + 30 * 86400;
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        // Opened and closed once, so that the measured opens find the layout and rows made.
        Reset();
        if (!OpenPass())
        {
            std::fprintf(stderr, "the pass window did not open\n");
            std::exit(1);
        }
        stack->CloseWindow(std::string(WindowName));
        Step();
    }
    ~PassRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
    // Level 1 with crystals for every level up to the top.
    int Reset()
    {
        // The level goes back first, since an earlier open will have raised it.
        data->InitPassCardData().Lv = 1;
        const int crystals = Cost();
        // The delta is signed, so the balance lands exactly on the cost whatever was left: 50 held
        // against a cost of 300 gives +250, 500 held gives -200.
        const BigInteger delta = BigInteger(crystals) - data->GetPropsNum(::Cfg::PropsType::DragonCrystal, 0);
        data->HandlePropsDelta(::Cfg::PropsType::DragonCrystal, delta, 0, false, Ostrand::Game::PropsDeltaType::None);
        // Runs frames until one passes without a write, so a save asked for here is not counted
        // against the open that follows.
        while (fixture.FrameWroteRecord(*data, Frame))
        {
        }
        return crystals;
    }
    static int Cost()
    {
        const auto& rows = ::Cfg::Purchase::TbPassCard::Instance()->DataList();
        int sum = 0;
        // The last row is left out because no level follows it: Exp values 10, 20, 30 cost 30 for
        // two levels. Comparing i + 1 with the size also avoids unsigned wraparound on an empty
        // table.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            sum += rows[i]->Exp;
        return sum;
    }
    static int Levels() { return int(::Cfg::Purchase::TbPassCard::Instance()->DataList().size()) - 1; }
    // Opens the pass and runs frames until it is open; the frames that wrote the record are counted.
    bool OpenPass(int* writes = nullptr)
    {
        stack->OpenWindowAsync<UIPassCard>();
        for (int i = 0; i < 120; ++i)
        {
            // The window is checked after each frame, so the frame that finishes the opening is
            // counted too. After 120 frames, two game seconds, the method gives up and returns
            // false.
            const bool wrote = fixture.FrameWroteRecord(*data, Frame);
            if (writes != nullptr && wrote)
                ++*writes;
            if (stack->GetWindow<UIPassCard>() != nullptr && stack->GetWindow<UIPassCard>()->IsPrepared())
                return true;
        }
        return false;
    }
    static constexpr const char* WindowName = "Ostrand.UI.UIPassCard";
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_OpenWithEveryLevelAgainstPlainSpends(benchmark::State& state)
{
    PassRig rig;
    const int levels = PassRig::Levels();
    // Integer division gives an average price, rounded down: 305 crystals over 10 levels makes 30
    // each. The plain spends together therefore never exceed the balance Reset grants.
    const int exp = PassRig::Cost() / levels;
    // Timed by hand because each iteration also resets and closes the window, work that the
    // library's own time includes but the ratio must not.
    double open = 0, spends = 0;
    int writes = 0, opens = 0;
    for (auto _ : state)
    {
        rig.Reset();
        int wrote = 0;
        auto start = std::chrono::steady_clock::now();
        rig.OpenPass(&wrote);
        open += Seconds(std::chrono::steady_clock::now() - start);
        // The frames after the open write what it left.
        for (int i = 0; i < 3; ++i)
            wrote += rig.fixture.FrameWroteRecord(*rig.data, PassRig::Frame) ? 1 : 0;
        writes += wrote;
        ++opens;
        // Levels counts the steps up from level 1, so the top level is one higher.
        if (rig.data->InitPassCardData().Lv != levels + 1)
        {
            state.SkipWithError("the open did not buy every level");
            return;
        }
        rig.stack->CloseWindow(std::string(PassRig::WindowName));
        rig.Step();
        // Restores the same balance, so the plain spends start where the open did.
        rig.Reset();
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < levels; ++i)
        {
            rig.data->HandlePropsDelta(::Cfg::PropsType::DragonCrystal, BigInteger(-exp), 0, false,
                                       Ostrand::Game::PropsDeltaType::Cost_PassCardUpgrade);
            rig.data->SaveData(false);
        }
        // The frame that handles the save marks is inside the timed part, as the frames run by
        // OpenPass are on the other side.
        rig.fixture.FrameWroteRecord(*rig.data, PassRig::Frame);
        spends += Seconds(std::chrono::steady_clock::now() - start);
    }
    // Divides the summed times, so a single slow iteration weighs by its length and not as a ratio
    // of its own.
    state.counters["ratio"] = spends > 0 ? open / spends : 0;
    state.counters["levels"] = levels;
    // Seconds per open turned into microseconds: 0.002 s over 4 opens gives 500.
    state.counters["open_us"] = opens > 0 ? open / opens * 1e6 : 0;
    state.counters["spends_us"] = opens > 0 ? spends / opens * 1e6 : 0;
    state.counters["record_writes_per_open"] = opens > 0 ? double(writes) / opens : 0;
    // The limit turns the benchmark into a check: 0.9 ms of opens against 0.25 ms of spends is 3.6
    // and is reported as an error.
    if (spends > 0 && open / spends > 3)
    {
        state.SkipWithError("opening the pass costs more than three times its plain spends");
    }
}
BENCHMARK(BM_OpenWithEveryLevelAgainstPlainSpends)->Unit(benchmark::kMicrosecond);

}  // namespace
