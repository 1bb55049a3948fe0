#pragma once

#include "platform/InplaceFunction.h"
#include "platform/render/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

// One animation played, or waiting to play, on a track.
class TrackEntry
{
public:
    // Kept inside the entry: a handler with a few captures costs no allocation.
    using Listener = InplaceFunction<void(TrackEntry&), 48>;

    int Track() const { return m_Track; }
    const std::string& AnimationName() const { return m_Animation; }
    // An empty entry fades its track out over its mix time and then leaves the track empty.
    bool IsEmpty() const { return m_Empty; }
    // One pass of the animation (for an empty entry: its mix time).
    float Duration() const { return m_Duration; }

    bool Loop = false;
    float MixDuration = 0;  // seconds of blending from what played before
    // Seconds since the entry started playing (it may be set, e.g. to start mid-way).
    float TrackTime = 0;
    // For a queued entry: seconds after the start of the entry before it when it takes over.
    float Delay = 0;

    bool IsPlaying() const { return m_Playing; }
    // True once the entry left its track (replaced, cleared or followed by the next).
    bool IsFinished() const { return m_Finished; }
    int CompletedPasses() const { return m_Passes; }

    // Runs each time the animation completes a pass (every loop when looping).
    void OnComplete(Listener listener) { m_Listeners.push_back(std::move(listener)); }

private:
    friend class AnimationTracks;

    // What a frame's step reads comes first, together with the public times above.
    int m_Track = 0;
    bool m_Empty = false;
    float m_Duration = 0;
    bool m_Playing = false;
    bool m_Finished = false;
    int m_Passes = 0;
    // Track times known to give m_Due whole passes (empty when from > to): a frame that stays inside
    // needs no division.
    float m_DueFrom = 1;
    float m_DueTo = 0;
    int m_Due = 0;
    std::string m_Animation;
    std::vector<Listener> m_Listeners;
};

using TrackEntryHandle = std::shared_ptr<TrackEntry>;

// The animation tracks of one skeleton: each track plays one entry at a time and holds a queue
// of entries that follow. A non-looping entry that has completed keeps its last pose until
// something replaces it. Completion callbacks run from Update, the entry's own ones first, then
// the listeners of the whole state. Entries that left their track and that nobody else holds are
// reused for the next ones (by any skeleton of the thread), so a steady animation allocates nothing.
class AnimationTracks
{
public:
    static constexpr int MaxTracks = 8;
    using Listener = std::function<void(TrackEntry&)>;

    AnimationTracks();

    void SetData(SkeletonDataHandle data);
    const SkeletonDataHandle& Data() const { return m_Data; }

    // Replaces what the track plays (and its queue). None, with a warning, for an animation the
    // data does not have or a track out of range.
    TrackEntryHandle SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry of the track. delay > 0: start that many seconds after the
    // previous entry starts; delay <= 0: when the previous entry's first pass ends, plus delay.
    // On an empty track it starts after delay seconds.
    TrackEntryHandle AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryHandle SetEmptyAnimation(int track, float mixDuration);
    TrackEntryHandle AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Back to a new state (no data, no tracks, no listeners, speed 1, no mix), keeping the storage.
    // Entries on the tracks are let go as they are, not finished.
    void Reset();

    // The entry playing on a track, or none.
    TrackEntryHandle Current(int track) const;
    std::vector<TrackEntryHandle> Queue(int track) const;

    // Listeners for every entry's completion; Remove takes the id Add returned.
    int AddCompleteListener(Listener listener);
    void RemoveCompleteListener(int id);
    void ClearCompleteListeners();

    // Speed of every track; 0 freezes them.
    float TimeScale = 1;
    // Mix time new entries get.
    float DefaultMix = 0;

    // Advances every track by dt × TimeScale seconds.
    void Update(double dt);
    // True while any track plays or queues an entry (else Update does nothing).
    bool Busy() const { return m_Busy != 0; }

private:
    struct TrackState
    {
        TrackEntryHandle current;
        // A track queues an entry or two: a vector, cleared in place, costs nothing once warm.
        std::vector<TrackEntryHandle> queue;
        float idle = 0;  // time the track has been empty, for entries queued on an empty track
    };

    TrackEntryHandle MakeEntry(int track, std::string_view name, bool loop, bool empty, float mix);
    bool ValidTrack(int track, const char* operation) const;
    void Start(TrackState& state, TrackEntryHandle entry, float carried);
    void Finish(TrackEntry& entry);
    // An entry off its track, for reuse once nobody holds it.
    void Recycle(TrackEntryHandle entry);
    TrackEntryHandle PopFront(TrackState& state);
    void UpdateTrack(int track, float dt);
    // Whole passes an entry of positive duration has played at its track time.
    static int DuePasses(TrackEntry& entry);
    // Runs the completion listeners of an entry; false when they changed the track.
    void Complete(const TrackEntryHandle& entry);

    void MarkBusy(int track) { m_Busy = static_cast<std::uint8_t>(m_Busy | (1u << track)); }
    void Refresh(int track);

    SkeletonDataHandle m_Data;
    // One bit per track that plays or queues an entry: the frame's step and Busy look at those
    // only, not at every track of every skeleton.
    std::uint8_t m_Busy = 0;
    static_assert(MaxTracks <= 8);
    TrackState m_Tracks[MaxTracks];
    // Shared, so a completion pass walks a snapshot of them without copying the handlers.
    std::vector<std::pair<int, std::shared_ptr<Listener>>> m_Listeners;
    std::vector<std::shared_ptr<Listener>> m_SpareListeners;
    int m_NextListener = 1;
    // The animation last found missing, warned about once until the data changes.
    std::string m_LastMissing;
};

}  // namespace Ostrand::Platform
