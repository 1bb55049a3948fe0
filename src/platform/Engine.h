#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/OperationSystem.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/SingletonRegistry.h"
#include "platform/Time.h"
#include "platform/Timer.h"

namespace Ostrand::Platform
{

// The phases of one tick, in order. Each phase runs its own work, then the hooks added for it.
enum class FramePhase
{
    Singletons,  // per-frame hooks of the service singletons, in their order
    Routines,    // coroutines and routines that are due
    Operations,  // asynchronous operations stepped and finished
    Timers,      // delayed calls; then the hooks of tweens, skeleton clocks, audio fades
    Posted,      // work posted to the main thread; then hooks such as window notices, the layout pass
    EndOfFrame,  // end-of-frame waits; then hooks of deferred work such as destroying scene objects
};

using FrameHookId = std::uint64_t;

// The one engine object: it owns the frame clock and the runtime services, and runs everything on
// the thread that made it, one tick at a time. Time and identity come from the injected clock.
class Engine
{
public:
    // Seeds the process-wide Random with `randomSeed`, so a run is repeatable from its seed.
    explicit Engine(IClock& clock, std::uint64_t randomSeed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys the singletons (destroy hooks in reverse), stops routines and drops what is pending.
    ~Engine();

    // The engine that exists now, or none. There is at most one at a time.
    static Engine* Current();

    // One frame of `deltaTime` seconds (unscaled; negative or non-finite counts as 0).
    void Tick(double deltaTime);
    // The same, for a loop that has just read the engine's clock itself: the frame's real time is
    // that reading (`clockRealtime`, as Clock().Realtime() gave it), so the frame needs no read of its own.
    void Tick(double deltaTime, double clockRealtime);
    // Headless: `frames` ticks of `deltaTime` each, as fast as they run.
    void RunFrames(int frames, double deltaTime);
    // Paced: `frames` ticks at `framesPerSecond`, each delta measured on the clock; `sleep` waits
    // the given seconds (the real thread sleep in the game, a clock advance in tests).
    void RunPaced(int frames, double framesPerSecond, const std::function<void(double seconds)>& sleep);

    // Thread-safe. Runs `work` on the main thread in the Posted phase of the next tick that reaches it.
    void PostToMainThread(std::function<void()> work);
    bool IsMainThread() const { return std::this_thread::get_id() == m_MainThread; }

    // Hooks of one phase run in the order added, after that phase's own work. A hook added while a
    // phase runs first runs from that phase's next pass; a removed hook does not run again.
    FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(FrameHookId id);

    IClock& Clock() const { return m_Clock; }
    FrameTime& GetTime() { return m_Time; }
    const FrameTime& GetTime() const { return m_Time; }
    SingletonRegistry& Singletons() { return m_Singletons; }
    RoutineHost& Routines() { return m_Routines; }
    OperationSystem& Operations() { return m_Operations; }
    DelayedCalls& Delayed() { return m_Delayed; }
    Scheduler& GetScheduler() { return m_Scheduler; }
    EventBus& Events() { return m_Events; }
    // Distinguishes engines made one after another at the same address.
    std::uint64_t Serial() const { return m_Serial; }
    bool IsTicking() const { return m_Ticking; }

private:
    void RunHooks(FramePhase phase);
    void DrainPosted();

    IClock& m_Clock;
    std::uint64_t m_Serial;
    std::thread::id m_MainThread;
    FrameTime m_Time;
    EventBus m_Events;
    Scheduler m_Scheduler{m_Time};
    RoutineHost m_Routines{m_Scheduler};
    OperationSystem m_Operations;
    DelayedCalls m_Delayed{m_Time};
    SingletonRegistry m_Singletons;

    // One list a phase, in id order (ids only grow, so adding appends). The function lives on the
    // heap so that a hook adding hooks while it runs does not move it; a hook removed during a pass
    // (itself, say) is only marked, and the lists are compacted once the pass is over.
    struct Hook
    {
        FrameHookId id = 0;
        bool removed = false;
        std::unique_ptr<std::function<void()>> run;
    };
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;
    std::array<std::vector<Hook>, PhaseCount> m_Hooks;
    FrameHookId m_NextHookId = 1;
    bool m_RunningHooks = false;
    bool m_HooksRemoved = false;  // marked during a pass, to compact after it

    std::mutex m_PostedMutex;
    std::vector<std::function<void()>> m_Posted;
    // Set under the mutex with each post and cleared with the batch's swap, so a frame with nothing
    // posted takes no lock.
    std::atomic<bool> m_AnyPosted = false;
    std::vector<std::function<void()>> m_PostedSpare;  // touched by the main thread only
    bool m_Ticking = false;
};

}  // namespace Ostrand::Platform
