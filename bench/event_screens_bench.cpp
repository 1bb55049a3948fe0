// The event screens' costs: opening the mail window over 1000 mails against building its sorted list
// alone (the window's own share of an opening), and a frame with 30 countdown labels running against
// an empty frame, each label written only when its shown integer changes.
#include "AllocationCounter.h"
#include "GameFixture.h"
#include "WindowStage.h"
#include "core/assets/AssetMgr.h"
#include "core/record/MailData.h"
#include "core/util/TimeHelper.h"
#include "game/DataMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowStack.h"
#include "liveops/DataMgrMail.h"
#include "ui/events/TaskCellComps.h"
#include "ui/events/UIMail.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace Ostrand::Platform;
using Ostrand::UI::UIMail;

namespace
{

constexpr std::int64_t Now = 1700000000;
constexpr int MailCount = 1000;
constexpr int Countdowns = 30;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The game over the build's package with the window stack, as the game runs it.
struct ScreenRig
{
    static constexpr double Frame = 1.0 / 60;

    Ostrand::Bench::GameFixture fixture{"event_screens", Ostrand::Bench::DefaultSources()};
    Scene scene{"Bench"};
    EventSystem events;
    SceneLoop loop{fixture.Engine(), scene, &events};
    HttpClient http{fixture.Engine().Operations()};
    std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "event_screens";
    std::unique_ptr<AssetPackageSystem> system;
    std::unique_ptr<WindowStack> stack;
    Ostrand::Game::DataMgr* data = nullptr;

    ScreenRig()
    {
        Screen::SetResolution(1080, 1920);
        data = fixture.CreateKillServices(Now);
        data->Login(1001, "");
        Ostrand::Bench::MountWindowStack(fixture, http, dir, system, stack);
        Step();
    }
    ~ScreenRig()
    {
        Ostrand::Bench::UnmountWindowStack(fixture, dir, system, stack);
    }
    void Step()
    {
        fixture.Clock().Advance(Frame);
        fixture.Engine().Tick(Frame);
    }

    // 1000 device mails inside their windows, plain and ad, with and without a text, two rewards.
    void FillMails()
    {
        const int now = int(Ostrand::Game::TimeHelper::GetTimeStamp());
        auto& lists = data->Data()->MailDatas.emplace();
        lists.Mails.emplace();
        auto& mails = lists.ClientMail.emplace();
        for (int i = 0; i < MailCount; ++i)
        {
            Ostrand::Game::CMailData mail;
            mail.Id = "mail-" + std::to_string(i);
            mail.Time = now - (i * 7919) % 86400;  // scattered: the sort has work to do
            mail.StartTime = now - 86400;
            mail.EndTime = now + 7 * 86400;
            mail.Title = "A mail of the bench " + std::to_string(i);
            if (i % 2 == 0)
                mail.Content = "The text of a mail that is read in its detail window.";
            mail.Rewards.emplace();
            mail.Rewards->push_back({2, BigInteger(100 + i)});
            mail.Rewards->push_back({1, BigInteger(5000)});
            mail.RecType = i % 10 == 0 ? 1 : 0;
            mails.push_back(std::move(mail));
        }
    }

    UIMail* OpenMail()
    {
        stack->OpenWindowAsync<UIMail>();
        UIMail* window = nullptr;
        for (int i = 0; i < 120; ++i)
        {
            Step();
            window = stack->GetWindow<UIMail>();
            if (window != nullptr && !window->IsBusy() && window->Mails().size() == size_t(MailCount))
                return window;
        }
        std::fprintf(stderr, "the mail window did not open over its mails\n");
        std::exit(1);
    }
    void CloseMail()
    {
        stack->CloseWindow<UIMail>();
        Step();
    }
};

// An opening of the mail window (from the press to its cells filled, the frames it takes) over 1000
// mails against building the sorted list of the same mails alone. The window is kept cached between
// openings, as the game keeps it.
void BM_OpenMailAgainstShowList(benchmark::State& state)
{
    ScreenRig rig;
    rig.FillMails();
    rig.OpenMail();  // the layout and the cell template load once
    rig.CloseMail();
    Ostrand::Game::DataMgrMail* mails = rig.data;
    double open = 0;
    double list = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        UIMail* window = rig.OpenMail();
        open += Seconds(std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(window);
        rig.CloseMail();
        start = std::chrono::steady_clock::now();
        auto& shown = mails->GenShowMailData();
        list += Seconds(std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(shown.data());
        ++rounds;
    }
    state.counters["ratio"] = list > 0 ? open / list : 0;
    state.counters["open_us"] = rounds > 0 ? open / rounds * 1e6 : 0;
    state.counters["list_us"] = rounds > 0 ? list / rounds * 1e6 : 0;
}
BENCHMARK(BM_OpenMailAgainstShowList)->Unit(benchmark::kMicrosecond);

// Frames with 30 countdowns to the daily reset running (a value tween each, as the task windows run
// theirs) against empty frames; the labels' text writes counted, one a second each at most.
void BM_CountdownFramesAgainstEmpty(benchmark::State& state)
{
    ScreenRig rig;
    GameObject& root = GameObject::CreateUI("Countdowns");
    std::array<Ostrand::UI::TaskCells::CountdownLabel, Countdowns> labels;
    for (auto& label : labels)
        label.Label = &GameObject::CreateUI("Time", &root.GetTransform()).AddComponent<Text>();
    for (int i = 0; i < 120; ++i)
        rig.Step();  // warm: nothing left from the opening frames
    double empty = 0;
    double counting = 0;
    std::int64_t frames = 0;
    std::int64_t writes = 0;
    std::int64_t allocations = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i)
            rig.Step();
        empty += Seconds(std::chrono::steady_clock::now() - start);

        std::array<int, Countdowns> last{};
        for (int i = 0; i < Countdowns; ++i)
        {
            auto* label = &labels[size_t(i)];
            const int seconds = 86400 - i * 97;
            label->Last = -1;
            label->Set(seconds);
            last[size_t(i)] = label->Last;
            auto tween = TweenEngine::Current().Value(seconds, 0, double(seconds),
                                                      [label](int value) { label->Set(value); });
            tween->SetEase(Ease::Linear);
            tween->SetId(TweenId(label));
        }
        rig.Step();  // the tweens' first step
        const std::int64_t allocated = Ostrand::Bench::Allocations();
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i)
        {
            rig.Step();
            for (int l = 0; l < Countdowns; ++l)
            {
                if (labels[size_t(l)].Last != last[size_t(l)])
                {
                    ++writes;
                    last[size_t(l)] = labels[size_t(l)].Last;
                }
            }
        }
        counting += Seconds(std::chrono::steady_clock::now() - start);
        allocations += Ostrand::Bench::Allocations() - allocated;
        frames += 60;
        for (auto& label : labels)
            TweenEngine::Current().Kill(TweenId(&label));
        rig.Step();
    }
    state.counters["ratio"] = empty > 0 ? counting / empty : 0;
    state.counters["frame_us"] = frames > 0 ? counting / double(frames) * 1e6 : 0;
    state.counters["empty_frame_us"] = frames > 0 ? empty / double(frames) * 1e6 : 0;
    state.counters["writes_per_frame"] = frames > 0 ? double(writes) / double(frames) : 0;
    state.counters["allocs_per_frame"] = frames > 0 ? double(allocations) / double(frames) : 0;
    // 60 frames are a second: each label's integer moves once, so one write each (two at a boundary).
    if (writes > std::int64_t(2) * Countdowns * (frames / 60))
        state.SkipWithError("a countdown label was written while its integer stood still");
}
BENCHMARK(BM_CountdownFramesAgainstEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
