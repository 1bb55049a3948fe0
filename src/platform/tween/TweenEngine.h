#pragma once

#include "platform/BlockPool.h"
#include "platform/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Ostrand::Platform
{

// Owns the running tweens and steps them once a frame, in creation order. Tweens made while a
// step runs (in a callback) take their first step on the next frame. Killed tweens leave the
// engine at the end of the step that killed them; tweens linked to a destroyed object are killed
// before their next step. While an engine runs, its tick steps the tweens in its timers phase.
class TweenEngine
{
public:
    // A new engine becomes the current one for its lifetime (tests make their own).
    TweenEngine();
    ~TweenEngine();
    // The innermost live engine; without one a default engine is made on first use.
    static TweenEngine& Current();
    // The same without making one.
    static TweenEngine* CurrentIfAny();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Adds a tween made elsewhere (a custom kind). Returns it.
    TweenHandle Add(TweenHandle tween);

    template <class T>
    TweenerHandle<T> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, const T& end,
                        double duration)
    {
        auto tween = std::allocate_shared<Tweener<T>>(PoolAllocator<Tweener<T>>(), std::move(getter), std::move(setter),
                                                      end, duration);
        Add(tween);
        return tween;
    }

    // A value running from `from` to `to`, handed to `onValue` at every step.
    TweenerHandle<float> Value(float from, float to, double duration, std::function<void(float)> onValue);
    TweenerHandle<int> Value(int from, int to, double duration, std::function<void(int)> onValue);

    // Calls `callback` after `delay` seconds (at the end of every loop when looped).
    TweenHandle DelayedCall(double delay, Tween::Callback callback, bool ignoreTimeScale = false);

    SequenceHandle NewSequence();

    // Steps every tween: scaled time for most, unscaled for those that ignore the time scale.
    void Update(double scaledDt, double unscaledDt);

    // Operations by key: a tween matches by id, or by target when the key is an object.
    // Each returns how many tweens it touched.
    int Kill(const TweenId& key, bool complete = false);
    int Complete(const TweenId& key);
    int Pause(const TweenId& key);
    int Play(const TweenId& key);
    int Restart(const TweenId& key);
    int KillAll(bool complete = false);
    // True while a tween with this key is alive and not complete (paused ones count).
    bool IsTweening(const TweenId& key) const;
    // True while a tween with this key is playing (not paused, not complete).
    bool IsPlaying(const TweenId& key) const;

    // Tweens alive at top level (sequences count as one).
    int ActiveCount() const;

    // Room kept for tweens and sequences; more may run, the room only grows.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return m_TweenCapacity; }
    int SequenceCapacity() const { return m_SequenceCapacity; }

    // The presentation's own random stream (shakes), apart from the game's logic stream so that
    // effects never change what the rules draw. Seeded 1 until reseeded.
    void SetSeed(std::uint64_t seed) { m_Random.Seed(seed); }
    // Uniform in [0, 1].
    double RandomValue() { return m_Random.Value(); }

private:
    template <class F>
    int ForEachMatch(const TweenId& key, F&& action);
    void Compact();

    std::vector<TweenHandle> m_Tweens;
    std::vector<TweenHandle> m_Added;  // made during a step
    bool m_Updating = false;
    int m_TweenCapacity = 200;
    int m_SequenceCapacity = 50;
    Random m_Random{1};
    TweenEngine* m_Previous = nullptr;
};

}  // namespace Ostrand::Platform
