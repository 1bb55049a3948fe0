#include "platform/render/AnimationTracks.h"

#include "platform/Log.h"
#include "platform/ReusedSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrand::Platform
{

namespace
{

// Track times are floats summed frame by frame; a pass of 1 s fed 60 frames of 1/60 s ends on
// the 60th frame.
constexpr float TimeEpsilon = 1e-5f;

float Sanitized(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// Entries off their tracks, shared by every skeleton of the thread: a pooled figure bound again
// finds entries its predecessors let go instead of making its own at each new peak.
constexpr std::size_t MaxSpare = 512;
// Room each new entry gets for completion listeners (a view adds one or two).
constexpr std::size_t ListenerRoom = 2;
// Room each track gets for its queue (an entry or two follow the current one).
constexpr std::size_t QueueRoom = 2;

std::vector<TrackEntryHandle>& Spare()
{
    thread_local std::vector<TrackEntryHandle> spare = []
    {
        std::vector<TrackEntryHandle> list;
        list.reserve(MaxSpare);
        return list;
    }();
    return spare;
}

}  // namespace

AnimationTracks::AnimationTracks()
{
    for (TrackState& state : m_Tracks)
    {
        state.queue.reserve(QueueRoom);
    }
}

void AnimationTracks::SetData(SkeletonDataHandle skeletonData)
{
    ClearTracks();
    if (skeletonData != m_Data)
    {
        m_LastMissing.clear();
    }
    m_Data = std::move(skeletonData);
}

bool AnimationTracks::ValidTrack(int track, const char* operation) const
{
    if (track < 0 || track >= MaxTracks)
    {
        Log::Warning(std::string("AnimationTracks.") + operation + ": no track " + std::to_string(track));
        return false;
    }
    return true;
}

TrackEntryHandle AnimationTracks::MakeEntry(int track, std::string_view name, bool loop, bool empty,
                                            float mix)
{
    const SkeletonAnimation* animation = nullptr;
    if (!empty)
    {
        animation = m_Data ? m_Data->FindAnimation(name) : nullptr;
        if (!animation)
        {
            // Once per name and data: a view that asks every cast builds no text each time.
            if (name != m_LastMissing)
            {
                m_LastMissing.assign(name);
                Log::Warning(std::string("AnimationTracks: no animation \"") + std::string(name) + "\"" +
                             (m_Data ? "" : " (no skeleton data)"));
            }
            return nullptr;
        }
    }
    TrackEntryHandle entry;
    // The last let go first: it is the likeliest to be free and still in the cache.
    std::vector<TrackEntryHandle>& spare = Spare();
    for (auto it = spare.rbegin(); it != spare.rend(); ++it)
    {
        if (it->use_count() == 1)
        {
            entry = std::move(*it);
            *it = std::move(spare.back());
            spare.pop_back();
            break;
        }
    }
    if (entry)
    {
        // As new: a reused entry keeps only its storage.
        entry->Loop = false;
        entry->TrackTime = 0;
        entry->Delay = 0;
        entry->m_Animation.clear();
        entry->m_Duration = 0;
        entry->m_Playing = false;
        entry->m_Finished = false;
        entry->m_Passes = 0;
        entry->m_Listeners.clear();
        entry->m_DueFrom = 1;
        entry->m_DueTo = 0;
        entry->m_Due = 0;
    }
    else
    {
        entry = std::make_shared<TrackEntry>();
        entry->m_Listeners.reserve(ListenerRoom);
    }
    entry->m_Track = track;
    entry->m_Empty = empty;
    entry->Loop = loop;
    entry->MixDuration = std::max(Sanitized(mix), 0.0f);
    if (empty)
    {
        entry->m_Duration = entry->MixDuration;
        return entry;
    }
    entry->m_Animation = animation->Name;
    entry->m_Duration = animation->Duration;
    return entry;
}

void AnimationTracks::Finish(TrackEntry& entry)
{
    entry.m_Playing = false;
    entry.m_Finished = true;
}

void AnimationTracks::Recycle(TrackEntryHandle entry)
{
    if (!entry)
    {
        return;
    }
    if (entry.use_count() == 1)
    {
        // Nobody can reach its handlers any more: what they hold goes now, not at its next use.
        entry->m_Listeners.clear();
    }
    std::vector<TrackEntryHandle>& spare = Spare();
    if (spare.size() < MaxSpare)
    {
        spare.push_back(std::move(entry));
    }
}

TrackEntryHandle AnimationTracks::PopFront(TrackState& state)
{
    TrackEntryHandle next = std::move(state.queue.front());
    state.queue.erase(state.queue.begin());
    return next;
}

void AnimationTracks::Start(TrackState& state, TrackEntryHandle entry, float carried)
{
    entry->m_Playing = true;
    entry->TrackTime = Sanitized(entry->TrackTime) + std::max(carried, 0.0f);
    state.current = std::move(entry);
    state.idle = 0;
}

TrackEntryHandle AnimationTracks::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!ValidTrack(track, "SetAnimation"))
    {
        return nullptr;
    }
    auto entry = MakeEntry(track, name, loop, false, DefaultMix);
    if (!entry)
    {
        return nullptr;
    }
    ClearTrack(track);
    Start(m_Tracks[track], entry, 0);
    MarkBusy(track);
    return entry;
}

TrackEntryHandle AnimationTracks::SetEmptyAnimation(int track, float mixDuration)
{
    if (!ValidTrack(track, "SetEmptyAnimation"))
    {
        return nullptr;
    }
    auto entry = MakeEntry(track, {}, false, true, mixDuration);
    ClearTrack(track);
    Start(m_Tracks[track], entry, 0);
    MarkBusy(track);
    return entry;
}

TrackEntryHandle AnimationTracks::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    if (!ValidTrack(track, "AddAnimation"))
    {
        return nullptr;
    }
    auto entry = MakeEntry(track, name, loop, false, DefaultMix);
    if (!entry)
    {
        return nullptr;
    }
    TrackState& state = m_Tracks[track];
    MarkBusy(track);  // it plays or queues the entry from here on
    delay = Sanitized(delay);
    if (!state.current && state.queue.empty())
    {
        entry->Delay = std::max(delay, 0.0f);
        if (entry->Delay <= 0)
        {
            Start(state, entry, 0);
        }
        else
        {
            state.idle = 0;
            state.queue.push_back(entry);
        }
        return entry;
    }
    const TrackEntry& before = state.queue.empty() ? *state.current : *state.queue.back();
    if (delay > 0)
    {
        entry->Delay = delay;
    }
    else
    {
        float passEnd = before.m_Duration;
        if (state.queue.empty() && before.Loop && before.m_Duration > 0)
        {
            // A looping entry that is playing hands over at the end of its current pass.
            passEnd = std::max(1.0f, std::ceil((before.TrackTime + TimeEpsilon) / before.m_Duration)) *
                      before.m_Duration;
        }
        entry->Delay = std::max(passEnd + delay, 0.0f);
    }
    state.queue.push_back(entry);
    return entry;
}

TrackEntryHandle AnimationTracks::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    if (!ValidTrack(track, "AddEmptyAnimation"))
    {
        return nullptr;
    }
    TrackState& state = m_Tracks[track];
    auto entry = MakeEntry(track, {}, false, true, mixDuration);
    MarkBusy(track);  // it plays or queues the entry from here on
    delay = Sanitized(delay);
    if (!state.current && state.queue.empty())
    {
        entry->Delay = std::max(delay, 0.0f);
        entry->Delay <= 0 ? Start(state, entry, 0) : state.queue.push_back(entry);
        return entry;
    }
    const TrackEntry& before = state.queue.empty() ? *state.current : *state.queue.back();
    entry->Delay = delay > 0 ? delay : std::max(before.m_Duration + delay, 0.0f);
    state.queue.push_back(entry);
    return entry;
}

void AnimationTracks::ClearTrack(int track)
{
    if (track < 0 || track >= MaxTracks)
    {
        return;
    }
    TrackState& state = m_Tracks[track];
    if (state.current)
    {
        Finish(*state.current);
        Recycle(std::move(state.current));
        state.current.reset();
    }
    for (auto& queued : state.queue)
    {
        Finish(*queued);
        Recycle(std::move(queued));
    }
    state.queue.clear();
    state.idle = 0;
    m_Busy = static_cast<std::uint8_t>(m_Busy & ~(1u << track));
}

void AnimationTracks::ClearTracks()
{
    for (int track = 0; track < MaxTracks; ++track)
    {
        ClearTrack(track);
    }
}

void AnimationTracks::Reset()
{
    for (TrackState& state : m_Tracks)
    {
        Recycle(std::move(state.current));
        state.current.reset();
        for (auto& queued : state.queue)
        {
            Recycle(std::move(queued));
        }
        state.queue.clear();
        state.idle = 0;
    }
    m_Busy = 0;
    m_Data.reset();
    m_LastMissing.clear();
    m_Listeners.clear();
    m_NextListener = 1;
    TimeScale = 1;
    DefaultMix = 0;
}

TrackEntryHandle AnimationTracks::Current(int track) const
{
    return track >= 0 && track < MaxTracks ? m_Tracks[track].current : nullptr;
}

std::vector<TrackEntryHandle> AnimationTracks::Queue(int track) const
{
    if (track < 0 || track >= MaxTracks)
    {
        return {};
    }
    return {m_Tracks[track].queue.begin(), m_Tracks[track].queue.end()};
}

int AnimationTracks::AddCompleteListener(Listener listener)
{
    const int id = m_NextListener++;
    m_Listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void AnimationTracks::RemoveCompleteListener(int id)
{
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void AnimationTracks::ClearCompleteListeners()
{
    m_Listeners.clear();
}

void AnimationTracks::Complete(const TrackEntryHandle& entry)
{
    // Listeners may add listeners (to the entry or the state); those wait for the next pass. The
    // entry's own are taken out while they run (so one added meanwhile cannot move them), then put
    // back before those added.
    if (!entry->m_Listeners.empty())
    {
        std::vector<TrackEntry::Listener> own = std::move(entry->m_Listeners);
        entry->m_Listeners.clear();
        for (auto& listener : own)
        {
            if (listener)
            {
                listener(*entry);
            }
        }
        for (auto& added : entry->m_Listeners)
        {
            own.push_back(std::move(added));
        }
        entry->m_Listeners = std::move(own);
    }
    if (m_Listeners.empty())
    {
        return;
    }
    ReusedSnapshot<std::shared_ptr<Listener>> shared(m_SpareListeners);
    for (const auto& [id, listener] : m_Listeners)
    {
        shared.push_back(listener);
    }
    for (const auto& listener : shared)
    {
        if (listener && *listener)
        {
            (*listener)(*entry);
        }
    }
}

void AnimationTracks::Update(double dt)
{
    const float step =
        std::isfinite(dt) && dt > 0 ? static_cast<float>(dt) * std::max(Sanitized(TimeScale), 0.0f) : 0.0f;
    // Listeners may change any track; each track is judged at its turn, as the bits stay exact.
    for (int track = 0; track < MaxTracks; ++track)
    {
        if (m_Busy & (1u << track))
        {
            UpdateTrack(track, step);
            Refresh(track);
        }
    }
}

void AnimationTracks::Refresh(int track)
{
    const TrackState& state = m_Tracks[track];
    if (state.current || !state.queue.empty())
        MarkBusy(track);
    else
        m_Busy = static_cast<std::uint8_t>(m_Busy & ~(1u << track));
}

int AnimationTracks::DuePasses(TrackEntry& entry)
{
    const float duration = entry.m_Duration;
    auto due = [duration](float time) { return static_cast<int>(std::min((time + TimeEpsilon) / duration, 1e6f)); };
    const float time = entry.TrackTime;
    const int passes = due(time);
    if (!std::isfinite(time))
    {
        return passes;
    }
    // The count only grows with the time, so every time between two that give it gives it too. The
    // last time before the next pass is near (passes + 1) × duration; a few steps down make it exact.
    float to = std::numeric_limits<float>::max();
    if (passes < 1000000)
    {
        to = static_cast<float>(passes + 1) * duration - TimeEpsilon;
        if (!std::isfinite(to))
        {
            to = time;
        }
        for (int step = 0; step < 16 && to > time && due(to) > passes; ++step)
        {
            to = std::nextafter(to, -std::numeric_limits<float>::infinity());
        }
        if (!(to > time) || due(to) != passes)
        {
            to = time;
        }
    }
    entry.m_DueFrom = time;
    entry.m_DueTo = to;
    entry.m_Due = passes;
    return passes;
}

void AnimationTracks::UpdateTrack(int track, float dt)
{
    TrackState& state = m_Tracks[track];
    if (!state.current)
    {
        if (state.queue.empty())
        {
            return;
        }
        state.idle += dt;
        const float delay = state.queue.front()->Delay;
        if (state.idle + TimeEpsilon < delay)
        {
            return;
        }
        Start(state, PopFront(state), state.idle - delay);
    }
    else
    {
        state.current->TrackTime += dt;
    }

    // Each round completes passes of the current entry and may hand over to the next; the bound
    // keeps a chain of zero-length entries from spinning.
    // The entry is reached through the track's handle; a copy (a count change) is taken only while
    // listeners run, which may replace it.
    for (int round = 0; round < 64 && state.current; ++round)
    {
        TrackEntry* entry = state.current.get();
        bool changed = false;
        if (entry->m_Duration > 0 || !entry->Loop)
        {
            int due = 1;
            if (entry->m_Duration > 0)
            {
                const float time = entry->TrackTime;
                due = time >= entry->m_DueFrom && time <= entry->m_DueTo ? entry->m_Due : DuePasses(*entry);
            }
            if (!entry->Loop)
            {
                due = std::min(due, 1);
            }
            entry->m_Passes = std::min(entry->m_Passes, due);  // its track time was set back
            if (entry->m_Passes < due)
            {
                const TrackEntryHandle held = state.current;
                while (held->m_Passes < due && !changed)
                {
                    ++held->m_Passes;
                    Complete(held);
                    changed = state.current != held;
                }
            }
        }
        if (changed)
        {
            continue;  // a listener put something else on the track
        }
        if (state.queue.empty())
        {
            if (entry->m_Empty && entry->m_Passes > 0)
            {
                Finish(*entry);
                Recycle(std::move(state.current));
                state.current.reset();
            }
            return;
        }
        const float delay = state.queue.front()->Delay;
        if (entry->TrackTime + TimeEpsilon < delay)
        {
            return;
        }
        TrackEntryHandle finished = std::move(state.current);
        Finish(*finished);
        Start(state, PopFront(state), finished->TrackTime - delay);
        Recycle(std::move(finished));
    }
}

}  // namespace Ostrand::Platform
