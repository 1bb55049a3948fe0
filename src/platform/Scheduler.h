#pragma once

#include <tsl/ordered_set.h>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace Ostrand::Platform
{

class FrameTime;

enum class TimeBase
{
    Scaled,    // follows the time scale
    Unscaled,  // the sum of unscaled frame deltas
};

// The main-thread resumption queue behind coroutines and routines. Every wait registers a callback
// here; the engine runs the due ones in its routine phase (and the end-of-frame ones at the end of
// the tick). Callbacks run in the order they were scheduled; a callback scheduled while a phase runs
// waits for the next phase, so a wait always costs at least one pass.
class Scheduler
{
public:
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    explicit Scheduler(const FrameTime& time) : m_Time(time) {}

    // Due in the routine phase of the next tick (never in the current one).
    Id ResumeNextFrame(Callback callback);
    // Due in the next routine phase, which may be later in the current tick.
    Id ResumeSoon(Callback callback);
    // Due once the given time base reaches `due`.
    Id ResumeAt(TimeBase base, double due, Callback callback);
    // Due at the first routine phase in which `condition` holds.
    Id ResumeWhen(std::function<bool()> condition, Callback callback);
    // Due at the end of the current tick (or of the next one when scheduled during the end phase).
    Id ResumeAtEndOfFrame(Callback callback);

    // Cancelling an id that already ran or never existed does nothing.
    void Cancel(Id id);
    bool IsPending(Id id) const { return m_Entries.count(id) != 0; }
    std::size_t PendingCount() const { return m_Entries.size(); }
    // True while a scheduled callback runs (a coroutine is executing).
    bool IsResuming() const { return m_ResumeDepth > 0; }
    // Runs after each scheduled callback returns, when no coroutine is executing any more.
    void SetAfterResume(std::function<void()> hook) { m_AfterResume = std::move(hook); }

    void RunRoutinePhase();
    void RunEndOfFramePhase();
    // Drops every pending callback without running it.
    void Clear() { m_Entries.clear(); }

    // Fire-and-forget coroutines still suspended when the engine shuts down are destroyed here.
    void Adopt(std::coroutine_handle<> handle) { m_Adopted.insert(handle.address()); }
    void Release(std::coroutine_handle<> handle) { m_Adopted.erase(handle.address()); }
    std::size_t AdoptedCount() const { return m_Adopted.size(); }
    void DestroyAdopted();

    // Times within this margin count as reached, so 60 steps of 1/60 s make one second.
    static constexpr double TimeEpsilon = 1e-6;

private:
    enum class Kind
    {
        NextFrame,
        Soon,
        At,
        When,
        EndOfFrame,
    };
    struct Entry
    {
        Kind kind = Kind::Soon;
        TimeBase base = TimeBase::Scaled;
        double time = 0.0;
        std::int64_t frame = 0;
        std::function<bool()> condition{};
        Callback callback{};
    };

    Id Add(Entry entry);
    bool IsDue(const Entry& entry) const;
    void RunPass(bool endOfFrame);
    void Run(Entry& entry);

    const FrameTime& m_Time;
    std::map<Id, Entry> m_Entries;
    Id m_NextId = 1;
    tsl::ordered_set<void*> m_Adopted;  // in adoption order
    int m_ResumeDepth = 0;
    std::function<void()> m_AfterResume;
};

}  // namespace Ostrand::Platform
