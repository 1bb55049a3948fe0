#include "platform/Engine.h"

#include <atomic>
#include <cassert>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::Platform
{

namespace
{
Engine* current = nullptr;
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

Engine::Engine(IClock& clock, std::uint64_t randomSeed)
    : clock(clock), serial(nextSerial++), mainThread(std::this_thread::get_id())
{
    Random::Global().Seed(randomSeed);
    assert(current == nullptr && "only one engine at a time");
    current = this;
    time.Start(clock.Realtime());
}

Engine::~Engine()
{
    // Singletons first: their destroy hooks may still use every other service.
    singletons.DestroyAll();
    routines.StopAll();
    routines.Collect();
    scheduler.DestroyAdopted();
    operations.ClearAll();
    delayed.CancelAll();
    scheduler.Clear();
    hooks.clear();
    events.Clear();
    if (current == this)
    {
        current = nullptr;
    }
}

Engine* Engine::Current()
{
    return current;
}

void Engine::Tick(double deltaTime)
{
    if (ticking)
    {
        Log::Error("Engine::Tick called from inside a tick; ignored");
        return;
    }
    ticking = true;
    time.Advance(deltaTime, clock.Realtime());

    singletons.Update();
    RunHooks(FramePhase::Singletons);

    scheduler.RunRoutinePhase();
    routines.Collect();
    RunHooks(FramePhase::Routines);

    operations.Update();
    RunHooks(FramePhase::Operations);

    delayed.Update();
    RunHooks(FramePhase::Timers);

    DrainPosted();
    RunHooks(FramePhase::Posted);

    scheduler.RunEndOfFramePhase();
    routines.Collect();
    RunHooks(FramePhase::EndOfFrame);
    ticking = false;
}

void Engine::RunFrames(int frames, double deltaTime)
{
    for (int i = 0; i < frames; ++i)
    {
        Tick(deltaTime);
    }
}

void Engine::RunPaced(int frames, double framesPerSecond, const std::function<void(double)>& sleep)
{
    double period = framesPerSecond > 0.0 && std::isfinite(framesPerSecond) ? 1.0 / framesPerSecond : 0.0;
    double previous = clock.Realtime();
    double nextFrame = previous;
    for (int i = 0; i < frames; ++i)
    {
        nextFrame += period;
        double now = clock.Realtime();
        if (now < nextFrame && sleep)
        {
            sleep(nextFrame - now);
            now = clock.Realtime();
        }
        if (now > nextFrame + period)
        {
            nextFrame = now;  // fell behind: do not try to catch up with a burst of frames
        }
        Tick(now - previous);
        previous = now;
    }
}

void Engine::PostToMainThread(std::function<void()> work)
{
    if (!work)
    {
        return;
    }
    std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void Engine::DrainPosted()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex);
        batch.swap(posted);
    }
    for (auto& work : batch)
    {
        RunLogged("Posted work", work);
    }
}

FrameHookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    if (!hook)
    {
        return 0;
    }
    FrameHookId id = nextHookId++;
    hooks.emplace(id, Hook{phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveFrameHook(FrameHookId id)
{
    hooks.erase(id);
}

void Engine::RunHooks(FramePhase phase)
{
    const FrameHookId end = nextHookId;
    for (auto it = hooks.begin(); it != hooks.end() && it->first < end;)
    {
        if (it->second.phase != phase)
        {
            ++it;
            continue;
        }
        FrameHookId id = it->first;
        // Shared, so a hook may remove itself while it runs.
        std::shared_ptr<std::function<void()>> run = it->second.run;
        RunLogged("Frame hook", *run);
        it = hooks.upper_bound(id);
    }
}

}  // namespace Ostrand::Platform
