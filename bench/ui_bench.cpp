// Frame cost of the scene and UI layers with a main page's worth of windows open.
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneLoop.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestPointer.h"
#include "platform/ui/WidgetBindTraits.h"
#include "platform/ui/WindowStack.h"

#include <benchmark/benchmark.h>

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

}  // namespace
