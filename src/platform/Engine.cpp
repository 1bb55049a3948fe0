/*
 * Drives one frame as a fixed sequence of phases, each doing a service's own work and then running
 * the hooks registered for it. Other threads enter only through the mutex-guarded posted queue,
 * which a tick empties once; the hook lists have no lock and belong to the main thread. The frame
 * loops decide only when a tick runs and with which delta.
 */
#include "platform/Engine.h"

#include <algorithm>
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
    : m_Clock(clock), m_Serial(nextSerial++), m_MainThread(std::this_thread::get_id())
{
    Random::Global().Seed(randomSeed);
    assert(current == nullptr && "only one engine at a time");
    current = this;
    m_Time.Start(clock.Realtime());
}

Engine::~Engine()
{
    // Singletons first: their destroy hooks may still use every other service.
    m_Singletons.DestroyAll();
    // Routines stop while the scheduler, operations and timers they may be waiting on still exist.
    m_Routines.StopAll();
    m_Routines.Collect();
    m_Scheduler.DestroyAdopted();
    m_Operations.ClearAll();
    m_Delayed.CancelAll();
    m_Scheduler.Clear();
    for (auto& hooks : m_Hooks)
    {
        hooks.clear();
    }
    m_Events.Clear();
    // Cleared last, so teardown code that asks for the current engine or event bus still gets this
    // one.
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
    Tick(deltaTime, m_Clock.Realtime());
}

void Engine::Tick(double deltaTime, double clockRealtime)
{
    // A nested tick would reset m_RunningHooks and compact the hook lists while the outer pass is
    // still walking them.
    if (m_Ticking)
    {
        Log::Error("Engine::Tick called from inside a tick; ignored");
        return;
    }
    m_Ticking = true;
    m_Time.Advance(deltaTime, clockRealtime);

    m_Singletons.Update();
    RunHooks(FramePhase::Singletons);

    m_Scheduler.RunRoutinePhase();
    m_Routines.Collect();
    RunHooks(FramePhase::Routines);

    m_Operations.Update();
    RunHooks(FramePhase::Operations);

    m_Delayed.Update();
    RunHooks(FramePhase::Timers);

    // Work posted by the phases above still runs in this tick; work posted from the batch itself
    // or later waits for the next.
    DrainPosted();
    RunHooks(FramePhase::Posted);

    m_Scheduler.RunEndOfFramePhase();
    m_Routines.Collect();
    RunHooks(FramePhase::EndOfFrame);
    m_Ticking = false;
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
    // A zero, negative or non-finite rate gives period 0: no sleeping, but deltas are still
    // measured.
    double period = framesPerSecond > 0.0 && std::isfinite(framesPerSecond) ? 1.0 / framesPerSecond : 0.0;
    double previous = m_Clock.Realtime();
    double nextFrame = previous;
    for (int i = 0; i < frames; ++i)
    {
        nextFrame += period;
        double now = m_Clock.Realtime();
        if (now < nextFrame && sleep)
        {
            sleep(nextFrame - now);
            now = m_Clock.Realtime();
        }
        // At 50 frames a second the period is 0.02. Waking at 0.025 for deadline 0.02 keeps the
        // schedule, so the next deadline is 0.04; waking at 0.05 passes 0.04 and restarts it,
        // making the next 0.07.
        if (now > nextFrame + period)
        {
            nextFrame = now;  // fell behind: do not try to catch up with a burst of frames
        }
        Tick(now - previous, now);
        previous = now;
    }
}

void Engine::PostToMainThread(std::function<void()> work)
{
    if (!work)
    {
        return;
    }
    std::lock_guard lock(m_PostedMutex);
    m_Posted.push_back(std::move(work));
    m_AnyPosted.store(true, std::memory_order_release);
}

void Engine::DrainPosted()
{
    // A post that races with this check is taken at the next frame, as one just after the swap is.
    if (!m_AnyPosted.load(std::memory_order_acquire))
    {
        return;
    }
    // The batch's storage goes back to the queue's spare, so a quiet frame allocates nothing.
    std::vector<std::function<void()>> batch = std::exchange(m_PostedSpare, {});
    {
        // Held for the swap only: work runs unlocked, so it can post again without deadlocking.
        std::lock_guard lock(m_PostedMutex);
        batch.swap(m_Posted);
        m_AnyPosted.store(false, std::memory_order_relaxed);
    }
    for (auto& work : batch)
    {
        RunLogged("Posted work", work);
    }
    batch.clear();
    if (batch.capacity() > m_PostedSpare.capacity())
    {
        m_PostedSpare = std::move(batch);
    }
}

FrameHookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    if (!hook)
    {
        // Ids start at 1, so 0 never names a hook and removing it does nothing.
        return 0;
    }
    FrameHookId id = m_NextHookId++;
    m_Hooks[static_cast<std::size_t>(phase)].push_back(
        Hook{id, false, std::make_unique<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveFrameHook(FrameHookId id)
{
    for (auto& hooks : m_Hooks)
    {
        // An id does not tell its phase, so each list is searched; appending growing ids keeps
        // them sorted for this.
        auto it = std::lower_bound(hooks.begin(), hooks.end(), id,
                                   [](const Hook& hook, FrameHookId value) { return hook.id < value; });
        if (it == hooks.end() || it->id != id)
        {
            continue;
        }
        // The flag covers all phases, so removing another phase's hook during a pass is deferred
        // too.
        if (m_RunningHooks)
        {
            it->removed = true;
            m_HooksRemoved = true;
        }
        else
        {
            hooks.erase(it);
        }
        return;
    }
}

void Engine::RunHooks(FramePhase phase)
{
    std::vector<Hook>& hooks = m_Hooks[static_cast<std::size_t>(phase)];
    // With m_NextHookId at 5, hooks up to 4 run; one added meanwhile gets 5 and ends the loop.
    const FrameHookId end = m_NextHookId;
    m_RunningHooks = true;
    // By index: a hook may add hooks, which can move the list (not the functions).
    for (std::size_t i = 0; i < hooks.size() && hooks[i].id < end; ++i)
    {
        if (!hooks[i].removed)
        {
            std::function<void()>& run = *hooks[i].run;
            RunLogged("Frame hook", run);
        }
    }
    m_RunningHooks = false;
    if (m_HooksRemoved)
    {
        m_HooksRemoved = false;
        for (auto& list : m_Hooks)
        {
            std::erase_if(list, [](const Hook& hook) { return hook.removed; });
        }
    }
}

}  // namespace Ostrand::Platform
