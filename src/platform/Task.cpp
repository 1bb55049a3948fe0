/*
 * Gives the coroutine templates out-of-line access to the current engine's scheduler, serial and
 * clocks, and to logging.
 */
#include "platform/Task.h"

#include <string>

#include "platform/Engine.h"
#include "platform/ExceptionLog.h"
#include "platform/Log.h"

namespace Ostrand::Platform::detail
{

Scheduler* CurrentScheduler()
{
    Engine* engine = Engine::Current();
    return engine ? &engine->GetScheduler() : nullptr;
}

// ScheduledResume compares this along with the scheduler pointer, so a later engine reusing the
// same address is not mistaken for the one it parked in.
std::uint64_t CurrentEngineSerial()
{
    Engine* engine = Engine::Current();
    return engine ? engine->Serial() : 0;
}

double CurrentTime(TimeBase base)
{
    return base == TimeBase::Scaled ? Time::Time() : Time::UnscaledTime();
}

void LogDetachedFailure(std::exception_ptr error)
{
    RunLogged("Forgotten task", [&] { std::rethrow_exception(error); });
}

void WarnWaitWithoutEngine()
{
    Log::Warning("A coroutine wait without a running engine goes on at once");
}

}  // namespace Ostrand::Platform::detail
