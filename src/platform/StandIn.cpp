/*
 * Logs one warning for each distinct name by remembering the names seen in a set shared by the
 * whole process and guarded by a mutex.
 */
#include "platform/StandIn.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/Log.h"

namespace Ostrand::Platform
{

namespace
{

struct StandIns
{
    std::mutex lock;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> seen;
};

StandIns& Registry()
{
    static StandIns standIns;
    return standIns;
}

}  // namespace

void StandIn(std::string_view name, std::string_view call)
{
    StandIns& standIns = Registry();
    {
        // Checking and adding under one lock lets a single thread win the first call; the block
        // ends before logging, so the lock is not held there.
        std::lock_guard guard(standIns.lock);
        if (standIns.seen.contains(name))
        {
            return;
        }
        standIns.seen.emplace(name);
    }
    std::string text = "Stand-in: ";
    text.append(name);
    if (!call.empty())
    {
        text.append(" (first call ").append(call).append(")");
    }
    text.append(" is not built yet and does nothing");
    Log::Warning(text);
}

std::size_t StandInsUsed()
{
    StandIns& standIns = Registry();
    std::lock_guard guard(standIns.lock);
    return standIns.seen.size();
}

}  // namespace Ostrand::Platform
