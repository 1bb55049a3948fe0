/*
 * Keeps waiting callbacks in a map keyed by growing ids, so walking the map follows scheduling
 * order. The Resume functions build an entry, Add stamps it with the current frame, and a pass
 * takes out each due entry and runs its callback. The routine and end-of-frame passes share the
 * one map and differ in which kinds they accept.
 */
#include "platform/Scheduler.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Ostrand::Platform
{

Scheduler::Id Scheduler::Add(Entry entry)
{
    // Only NextFrame entries read this stamp: one added in frame 10 becomes due once the count
    // reaches 11, however many routine passes frame 10 still has.
    entry.frame = m_Time.FrameCount();
    Id id = m_NextId++;
    m_Entries.emplace(id, std::move(entry));
    return id;
}

Scheduler::Id Scheduler::ResumeNextFrame(Callback callback)
{
    return Add({.kind = Kind::NextFrame, .callback = std::move(callback)});
}

Scheduler::Id Scheduler::ResumeSoon(Callback callback)
{
    return Add({.kind = Kind::Soon, .callback = std::move(callback)});
}

Scheduler::Id Scheduler::ResumeAt(TimeBase base, double due, Callback callback)
{
    return Add({.kind = Kind::At, .base = base, .time = due, .callback = std::move(callback)});
}

Scheduler::Id Scheduler::ResumeWhen(std::function<bool()> condition, Callback callback)
{
    return Add({.kind = Kind::When, .condition = std::move(condition), .callback = std::move(callback)});
}

Scheduler::Id Scheduler::ResumeAtEndOfFrame(Callback callback)
{
    return Add({.kind = Kind::EndOfFrame, .callback = std::move(callback)});
}

void Scheduler::Cancel(Id id)
{
    m_Entries.erase(id);
}

bool Scheduler::IsDue(const Entry& entry) const
{
    switch (entry.kind)
    {
        case Kind::NextFrame:
            return m_Time.FrameCount() > entry.frame;
        case Kind::Soon:
            return true;
        case Kind::At:
        {
            double now = entry.base == TimeBase::Scaled ? m_Time.Time() : m_Time.UnscaledTime();
            return now + TimeEpsilon >= entry.time;
        }
        case Kind::When:
        {
            // A broken condition would otherwise hold its waiter forever: it counts as met.
            bool met = true;
            // An empty condition is tested first because calling an empty std::function throws. If
            // the condition itself throws, the assignment never happens and met stays true.
            RunLogged("Wait condition", [&] { met = !entry.condition || entry.condition(); });
            return met;
        }
        case Kind::EndOfFrame:
            // RunPass picks these by kind in the end-of-frame pass, so a routine pass must leave
            // them waiting.
            return false;
    }
    return false;
}

void Scheduler::Run(Entry& entry)
{
    Callback callback = std::move(entry.callback);
    // The depth counts nested runs, so the after-resume hook waits until the outermost callback
    // has returned.
    ++m_ResumeDepth;
    RunLogged("Scheduled callback", callback);
    --m_ResumeDepth;
    if (m_ResumeDepth == 0 && m_AfterResume)
    {
        m_AfterResume();
    }
}

void Scheduler::RunRoutinePhase()
{
    RunPass(false);
}

void Scheduler::RunEndOfFramePhase()
{
    RunPass(true);
}

void Scheduler::RunPass(bool endOfFrame)
{
    // Only what was scheduled before the pass began; ids grow, so the bound is the next id.
    const Id end = m_NextId;
    // With ids 3 and 5 waiting and 6 as the bound, a callback of 3 that schedules 6 leaves it for
    // a later pass; if it cancels 5, the search from 3 simply finds nothing left.
    for (auto it = m_Entries.begin(); it != m_Entries.end() && it->first < end;)
    {
        bool due = endOfFrame ? it->second.kind == Kind::EndOfFrame : IsDue(it->second);
        if (!due)
        {
            ++it;
            continue;
        }
        Id id = it->first;
        Entry entry = std::move(it->second);
        // Erased before running, so inside its own callback the id is no longer pending and
        // cancelling it does nothing.
        m_Entries.erase(it);
        Run(entry);
        // The callback may have added or cancelled entries: find the next one afresh.
        it = m_Entries.upper_bound(id);
    }
}

void Scheduler::DestroyAdopted()
{
    // Destroying a frame may finish or destroy others; take them one at a time.
    while (!m_Adopted.empty())
    {
        void* address = *m_Adopted.begin();
        // Taken out of the set before the destroy call, which may itself change the set; the loop
        // then starts again from whatever is first.
        m_Adopted.erase(m_Adopted.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
}

}  // namespace Ostrand::Platform
