// Frame cost of the scene and UI layers with a main page's worth of windows open.
#include "AllocationCounter.h"
#include "GameFixture.h"
#include "WindowStage.h"
#include "core/assets/AssetMgr.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "game/DataMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutJson.h"
#include "ui/shell/UIFloat.h"
#include "config/global/CfgCommon.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIResBar.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneLoop.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestPointer.h"
#include "platform/ui/WidgetBindTraits.h"
#include "platform/ui/WindowStack.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// A cell of a window: a button with a label and a badge, as reward and prop cells are.
struct BenchCellComps
{
    RectTransform* mTransRoot = nullptr;
    Button* mOBtnCell = nullptr;
    Text* mTmpNum = nullptr;
    Image* mImgRed = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRoot", mTransRoot);
        v.Field("mOBtnCell", mOBtnCell);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mImgRed", mImgRed);
    }
};

struct BenchWindowComps
{
    RectTransform* mTransPanel = nullptr;
    std::vector<Text*> mTmpLabels;
    std::vector<Button*> mOBtnActions;
    std::vector<BenchCellComps> mCells;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpLabels", mTmpLabels, 10);
        v.Field("mOBtnActions", mOBtnActions, 10);
        v.Field("mCells", mCells, 20);
    }
};

// A window of each layer band; the number makes distinct classes.
template <int N>
class BenchWindow : public UIWindowOf<BenchWindowComps>
{
public:
    static constexpr int Layer = (N % 4) * 5000;
    static constexpr bool FullScreen = false;
    int Frames = 0;

protected:
    void OnUpdate() override { ++Frames; }
};

struct Page
{
    FakeClock clock;
    Engine engine{clock};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{engine, scene, &events};
    WindowStack stack{engine};

    Page()
    {
        Screen::SetResolution(1080, 1920);
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject::CreateUI("Desktop", &canvas.GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
        stack.Initialize(canvas);
        OpenAll(std::make_integer_sequence<int, 12>{});
        engine.Tick(1.0 / 60);
    }
    template <int... N>
    void OpenAll(std::integer_sequence<int, N...>)
    {
        (stack.OpenWindowAsync<BenchWindow<N>>(), ...);
    }
};

void BM_UiFrameWithTwelveWindows(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        page.engine.Tick(1.0 / 60);
    state.counters["nodes"] = double(page.scene.ObjectCount());
}
BENCHMARK(BM_UiFrameWithTwelveWindows);

void BM_TapThroughTheStack(benchmark::State& state)
{
    Page page;
    auto* window = page.stack.GetWindow<BenchWindow<0>>();
    TestPointer pointer(page.events);
    GameObject& target = window->Comps.mCells[7].mOBtnCell->GetGameObject();
    int clicks = 0;
    window->Comps.mCells[7].mOBtnCell->OnClick().AddListener([&] { ++clicks; });
    for (auto _ : state)
        benchmark::DoNotOptimize(pointer.Tap(target));
    if (clicks != int(state.iterations()))
        state.SkipWithError("the tap missed its button");
}
BENCHMARK(BM_TapThroughTheStack);

void BM_ReopenCachedWindow(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
    {
        page.stack.CloseWindow<BenchWindow<5>>();
        page.stack.OpenWindowAsync<BenchWindow<5>>({int(state.iterations())});
        page.engine.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_ReopenCachedWindow);

// A window-size layout (UIPropUpGradle: 181 nodes, texts, images and a grid) built from its text:
// the first build of a text parses it and reads every node, later ones copy the kept prototype.
// The loop times the later builds; first_us is a first build (after the kept texts are dropped),
// first_vs_repeated the ratio of the two.
void BM_InstantiateWindowLayout(benchmark::State& state)
{
    FakeClock clock;
    Engine engine{clock};
    Scene scene{"Bench"};
    Ostrand::UI::UIButtonSuper::RegisterLayoutKind();
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    std::ifstream in(std::string(OSTRAND_SOURCE_DIR) + "/data/assets/Assets/Res/Prefabs/UI/UIPropUpGradle/UIPropUpGradle.prefab",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string layout = text.str();
    using Clock = std::chrono::steady_clock;
    // One build, timed; the copy goes at once.
    auto build = [&]() -> double {
        std::string error;
        const auto start = Clock::now();
        GameObject* root = LayoutJson::Instantiate(layout, &canvas.GetTransform(), &error);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (root == nullptr)
            state.SkipWithError(("the layout did not build: " + error).c_str());
        GameObject::DestroyImmediate(root);
        return seconds;
    };
    constexpr int Firsts = 30;
    double first = 0;
    for (int i = 0; i < Firsts; ++i)
    {
        LayoutJson::ForgetKept();
        first += build();
    }
    first /= Firsts;
    build();
    double repeated = 0;
    const auto allocsBefore = Ostrand::Bench::Allocations();
    for (auto _ : state)
    {
        const double seconds = build();
        repeated += seconds;
        state.SetIterationTime(seconds);
    }
    repeated /= double(state.iterations());
    state.counters["first_us"] = first * 1e6;
    state.counters["repeated_us"] = repeated * 1e6;
    state.counters["first_vs_repeated"] = first / repeated;
    state.counters["allocs/build"] =
        double(Ostrand::Bench::Allocations() - allocsBefore) / double(state.iterations());
}
BENCHMARK(BM_InstantiateWindowLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A screen of 200 buttons above the page: the game's buttons against plain ones. An idle game
// button is off the per-frame list, so a frame costs what it costs with plain buttons and
// allocates nothing; a tap delivers its click from the next frame's step.
template <class B>
struct BenchButtonsComps
{
    RectTransform* mTransPanel = nullptr;
    std::vector<B*> mBtnCells;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mBtnCells", mBtnCells, 200);
    }
};

template <class B>
class BenchButtonsWindow : public UIWindowOf<BenchButtonsComps<B>>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
};

template <class B>
struct ButtonsPage : Page
{
    BenchButtonsWindow<B>* window = nullptr;
    ButtonsPage()
    {
        stack.OpenWindowAsync<BenchButtonsWindow<B>>();
        engine.Tick(1.0 / 60);
        window = stack.GetWindow<BenchButtonsWindow<B>>();
    }
};

template <class B>
void BM_FrameWith200Buttons(benchmark::State& state)
{
    ButtonsPage<B> page;
    if (page.window == nullptr || page.window->Comps.mBtnCells.size() != 200 || !page.window->Comps.mBtnCells[0])
    {
        state.SkipWithError("the buttons window did not open");
        return;
    }
    page.engine.Tick(1.0 / 60);
    const auto before = Ostrand::Bench::Allocations();
    for (auto _ : state)
        page.engine.Tick(1.0 / 60);
    state.counters["allocs/frame"] = double(Ostrand::Bench::Allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_FrameWith200Buttons<Button>)->Name("BM_FrameWith200Buttons/plain");
BENCHMARK(BM_FrameWith200Buttons<Ostrand::UI::UIButtonSuper>)->Name("BM_FrameWith200Buttons/UIButtonSuper");

// A raycast tap and the frame after it, which delivers the game button's click.
template <class B>
void BM_TapAndFrameAmong200Buttons(benchmark::State& state)
{
    ButtonsPage<B> page;
    if (page.window == nullptr || !page.window->Comps.mBtnCells[57])
    {
        state.SkipWithError("the buttons window did not open");
        return;
    }
    B* button = page.window->Comps.mBtnCells[57];
    TestPointer pointer(page.events);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(pointer.Tap(button->GetGameObject()));
        page.engine.Tick(1.0 / 60);
    }
    if (clicks != int(state.iterations()))
        state.SkipWithError("a tap missed its button");
}
BENCHMARK(BM_TapAndFrameAmong200Buttons<Button>)->Name("BM_TapAndFrameAmong200Buttons/plain");
BENCHMARK(BM_TapAndFrameAmong200Buttons<Ostrand::UI::UIButtonSuper>)
    ->Name("BM_TapAndFrameAmong200Buttons/UIButtonSuper");

}  // namespace

// The layout step of a frame (what the scene loop runs after the frame's work) over a screen of
// lists, a grid, tabs and plain decoration: a few hundred nodes under groups and fitters.
namespace
{

struct LayoutScreen
{
    Scene scene{"LayoutBench"};
    SpritePtr small = std::make_shared<Sprite>(Sprite{"Assets/Res/a.png", "a", {48, 48}});
    SpritePtr large = std::make_shared<Sprite>(Sprite{"Assets/Res/b.png", "b", {64, 64}});
    std::vector<Text*> labels;
    std::vector<Image*> icons;

    static RectTransform& Node(const std::string& name, Transform& parent, Vector2 size = {100, 100})
    {
        RectTransform& r = *GameObject::CreateUI(name, &parent).GetRectTransform();
        r.SetSizeDelta(size);
        return r;
    }

    LayoutScreen()
    {
        Screen::SetResolution(1080, 1920);
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<Canvas>();
        RectTransform& page = Node("Page", canvas.GetTransform());
        page.StretchToParent();

        // A list of rows: each a row of an icon, two labels and a badge, the list fitted to its rows.
        RectTransform& list = Node("List", page, {900, 0});
        list.SetPivot({0.5f, 1});
        auto& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.Spacing = 8;
        column.ChildControlHeight = true;
        column.ChildControlWidth = true;
        column.ChildForceExpandHeight = false;
        list.GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 20; ++i)
        {
            RectTransform& row = Node("Row" + std::to_string(i), list, {900, 80});
            auto& h = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            h.Spacing = 10;
            h.ChildControlWidth = true;
            h.ChildForceExpandWidth = false;
            row.GetGameObject().AddComponent<LayoutElement>().PreferredHeight = 80;
            auto& icon = Node("Icon", row).GetGameObject().AddComponent<Image>();
            icon.SetSprite(small);
            icons.push_back(&icon);
            labels.push_back(&Node("Name", row, {400, 60}).GetGameObject().AddComponent<Text>());
            Node("Count", row, {120, 60}).GetGameObject().AddComponent<Text>();
            Node("Badge", row, {40, 40}).GetGameObject().AddComponent<Image>().SetSprite(small);
        }

        // A grid of cells, each an icon and a label, fitted to its rows.
        RectTransform& grid = Node("Grid", page, {900, 0});
        grid.SetPivot({0.5f, 0});
        auto& g = grid.GetGameObject().AddComponent<GridLayoutGroup>();
        g.CellSize = {160, 200};
        g.Spacing = {12, 12};
        grid.GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 30; ++i)
        {
            RectTransform& cell = Node("Cell" + std::to_string(i), grid);
            Node("Icon", cell, {120, 120}).GetGameObject().AddComponent<Image>().SetSprite(small);
            Node("Label", cell, {160, 40}).GetGameObject().AddComponent<Text>();
        }

        // Tabs along the bottom.
        RectTransform& tabs = Node("Tabs", page, {1080, 120});
        auto& t = tabs.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        t.ChildControlWidth = true;
        t.ChildControlHeight = true;
        for (int i = 0; i < 6; ++i)
            Node("Label", Node("Tab" + std::to_string(i), tabs), {150, 100}).GetGameObject().AddComponent<Text>();

        // Decoration without layout: frames of corners.
        RectTransform& decor = Node("Decor", page);
        decor.StretchToParent();
        for (int i = 0; i < 12; ++i)
        {
            RectTransform& frame = Node("Frame" + std::to_string(i), decor);
            for (int c = 0; c < 4; ++c)
                Node("Corner" + std::to_string(c), frame, {20, 20}).GetGameObject().AddComponent<Image>();
        }
        for (int i = 0; i < 3; ++i)
            Step();
    }

    static void Step()
    {
        Canvas::FitAllToScreen();
        LayoutRebuilder::RebuildAll();
    }
};

// Layout nodes visited per frame.
void CountVisits(benchmark::State& state, size_t before)
{
    state.counters["visits"] = double(LayoutRebuilder::Visits() - before) / double(state.iterations());
}

void BM_LayoutIdleFrame(benchmark::State& state)
{
    LayoutScreen screen;
    const size_t before = LayoutRebuilder::Visits();
    for (auto _ : state)
        LayoutScreen::Step();
    state.counters["nodes"] = double(screen.scene.ObjectCount());
    CountVisits(state, before);
}
BENCHMARK(BM_LayoutIdleFrame);

void BM_LayoutFrameWithOneTextChange(benchmark::State& state)
{
    LayoutScreen screen;
    const size_t before = LayoutRebuilder::Visits();
    int n = 0;
    for (auto _ : state)
    {
        screen.labels[7]->SetText(n++ % 2 ? "Iron x12" : "Iron x13");
        LayoutScreen::Step();
    }
    CountVisits(state, before);
}
BENCHMARK(BM_LayoutFrameWithOneTextChange);

// A sprite of another size changes the row's preferred height, so its list re-lays.
void BM_LayoutFrameWithOneSpriteChange(benchmark::State& state)
{
    LayoutScreen screen;
    const size_t before = LayoutRebuilder::Visits();
    int n = 0;
    for (auto _ : state)
    {
        screen.icons[7]->SetSprite(n++ % 2 ? screen.small : screen.large);
        LayoutScreen::Step();
    }
    CountVisits(state, before);
}
BENCHMARK(BM_LayoutFrameWithOneSpriteChange);

}  // namespace

namespace
{

// The flying-reward overlay over the build's package: the resource bar, the overlay and the main
// screen open, the gold icon template cached and a logged-in record.
struct FloatRig
{
    static constexpr double Frame = 1.0 / 60;
    static constexpr int Icons = 100;

    Ostrand::Bench::GameFixture fixture{"ui-float", Ostrand::Bench::DefaultSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "ui-float";
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;
    Ostrand::UI::UIFloat* overlay = nullptr;

    FloatRig()
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        auto& assets = *Ostrand::Game::AssetMgr::Instance();
        assets.PreCacheAsset<TemplateAsset>(Ostrand::Game::AssetMgr::FloatGoldPath);
        stack->OpenWindowAsync<Ostrand::UI::UIResBar>();
        stack->OpenWindowAsync<Ostrand::UI::UIFloat>();
        stack->OpenWindowAsync<Ostrand::UI::UIMain>();
        for (int i = 0; i < 120 && (!assets.IsCached(Ostrand::Game::AssetMgr::FloatGoldPath) || overlay == nullptr); ++i)
        {
            Step();
            overlay = stack->GetWindow<Ostrand::UI::UIFloat>();
        }
        if (overlay == nullptr || !assets.IsCached(Ostrand::Game::AssetMgr::FloatGoldPath))
        {
            std::fprintf(stderr, "the overlay or its gold icon did not load\n");
            std::exit(1);
        }
        // Gold enough for every landing: the displayed counter never catches up with it.
        data->HandlePropsDelta(1, Ostrand::Platform::BigInteger(1000000000000LL), false,
                               Ostrand::Game::PropsDeltaType::None);
    }
    ~FloatRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
    // One event of 100 gold icons, stepped until the last one landed; the frames it took.
    int FlyAll()
    {
        Ostrand::Game::FloatItemEvent::SendEventMessage(::Cfg::PropsType::Gold, 0, Vector2{540, 900}, Icons,
                                                        Ostrand::Platform::BigInteger(Icons), true);
        int frames = 0;
        while (overlay->FlyingCount() > 0 && frames < 600)
        {
            Step();
            ++frames;
        }
        return frames;
    }
};

void BM_FloatItemEvent100GoldIcons(benchmark::State& state)
{
    FloatRig rig;
    rig.FlyAll();  // warm: the pool and the flights exist
    const auto shownBefore = rig.data->UIGoldNum;
    const std::int64_t before = Ostrand::Bench::Allocations();
    int frames = 0;
    for (auto _ : state)
        frames = rig.FlyAll();
    std::int64_t allocations = Ostrand::Bench::Allocations() - before;
    // Less what as many frames cost without icons (the record's timers and the stack's frame).
    const std::int64_t idle = Ostrand::Bench::Allocations();
    for (int i = 0; i < frames * int(state.iterations()); ++i)
        rig.Step();
    allocations -= Ostrand::Bench::Allocations() - idle;
    if (rig.data->UIGoldNum != shownBefore + Ostrand::Platform::BigInteger(FloatRig::Icons * state.iterations()))
        state.SkipWithError("the icons did not all land on the bar");
    state.counters["frames"] = frames;
    state.counters["allocs_per_icon"] = double(allocations) / double(state.iterations() * FloatRig::Icons);
}
BENCHMARK(BM_FloatItemEvent100GoldIcons)->Unit(benchmark::kMicrosecond);

// The same rig with 100 bare anchored-position tweens of the same length instead of the event.
void BM_Bare100Tweens(benchmark::State& state)
{
    FloatRig rig;
    std::vector<RectTransform*> icons;
    for (int i = 0; i < FloatRig::Icons; ++i)
    {
        GameObject& icon = GameObject::CreateUI("Icon", rig.overlay->Comps.mTransTop);
        icons.push_back(icon.GetRectTransform());
    }
    int frames = 0;
    for (auto _ : state)
    {
        for (RectTransform* icon : icons)
        {
            icon->SetAnchoredPosition({0, 0});
            Tweens::AnchorMove(*icon, {-400, 900}, 1.2)->SetEase(Ease::InSine);
        }
        frames = 0;
        while (TweenEngine::Current().IsTweening(icons.back()) && frames < 600)
        {
            rig.Step();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_Bare100Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace
{

// The main screen over a fixture record (eight skill sites, power saving on so the idle check
// counts every frame) with the tab bar above it, or the same stack without the screen.
struct MainRig
{
    static constexpr double Frame = 1.0 / 60;
    // The ad configurations of the three battle buffs and the speed-up in the default data.
    static constexpr int RunningAdIds[] = {4, 5, 6, 9};

    Ostrand::Bench::GameFixture fixture{"ui-main", Ostrand::Bench::DefaultSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "ui-main";
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;
    Ostrand::UI::UIMain* main = nullptr;

    explicit MainRig(bool withMain)
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(1700000000);
        data->Login(1001, "");
        data->Data()->SkillData->UnlockedSkillSiteCount = 8;
        data->Data()->SettingData->Power = 1;
        // Past the stage that opens the speed-up and the ad buffs, all four running for hours.
        data->Data()->MaxMainStageId = data->Data()->MainStageId = 10;
        if (!data->Data()->AdData)
        {
            data->Data()->AdData.emplace();
        }
        if (!data->Data()->AdData->SeeTimes)
        {
            data->Data()->AdData->SeeTimes.emplace();
        }
        for (int adId : RunningAdIds)
        {
            (*data->Data()->AdData->SeeTimes)[adId] = 1 << 20;
        }
        // The idle count runs all along without reaching the power-saving screen.
        const_cast<::Cfg::Global::CfgCommon&>(::Cfg::Global::TbCommon::Instance()->Data()).PowerIdleTime = 1 << 30;
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        stack->OpenWindowAsync<Ostrand::UI::UIResBar>();
        stack->OpenWindowAsync<Ostrand::UI::UIMainTab>();
        if (withMain)
        {
            stack->OpenWindowAsync<Ostrand::UI::UIMain>();
        }
        for (int i = 0; i < 120 && (withMain ? main == nullptr : !stack->HasWindow<Ostrand::UI::UIMainTab>()); ++i)
        {
            Step();
            main = stack->GetWindow<Ostrand::UI::UIMain>();
        }
        // Warm: the first frames load sprites and size the screen's nodes.
        for (int i = 0; i < 120; ++i)
        {
            Step();
        }
    }
    ~MainRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }
};

void MainStackFrame(benchmark::State& state, bool withMain)
{
    MainRig rig(withMain);
    if (withMain && rig.main == nullptr)
    {
        state.SkipWithError("the main screen did not open");
        return;
    }
    const float idleBefore = withMain ? rig.main->_idlePowerTime : 0;
    const auto before = Ostrand::Bench::Allocations();
    for (auto _ : state)
        rig.Step();
    state.counters["allocs/frame"] = double(Ostrand::Bench::Allocations() - before) / double(state.iterations());
    if (withMain && !(rig.main->_idlePowerTime > idleBefore))
        state.SkipWithError("the idle check did not count");
    if (withMain && !rig.main->Comps.mTglAdBufferGoldIcon->IsOn())
        state.SkipWithError("the buff countdowns do not run");
    state.counters["nodes"] = double(rig.scene.ObjectCount());
}

void BM_MainStackFrameBare(benchmark::State& state)
{
    MainStackFrame(state, false);
}
BENCHMARK(BM_MainStackFrameBare)->Unit(benchmark::kMicrosecond);

void BM_MainStackFrameWithMainScreen(benchmark::State& state)
{
    MainStackFrame(state, true);
}
BENCHMARK(BM_MainStackFrameWithMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
