#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace Ostrand::Platform
{

// A timeline of tweens and callbacks played as one tween. Tweens go in before the sequence
// starts and are then driven only by it: the engine no longer steps them and they cannot be
// killed, paused or restarted on their own. A tween's own delay and loops count in its length;
// an endless tween runs one loop inside a sequence.
class Sequence : public Tween
{
public:
    Sequence() : Tween(0) {}

    // Adds at the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Adds at the start time of the element added last.
    Sequence& Join(const TweenHandle& tween);
    // Adds at `time` seconds from the start of the sequence.
    Sequence& Insert(double time, const TweenHandle& tween);
    // The same for a tween given by reference, as setters return it.
    Sequence& Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }
    Sequence& Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }
    Sequence& Insert(double time, Tween& tween) { return Insert(time, tween.weak_from_this().lock()); }
    Sequence& AppendInterval(double seconds);
    // Pushes everything back by `seconds`.
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& JoinCallback(Callback callback);
    Sequence& InsertCallback(double time, Callback callback);

    std::size_t ElementCount() const { return m_Elements.size(); }

protected:
    void Startup() override;
    void Render(int loop, double t, bool fire) override;
    void Rewound() override;
    void Killed() override;

private:
    struct Element
    {
        double start = 0;
        TweenHandle tween;  // none for a callback
        Callback callback;
    };

    bool CanAdd(const TweenHandle& tween, const char* operation) const;
    void Place(double time, const TweenHandle& tween, Callback callback);
    void UpdateDuration();
    double Length(const Element& element) const;
    // Moves every element from local time `from` to `to`; `inclusive` fires callbacks at `from`.
    void Sweep(double from, double to, bool inclusive, bool fire);
    void Teleport(double to);

    std::vector<Element> m_Elements;
    double m_End = 0;        // where the next Append goes
    double m_LastStart = 0;  // start of the element added last
    double m_Local = 0;      // last local time shown
    int m_LastLoop = -1;
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace Ostrand::Platform
