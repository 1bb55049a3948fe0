// The market's per-frame hook at 60 frames per second on a busy market: four workbenches at their
// top level with every site, all abilities, the most workers and customers, views attached. Reports
// steps per second, heap allocations per step in steps without a spawn or a sale, and record writes
// per frame. A last run repeats the sales with the market HUD open on its quest tab.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "AllocationCounter.h"
#include "GameFixture.h"
#include "core/assets/AssetMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WindowStack.h"
#include "ui/market/UIGameMarketMain.h"
#include "MarketSceneLayout.h"
#include "config/market/CfgMarketWorkbench.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/MarketEvents.h"
#include "game/DataMgr.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/MarketLayoutKinds.h"
#include "net/TimeMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/LayoutJson.h"

namespace
{

using namespace Ostrand;

// The default design data, with abilities that allow four workers and four customers.
Bench::Sources BusySources()
{
    Bench::Sources sources = Bench::DefaultSources();
    std::string& ability = sources["market_tbmarketability"];
    ability = std::regex_replace(ability, std::regex(R"("Type": "WorkerNum", "Param": 1)"),
                                 R"("Type": "WorkerNum", "Param": 3)");
    ability = std::regex_replace(ability, std::regex(R"("Type": "ConsumerNum", "Param": 1)"),
                                 R"("Type": "ConsumerNum", "Param": 3)");
    std::string& base = sources["market_tbmarketbase"];
    base = std::regex_replace(base, std::regex(R"("WorkerLeaderIds": \[1, 2\])"), R"("WorkerLeaderIds": [1, 2, 1, 2])");
    return sources;
}

constexpr int Workers = 4;
constexpr int Customers = 4;

class BusyMarket : public Bench::GameFixture
{
public:
    BusyMarket() : GameFixture("market", BusySources())
    {
        Platform::Log::SetFilter(Platform::LogType::Log);
        Platform::Log::SetSink([](Platform::LogType, std::string_view) {});
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType)
            {
                if (text.find("Save Data, Key: 1001") != std::string_view::npos)
                {
                    ++writes;
                }
            });
        Platform::Random::Global().Seed(7);
        data = CreateDataMgr();
        auto& singletons = Engine().Singletons();
        singletons.CreateSingleton<Game::TimeMgr>();
        singletons.CreateSingleton<Game::PropsDeltaRecordMgr>();
        market = singletons.CreateSingleton<GameMarket::GameMarketMgr>();
        data->Login(1001, "");

        Game::GameMarketData& saved = *data->Data()->GameMarketData;
        saved.EndTimeStamp = 4'000'000'000;
        for (int type = 0; type < 4; ++type)
        {
            const auto* row = ::Cfg::Market::TbMarketWorkbench::Instance()->GetOrDefault(type);
            saved.WorkbenchDatas[type] = {static_cast<int>(row->UpgradeCost.size()), 0x7FFFFFFF};
        }
        for (int id = 1; id <= 5; ++id)
        {
            saved.Ability.push_back(id);
        }
        for (int i = 0; i < Workers; ++i)
        {
            GameMarket::MarketWorker worker;
            worker.Id = i;
            worker.State = GameMarket::MarketWorkerState::Idle;
            saved.WorkerData.emplace_back(worker);
        }
        GameMarket::RegisterMarketLayoutKinds();
        Platform::GameObject* root = Platform::LayoutJson::Instantiate(Tools::MarketSceneLayout(), nullptr);
        if (root == nullptr)
        {
            std::abort();
        }
        market->AdoptRoot(root);
        market->Init();
        // Into the steady state: the counter full, every worker busy.
        Frames(60 * 60);
    }
    ~BusyMarket()
    {
        Platform::Log::RemoveHook(m_Hook);
        market->Exit();
        Platform::GameObject::DestroyImmediate(market->MarketRoot());
    }

    // Frames through the engine, the market's per-frame hook among the others.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Clock().Advance(Dt);
            Engine().Tick(Dt);
        }
    }

    static constexpr float Dt = 1.0f / 60.0f;
    Game::DataMgr* data = nullptr;
    GameMarket::GameMarketMgr* market = nullptr;
    long long writes = 0;

private:
    int m_Hook = 0;
};

// The hook's own work per frame: one 1/60-s step of every walker.
void BM_MarketFrame(benchmark::State& state)
{
    BusyMarket busy;
    GameMarket::GameMarketMgr& market = *busy.market;
    long long quietSteps = 0;
    long long quietAllocations = 0;
    const int before = market.LogicFrameIdx();
    for (auto _ : state)
    {
        const long long sales = market.SalesPaid();
        const std::size_t customers = market.Consumers().size();
        const int newest = market.ConsumerId();
        const auto allocations = Bench::Allocations();
        market.Tick(BusyMarket::Dt);
        if (market.SalesPaid() == sales && market.Consumers().size() == customers && market.ConsumerId() == newest)
        {
            ++quietSteps;
            quietAllocations += Bench::Allocations() - allocations;
        }
    }
    const double steps = market.LogicFrameIdx() - before;
    state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(steps / 60.0, benchmark::Counter::kIsRate);
    state.counters["quiet_steps"] = static_cast<double>(quietSteps);
    state.counters["allocs_per_quiet_step"] =
        quietSteps ? static_cast<double>(quietAllocations) / static_cast<double>(quietSteps) : 0.0;
    state.counters["sales_per_1000_steps"] =
        steps > 0 ? 1000.0 * static_cast<double>(market.SalesPaid()) / steps : 0.0;
}
BENCHMARK(BM_MarketFrame);

// Whole engine frames with a sale's record work in every frame (coins, the displayed counter, the
// sale event with its count and save request) beside the running market. The record is written by
// the data store's per-frame update when a save is due: writes per frame are counted as changes of
// the stored record text, durable writes of the device store by its log line.
void BM_MarketSaleEveryFrame(benchmark::State& state)
{
    BusyMarket busy;
    Game::LocalDataMgr& local = *Game::LocalDataMgr::Instance();
    const std::string key = Game::DataMgr::RecordKey(1001);
    std::string last = local.GetString(key, "", true);
    long long frames = 0;
    long long writes = 0;
    const long long durableBefore = busy.writes;
    for (auto _ : state)
    {
        const Platform::BigInteger price(10);
        busy.data->HandlePropsDelta(::Cfg::PropsType::MarketCoin, price, 0, false, Game::PropsDeltaType::None);
        busy.data->SetMarketUIResNum(true, price);
        Game::MarketConsumerTaskCompleteEvent::SendEventMessage(0);
        busy.Frames(1);
        ++frames;
        state.PauseTiming();
        std::string now = local.GetString(key, "", true);
        if (now != last)
        {
            ++writes;
            last = std::move(now);
        }
        state.ResumeTiming();
    }
    state.counters["record_writes_per_frame"] = frames ? static_cast<double>(writes) / static_cast<double>(frames) : 0.0;
    state.counters["durable_writes"] = static_cast<double>(busy.writes - durableBefore);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MarketSaleEveryFrame);

// The market HUD over the busy market, from the build's package: its window stack, canvas and
// asset cache (the market's layouts cached as the entry does), open on the quest tab.
class HudOverMarket
{
public:
    explicit HudOverMarket(BusyMarket& busy) : m_Busy(busy)
    {
        using namespace Platform;
        Screen::SetResolution(1080, 1920);
        std::filesystem::remove_all(m_Dir);
        m_Loop = std::make_unique<SceneLoop>(busy.Engine(), m_Scene, &m_Events);
        m_Http = std::make_unique<HttpClient>(busy.Engine().Operations());
        m_System = std::make_unique<AssetPackageSystem>(busy.Engine().Operations(), *m_Http, busy.Clock(),
                                                        AssetSystemSettings{m_Dir, m_Dir, m_Dir});
        m_System->SetInstantiateHook([](const TemplateAsset& asset, Transform* parent)
                                     { return LayoutJson::Instantiate(asset.Bytes(), parent); });
        AssetPackage& package = m_System->CreatePackage("DefaultPackage");
        InitializeParameters parameters;
        parameters.Mode = PlayMode::Offline;
        parameters.BuiltinDirectory = std::filesystem::path(OSTRAND_BINARY_DIR) / "package";
        std::string error;
        if (!package.Initialize(parameters, &error))
        {
            std::fprintf(stderr, "the package: %s\n", error.c_str());
            std::exit(1);
        }
        m_System->SetDefaultPackage(package);
        Game::AssetMgr& assets = *busy.Engine().Singletons().CreateSingleton<Game::AssetMgr>();
        auto caching = assets.PrecacheGameMarketAssets();
        m_Canvas = &GameObject::CreateUI("MainCanvas");
        m_Canvas->AddComponent<Canvas>();
        m_Canvas->AddComponent<GraphicRaycaster>();
        GameObject::CreateUI("Desktop", &m_Canvas->GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("DesktopCache", &m_Canvas->GetTransform()).SetActive(false);
        m_Stack = std::make_unique<WindowStack>(busy.Engine());
        m_Stack->Initialize(*m_Canvas);
        Game::RegisterShellWindows();
        m_Stack->OpenWindowAsync<UI::UIGameMarketMain>();
        for (int i = 0; i < 240 && (Hud() == nullptr || !caching->IsDone()); ++i)
        {
            busy.Frames(1);
        }
        if (Hud() == nullptr)
        {
            std::fprintf(stderr, "the market HUD did not open\n");
            std::exit(1);
        }
        busy.Frames(30);
        Hud()->PlaySwitchAnim(1);
        busy.Frames(30);
        if (Hud()->CurIndex() != 1 || Hud()->ListedQuests().empty())
        {
            std::fprintf(stderr, "the HUD is not on its quest tab\n");
            std::exit(1);
        }
    }
    ~HudOverMarket()
    {
        // The window and the cached layouts go while the package system they came from still exists.
        m_Stack.reset();
        m_Busy.Engine().Singletons().DestroySingleton<Game::AssetMgr>();
        if (m_Canvas != nullptr)
        {
            Platform::GameObject::DestroyImmediate(m_Canvas);
        }
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    UI::UIGameMarketMain* Hud() const { return m_Stack->GetWindow<UI::UIGameMarketMain>(); }

private:
    BusyMarket& m_Busy;
    std::filesystem::path m_Dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "market-hud";
    Platform::Scene m_Scene{"Bench"};
    Platform::EventSystem m_Events;
    std::unique_ptr<Platform::SceneLoop> m_Loop;
    std::unique_ptr<Platform::HttpClient> m_Http;
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
    Platform::GameObject* m_Canvas = nullptr;
    std::unique_ptr<Platform::WindowStack> m_Stack;
};

// The sale of every frame with the HUD open on its quest tab: each sale's completion event rebuilds
// the quest list (sorted rows, a new binder filling every cell in view).
void BM_MarketSaleEveryFrameWithHud(benchmark::State& state)
{
    BusyMarket busy;
    HudOverMarket hud(busy);
    Game::LocalDataMgr& local = *Game::LocalDataMgr::Instance();
    const std::string key = Game::DataMgr::RecordKey(1001);
    std::string last = local.GetString(key, "", true);
    long long frames = 0;
    long long writes = 0;
    const long long durableBefore = busy.writes;
    for (auto _ : state)
    {
        const Platform::BigInteger price(10);
        busy.data->HandlePropsDelta(::Cfg::PropsType::MarketCoin, price, 0, false, Game::PropsDeltaType::None);
        busy.data->SetMarketUIResNum(true, price);
        Game::MarketConsumerTaskCompleteEvent::SendEventMessage(0);
        busy.Frames(1);
        ++frames;
        state.PauseTiming();
        std::string now = local.GetString(key, "", true);
        if (now != last)
        {
            ++writes;
            last = std::move(now);
        }
        state.ResumeTiming();
    }
    if (hud.Hud() == nullptr || hud.Hud()->CurIndex() != 1)
    {
        state.SkipWithError("the HUD left its quest tab");
    }
    state.counters["record_writes_per_frame"] = frames ? static_cast<double>(writes) / static_cast<double>(frames) : 0.0;
    state.counters["durable_writes"] = static_cast<double>(busy.writes - durableBefore);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["quest_cells"] = hud.Hud() ? static_cast<double>(hud.Hud()->Comps.mLVSRectTask->Cells().size()) : 0.0;
}
BENCHMARK(BM_MarketSaleEveryFrameWithHud);

}  // namespace
