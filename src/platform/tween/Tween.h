#pragma once

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"

#include <functional>
#include <memory>

namespace Ostrand::Platform
{

class TweenEngine;
class Sequence;

enum class LoopType
{
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

// Base of every tween: a timeline of an optional delay followed by `loops` runs of `Duration()`
// seconds. The engine advances it on scaled or unscaled frame time; a sequence advances the
// tweens it holds. Setters return the tween so calls chain; every operation on a killed tween is
// a harmless no-op, so a kept handle never needs to be checked first.
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // loops < 0 (Endless) repeats for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    Tween& SetTarget(const void* target);
    // Speed of this tween on top of the frame time it runs on.
    Tween& SetTimeScale(double scale);
    // Runs on unscaled frame time, unaffected by the game's time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // A tween that is not auto-killed stays alive once complete and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value taken when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to a scene object or component: once that is destroyed the tween is killed
    // (without completing) before its next step.
    Tween& SetLink(const Object& object);

    // OnStart runs once, when the tween first leaves its delay.
    Tween& OnStart(Callback callback);
    // Runs after every step that moved the tween.
    Tween& OnUpdate(Callback callback);
    // Runs at the end of every loop, the last one included.
    Tween& OnStepComplete(Callback callback);
    // Runs when the last loop ends. Inside it the tween already reports itself as not playing.
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    // Runs when a backward play reaches the start.
    Tween& OnRewind(Callback callback);

    void Play();
    void Pause();
    // Plays from where the tween is back to its start, where it stops (paused) and runs OnRewind;
    // a complete tween that is kept alive can be played back this way.
    void PlayBackwards();
    void PlayForward();
    // Back to the start of the timeline (its delay included) and playing; start values taken
    // before are kept.
    void Restart();
    // Jumps to the end and runs the completion callback; an endless tween ends its current loop.
    void Complete();
    // Stops the tween for good; with `complete` it first jumps to its end.
    void Kill(bool complete = false);

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused; }
    bool IsBackwards() const { return m_Backwards; }
    bool IsComplete() const { return m_Complete; }
    bool IsStarted() const { return m_Started; }
    bool IsNested() const { return m_Parent != nullptr; }

    Ease GetEase() const { return m_Ease; }
    double Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    LoopType GetLoopType() const { return m_LoopType; }
    const TweenId& Id() const { return m_Id; }
    const void* Target() const { return m_Target; }
    double TimeScale() const { return m_TimeScale; }
    bool IgnoresTimeScale() const { return m_IgnoreTimeScale; }
    bool AutoKill() const { return m_AutoKill; }
    bool IsRelative() const { return m_Relative; }

    // One loop, without the delay.
    double Duration() const { return m_Duration; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Position on the timeline, delay included.
    double Elapsed() const { return m_Position; }
    int CompletedLoops() const { return m_CompletedLoops; }

    // False once the linked object, if any, was destroyed.
    bool LinkAlive() const { return !m_Linked || m_Link; }

    // True when `key` is this tween's id or, for an object key, its target.
    bool Matches(const TweenId& key) const;

protected:
    explicit Tween(double duration);

    // First start: take start values.
    virtual void Startup() {}
    // Shows the state at time `t` (0 .. Duration()) of loop `loop`.
    virtual void Render(int loop, double t, bool fire);
    // Shows eased progress (0 at the start value, 1 at the end value; may overshoot).
    virtual void Apply(double /*progress*/) {}
    // Called when Restart has moved the tween back to its start.
    virtual void Rewound() {}
    // Called once when the tween is killed.
    virtual void Killed() {}
    unsigned Generation() const { return m_Generation; }
    // Unscaled progress of loop `loop` at time `t`, turned back for the odd loops of a yoyo.
    double LegProgress(int loop, double t) const;

    void SetDuration(double seconds);
    // Moves to `newPosition` on the timeline and runs the callbacks it passes when `fire`.
    void MoveTo(double newPosition, bool fire);
    void Advance(double dt);
    double FrameDelta(double scaledDt, double unscaledDt) const;

private:
    friend class TweenEngine;
    friend class Sequence;

    void Finish(bool fire);
    void MarkKilled();
    static void Run(const Callback& callback)
    {
        if (callback)
        {
            callback();
        }
    }

    double m_Duration = 0;
    double m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::Default;
    TweenId m_Id;
    const void* m_Target = nullptr;
    double m_TimeScale = 1;
    bool m_IgnoreTimeScale = false;
    bool m_AutoKill = true;
    bool m_Relative = false;
    bool m_Linked = false;
    ObjectRef<const Object> m_Link;

    Callback m_OnStart;
    Callback m_OnUpdate;
    Callback m_OnStepComplete;
    Callback m_OnComplete;
    Callback m_OnKill;
    Callback m_OnRewind;

    double m_Position = 0;
    int m_CompletedLoops = 0;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Paused = false;
    bool m_Backwards = false;
    bool m_Killed = false;
    unsigned m_Generation = 0;
    TweenEngine* m_Engine = nullptr;
    Sequence* m_Parent = nullptr;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace Ostrand::Platform
