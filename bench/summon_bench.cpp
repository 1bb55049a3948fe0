// The summon draw, the heaviest burst of the shop: a larger summon of each machine over a props
// table of thousands of rows, with the game's listeners, from the draw to the reveal's start,
// against as many single prop grants of the same items; and the heap over a long auto draw.
#include "AllocationCounter.h"
#include "GameFixture.h"
#include "WindowStage.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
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
#include "ui/shop/UIShopGet.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace Ostrand::Platform;
using Ostrand::UI::UIShopGet;

namespace
{

constexpr int ExtraPropsRows = 3000;

// The default tables with the props table grown by copies of the summoned kinds' rows (new ids):
// the draw walks them all.
Ostrand::Bench::Sources GrownSources()
{
    Ostrand::Bench::Sources sources = Ostrand::Bench::DefaultSources();
    nlohmann::json props = nlohmann::json::parse(sources.at("global_tbprops"));
    nlohmann::json& rows = props["rows"];
    std::vector<nlohmann::json> summoned;
    for (const auto& row : rows)
    {
        const std::string type = row["Type"];
        if (type == "Skill" || type == "Pet" || type == "Weapon" || type == "Armor")
            summoned.push_back(row);
    }
    for (int i = 0; i < ExtraPropsRows; ++i)
    {
        nlohmann::json copy = summoned[size_t(i) % summoned.size()];
        copy["Id"] = 900000 + i;
        rows.push_back(copy);
    }
    sources["global_tbprops"] = props.dump();
    return sources;
}

struct SummonRig
{
    static constexpr double Frame = 1.0 / 60;

    Ostrand::Bench::GameFixture fixture{"summon", GrownSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "summon";
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;
    UIShopGet* window = nullptr;
    int costsUploaded = 0;

    // The rig has no server: the spent costs are taken as its upload every two seconds would have
    // them accepted, so that only what the draws themselves keep counts as growth.
    void AcceptCosts()
    {
        auto* costs = Ostrand::Game::PropsDeltaRecordMgr::Instance();
        if (costs != nullptr && !costs->DeltaRecordEvents.empty())
        {
            costsUploaded += int(costs->DeltaRecordEvents.size());
            costs->DeltaRecordEvents.clear();
            costs->updatingReacordGuids.clear();
            costs->SaveRecord2Local();
        }
    }

    SummonRig()
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        stack->OpenWindowAsync<UIShopGet>(UserData{0, 1});
        for (int i = 0; i < 120 && window == nullptr; ++i)
        {
            Step();
            window = stack->GetWindow<UIShopGet>();
        }
        if (window == nullptr)
        {
            std::fprintf(stderr, "the summon window did not open\n");
            std::exit(1);
        }
    }
    ~SummonRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
    static int LargeCount() { return ::Cfg::Global::TbCommon::Instance()->Data().ShopGetGemBtn2.Count; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One larger summon of each machine (draw, grant, exp, save mark) against the same number of single
// grants of the items it drew; the ratio is the summon's cost over the grants'.
void BM_LargerSummonAgainstSingleGrants(benchmark::State& state)
{
    SummonRig rig;
    const int count = SummonRig::LargeCount();
    double summon = 0;
    double grants = 0;
    for (auto _ : state)
    {
        for (int machine = 0; machine < 3; ++machine)
        {
            auto start = std::chrono::steady_clock::now();
            const auto& drawn = machine == 0   ? rig.window->GenRewardBySkill(count)
                                : machine == 1 ? rig.window->GenRewardByPet(count)
                                               : rig.window->GenRewardByWeapon(count);
            summon += Seconds(std::chrono::steady_clock::now() - start);
            start = std::chrono::steady_clock::now();
            for (const UIShopGet::Drawn& item : drawn)
                rig.data->HandlePropsDelta(item.Kind, BigInteger(1), item.Id, false,
                                           Ostrand::Game::PropsDeltaType::Drop_ShopSummon);
            grants += Seconds(std::chrono::steady_clock::now() - start);
        }
        rig.Step();
    }
    state.counters["ratio"] = grants > 0 ? summon / grants : 0;
    state.counters["props_rows"] = double(::Cfg::Global::TbProps::Instance()->DataList().size());
}
BENCHMARK(BM_LargerSummonAgainstSingleGrants)->Unit(benchmark::kMicrosecond);

// The heap in use over 100 auto cycles of the gear machine, after 100 that warm up.
void BM_AutoDrawHeap(benchmark::State& state)
{
    for (auto _ : state)
    {
        SummonRig rig;
        const auto& common = ::Cfg::Global::TbCommon::Instance()->Data();
        rig.data->HandlePropsDelta(::Cfg::PropsType::Gem, BigInteger(common.ShopGetGemBtn2.Consume) * 400, 0, false,
                                   Ostrand::Game::PropsDeltaType::None);
        rig.data->UIGemNum = rig.data->GetPropsNum(::Cfg::PropsType::Gem, 0);
        rig.stack->OpenWindowAsync<UIShopGet>(UserData{2, 1});
        auto cyclesAfter = [&](int cycles)
        {
            const int until = rig.window->Draws() + cycles;
            for (int i = 0; i < 60 * 60 * 10 && rig.window->Draws() < until; ++i)
            {
                if (rig.window->IsComplete() && !rig.window->IsLoop())
                {
                    // The auto button, as a press would.
                    rig.window->Comps.mBtnGet35Auto->OnClick().Invoke();
                }
                rig.Step();
                if (i % 120 == 0)
                {
                    rig.AcceptCosts();
                }
            }
        };
        // Saves still queued for the writer thread are held until written: each reading waits for
        // them. The first hundred cycles warm up (first-owned items grow the record, the store's
        // page cache fills); the hundred after them must not grow the heap.
        auto heapInUse = [&rig]
        {
            rig.fixture.Store().WaitForWrites();
            return double(mallinfo2().uordblks);
        };
        const double start = heapInUse();
        cyclesAfter(100);
        const double warm = heapInUse();
        const auto allocations = Ostrand::Bench::Allocations();
        cyclesAfter(100);
        state.counters["warmup_growth_bytes"] = warm - start;
        state.counters["heap_growth_bytes"] = heapInUse() - warm;
        state.counters["costs_uploaded"] = double(rig.costsUploaded);
        state.counters["allocs_per_cycle"] = double(Ostrand::Bench::Allocations() - allocations) / 100;
    }
}
BENCHMARK(BM_AutoDrawHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
