// Upgrade all of 40 owned pets, each one level, with the pet tab open (its listeners hear every
// level and redraw the page) against the same upgrade with no pet tab, in one run: the tab's share
// of the cost. The redraws the levels ask for run once, on the next frame, which each side ticks.
#include "AllocationCounter.h"
#include "GameFixture.h"
#include "WindowStage.h"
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
#include "config/pet/CfgPet.h"
#include "progression/ShardLevels.h"
#include "ui/hero/UIPet.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace Ostrand::Platform;
using Ostrand::UI::UIPet;

namespace
{

constexpr int Pets = 40;
constexpr int FirstExtraId = 1001;

// The default tables with the pet table grown to 40 valid pets (copies of the default rows under new
// ids), each with its pet prop.
Ostrand::Bench::Sources GrownSources()
{
    Ostrand::Bench::Sources sources = Ostrand::Bench::DefaultSources();
    nlohmann::json pets = nlohmann::json::parse(sources.at("pet_tbpet"));
    nlohmann::json props = nlohmann::json::parse(sources.at("global_tbprops"));
    const nlohmann::json base = pets["rows"];
    nlohmann::json petProp;
    for (const auto& row : props["rows"])
        if (row["Type"] == "Pet")
            petProp = row;
    for (int i = static_cast<int>(base.size()); i < Pets; ++i)
    {
        nlohmann::json pet = base[size_t(i) % base.size()];
        const int id = FirstExtraId + i;
        pet["Id"] = id;
        pets["rows"].push_back(pet);
        nlohmann::json prop = petProp;
        prop["Id"] = 900000 + id;
        prop["Index"] = id;
        props["rows"].push_back(prop);
    }
    sources["pet_tbpet"] = pets.dump();
    sources["global_tbprops"] = props.dump();
    return sources;
}

struct PetRig
{
    static constexpr double Frame = 1.0 / 60;

    Ostrand::Bench::GameFixture fixture{"pet_tab", GrownSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "pet_tab";
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;
    std::vector<int> ids;

    PetRig()
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        for (const auto* row : ::Cfg::Pet::TbPet::Instance()->DataList())
            ids.push_back(row->Id);
        if (ids.size() != size_t(Pets))
        {
            std::fprintf(stderr, "the grown pet table has %zu pets\n", ids.size());
            std::exit(1);
        }
        for (int id : ids)
            Give(id, 1);  // owned at level 1
        Step();
    }
    ~PetRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
    void Give(int id, int shards)
    {
        data->HandlePropsDelta(::Cfg::PropsType::Pet, BigInteger(shards), id, true,
                               Ostrand::Game::PropsDeltaType::None);
    }
    void OpenTab()
    {
        stack->OpenWindowAsync<UIPet>();
        for (int i = 0; i < 120 && stack->GetWindow<UIPet>() == nullptr; ++i)
            Step();
        if (stack->GetWindow<UIPet>() == nullptr)
        {
            std::fprintf(stderr, "the pet tab did not open\n");
            std::exit(1);
        }
        Step();
    }
    void DropTab()
    {
        stack->CloseWindow<UIPet>();
        Step();
        stack->DiscardCachedWindows();
        Step();
    }
    // Shards for one more level of every pet; levels start again before the last band.
    void Feed()
    {
        auto& levels = data->Data()->PetData->PetsLevel;
        for (int id : ids)
        {
            if (levels[id] >= 90)
                levels[id] = 1;
            Give(id, Ostrand::Game::ShardLevels::NextCost(levels[id]));
        }
        Step();
    }
    // Upgrade all and the frame after it, in seconds.
    double TimedUpgrade()
    {
        const auto start = std::chrono::steady_clock::now();
        data->UpgradeAllPetLevelToMax();
        Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_UpgradeAllWithTabAgainstWithout(benchmark::State& state)
{
    PetRig rig;
    double with = 0;
    double without = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        rig.OpenTab();
        rig.Feed();
        with += rig.TimedUpgrade();
        rig.DropTab();
        rig.Feed();
        without += rig.TimedUpgrade();
        ++rounds;
    }
    state.counters["ratio"] = without > 0 ? with / without : 0;
    state.counters["with_us"] = rounds > 0 ? with / rounds * 1e6 : 0;
    state.counters["without_us"] = rounds > 0 ? without / rounds * 1e6 : 0;
    if (with > 4 * without)
        state.SkipWithError("the open pet tab makes upgrade all more than 4x as costly");
}
BENCHMARK(BM_UpgradeAllWithTabAgainstWithout)->Unit(benchmark::kMillisecond);

}  // namespace
