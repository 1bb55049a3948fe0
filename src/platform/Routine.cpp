/*
 * Owns started routines in a map by id until they finish or are stopped. A routine stopped while
 * the scheduler is resuming a coroutine moves to a waiting list, which the after-resume hook and
 * Collect empty; otherwise it is destroyed on the spot. Finished routines stay in the map until
 * Collect takes them out and logs their exception, if any.
 */
#include "platform/Routine.h"

#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{

RoutineHost::RoutineHost(Scheduler& scheduler) : m_Scheduler(scheduler)
{
    scheduler.SetAfterResume([this] { DestroyStopped(); });
}

RoutineHost::~RoutineHost()
{
    // The hook captures this host, so it goes before the members do.
    m_Scheduler.SetAfterResume({});
    StopAll();
    DestroyStopped();
}

void RoutineHost::DestroyStopped()
{
    // Destroying a frame may stop further routines; keep going until none is left.
    while (!m_Stopped.empty())
    {
        // Moved to a local so that stops made by the destructors append to m_Stopped, not to the
        // vector being destroyed.
        std::vector<Routine> doomed = std::move(m_Stopped);
        m_Stopped.clear();
    }
}

void RoutineHost::Finish(Routine& routine)
{
    if (!routine.IsFaulted())
    {
        return;
    }
    RunLogged("Routine", [&] { routine.Result(); });
}

RoutineHandle RoutineHost::Start(Routine routine)
{
    if (!routine.IsValid())
    {
        return {};
    }
    if (routine.IsDone())
    {
        // Ended before its first wait: its fault is logged now, and the empty handle reads as not
        // running.
        Finish(routine);
        return {};
    }
    std::uint64_t id = m_NextId++;
    m_Routines.emplace(id, std::move(routine));
    return RoutineHandle(id);
}

void RoutineHost::Stop(RoutineHandle handle)
{
    auto it = m_Routines.find(handle.Id());
    if (it == m_Routines.end())
    {
        return;
    }
    // Taken out of the map before it is destroyed, so a destructor in its frame that calls back
    // into the host finds the entry gone.
    Routine routine = std::move(it->second);
    m_Routines.erase(it);
    if (m_Scheduler.IsResuming())
    {
        // Some coroutine is executing and it may be this one: destroy it once it has suspended.
        m_Stopped.push_back(std::move(routine));
    }
}

void RoutineHost::StopAll()
{
    while (!m_Routines.empty())
    {
        // Looked up afresh each round, since destroying one routine may stop others.
        Stop(RoutineHandle(m_Routines.begin()->first));
    }
}

bool RoutineHost::IsRunning(RoutineHandle handle) const
{
    auto it = m_Routines.find(handle.Id());
    return it != m_Routines.end() && !it->second.IsDone();
}

void RoutineHost::Collect()
{
    DestroyStopped();
    for (auto it = m_Routines.begin(); it != m_Routines.end();)
    {
        if (it->second.IsDone())
        {
            Routine done = std::move(it->second);
            it = m_Routines.erase(it);
            Finish(done);
        }
        else
        {
            ++it;
        }
    }
}

}  // namespace Ostrand::Platform
