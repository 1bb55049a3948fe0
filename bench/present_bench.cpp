// Per-frame cost of the presentation clocks at the loads the screens and the battle reach: about
// 100 flying icons with 3 tweens each, 30 countdowns over ten minutes, a wave of skeletons.
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/AnimationTracks.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

constexpr double Frame = 1.0 / 60;

// One frame of `icons` flights, each a sequence-free trio: move, spin and scale, kept looping.
void TweenFrame(benchmark::State& state)
{
    Scene scene;
    TweenEngine engine;
    const int icons = static_cast<int>(state.range(0));
    for (int i = 0; i < icons; ++i)
    {
        Transform& t = GameObject::Create("icon" + std::to_string(i)).GetTransform();
        Tweens::Move(t, {5, 5, 0}, 0.8)->SetEase(Ease::InSine).SetLoops(Tween::Endless);
        Tweens::LocalRotate(t, 360, 0.8, RotateMode::Add)->SetLoops(Tween::Endless);
        Tweens::Scale(t, 1.2f, 0.05)->SetEase(Ease::OutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
    }
    for (auto _ : state)
    {
        engine.Update(Frame, Frame);
    }
    state.SetItemsProcessed(state.iterations() * icons * 3);
}
BENCHMARK(TweenFrame)->Arg(100);

// Ten minutes of 30 whole-second countdowns whose labels change only when their number does.
void CountdownsTenMinutes(benchmark::State& state)
{
    for (auto _ : state)
    {
        TweenEngine engine;
        std::vector<int> shown(30, -1);
        int writes = 0;
        for (int i = 0; i < 30; ++i)
        {
            engine.Value(600 + i, 0, 600.0 + i,
                         [&shown, &writes, i](int v)
                         {
                             if (shown[i] != v)
                             {
                                 shown[i] = v;
                                 ++writes;
                             }
                         });
        }
        for (int frame = 0; frame < 600 * 60; ++frame)
        {
            engine.Update(Frame, Frame);
        }
        benchmark::DoNotOptimize(writes);
    }
}
BENCHMARK(CountdownsTenMinutes)->Unit(benchmark::kMillisecond);

// A battle's skeletons: base, attack and hit tracks, with overlays queued and finished.
void SkeletonTracks(benchmark::State& state)
{
    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"idle", 1.0f}, {"run", 0.6f}, {"skill", 0.4f}, {"hit", 0.2f}};
    std::vector<AnimationTracks> units(static_cast<std::size_t>(state.range(0)));
    for (auto& unit : units)
    {
        unit.SetData(data);
        unit.SetAnimation(0, "run", true);
    }
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (auto& unit : units)
        {
            if (frame % 30 == 0)
            {
                unit.SetAnimation(1, "skill", false);
                unit.AddEmptyAnimation(1, 0.15f, 0.4f);
                unit.SetAnimation(2, "hit", false);
                unit.AddEmptyAnimation(2, 0, 0.2f);
            }
            unit.Update(Frame);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SkeletonTracks)->Arg(40);

}  // namespace
