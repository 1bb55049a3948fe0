#include "platform/Routine.h"

#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{

RoutineHost::RoutineHost(Scheduler& scheduler) : scheduler(scheduler)
{
    scheduler.SetAfterResume([this] { DestroyStopped(); });
}

RoutineHost::~RoutineHost()
{
    scheduler.SetAfterResume({});
    StopAll();
    DestroyStopped();
}

void RoutineHost::DestroyStopped()
{
    // Destroying a frame may stop further routines; keep going until none is left.
    while (!stopped.empty())
    {
        std::vector<Routine> doomed = std::move(stopped);
        stopped.clear();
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
        Finish(routine);
        return {};
    }
    std::uint64_t id = nextId++;
    routines.emplace(id, std::move(routine));
    return RoutineHandle(id);
}

void RoutineHost::Stop(RoutineHandle handle)
{
    auto it = routines.find(handle.Id());
    if (it == routines.end())
    {
        return;
    }
    Routine routine = std::move(it->second);
    routines.erase(it);
    if (scheduler.IsResuming())
    {
        // Some coroutine is executing and it may be this one: destroy it once it has suspended.
        stopped.push_back(std::move(routine));
    }
}

void RoutineHost::StopAll()
{
    while (!routines.empty())
    {
        Stop(RoutineHandle(routines.begin()->first));
    }
}

bool RoutineHost::IsRunning(RoutineHandle handle) const
{
    auto it = routines.find(handle.Id());
    return it != routines.end() && !it->second.IsDone();
}

void RoutineHost::Collect()
{
    DestroyStopped();
    for (auto it = routines.begin(); it != routines.end();)
    {
        if (it->second.IsDone())
        {
            Routine done = std::move(it->second);
            it = routines.erase(it);
            Finish(done);
        }
        else
        {
            ++it;
        }
    }
}

}  // namespace Ostrand::Platform
