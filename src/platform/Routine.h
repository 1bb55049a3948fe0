#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Task.h"

namespace Ostrand::Platform
{

// A frame-stepped routine is a Task<void> that waits with NextFrame(), Delay()/DelayScaled(),
// WaitUntil(), EndOfFrame() or by awaiting an operation or another task.
using Routine = Task<void>;

class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_Id(id) {}
    std::uint64_t Id() const { return m_Id; }
    bool IsValid() const { return m_Id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    std::uint64_t m_Id = 0;
};

// Keeps routines alive independent of whoever started them (a window may close while its routine
// runs on). A routine that ends with an exception is logged and dropped.
class RoutineHost
{
public:
    explicit RoutineHost(Scheduler& scheduler);
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    // The routine has already run up to its first wait (tasks start at once).
    RoutineHandle Start(Routine routine);
    // Ends a routine at its current wait. Safe from inside the routine itself or one it awaits:
    // then the frame is destroyed as soon as the running code reaches its next wait, before
    // any other callback runs.
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return m_Routines.size(); }

    // Drops finished routines and destroys stopped ones; the engine calls it after the routine phase.
    void Collect();

private:
    void Finish(Routine& routine);
    void DestroyStopped();

    Scheduler& m_Scheduler;
    std::map<std::uint64_t, Routine> m_Routines;
    std::vector<Routine> m_Stopped;
    std::uint64_t m_NextId = 1;
};

}  // namespace Ostrand::Platform
