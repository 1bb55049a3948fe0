/*
 * Plays tweens and callbacks on one shared timeline. The building calls put elements, sorted by
 * start time, into the list through Place, and they work only until the sequence starts. After
 * that Render turns loop and time into a position on the timeline, and Sweep carries the elements
 * from the last position to the new one, forwards or backwards. m_End is where the next appended
 * element goes, m_LastStart is what joined ones align with, and m_Local is the position reached.
 */
#include "platform/tween/Sequence.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ostrand::Platform
{

// Logs the first problem found and refuses the tween. The null test has to stay ahead of the tests
// that use the tween.
bool Sequence::CanAdd(const TweenHandle& tween, const char* operation) const
{
    const char* problem = nullptr;
    if (!IsActive())
    {
        problem = "the sequence was killed";
    }
    else if (IsStarted())
    {
        problem = "the sequence has already started";
    }
    else if (!tween)
    {
        problem = "no tween";
    }
    else if (!tween->IsActive())
    {
        problem = "the tween was killed";
    }
    else if (tween->IsNested())
    {
        problem = "the tween is already in a sequence";
    }
    else if (tween->IsStarted())
    {
        problem = "the tween has already started";
    }
    else
    {
        // Climbs from this sequence through its parents, which catches adding it to itself or to a
        // sequence nested in it.
        for (const Tween* up = this; up; up = up->m_Parent)
        {
            if (up == tween.get())
            {
                problem = "the sequence would contain itself";
                break;
            }
        }
    }
    if (problem)
    {
        Log::Error(std::string("Sequence.") + operation + ": " + problem);
        return false;
    }
    return true;
}

void Sequence::Place(double time, const TweenHandle& tween, Callback callback)
{
    time = std::isfinite(time) ? std::max(time, 0.0) : 0.0;
    if (tween)
    {
        tween->m_Parent = this;
        // An endless child would leave the sequence without a finite length, so it plays one loop.
        if (tween->Loops() == Endless)
        {
            tween->SetLoops(1, tween->GetLoopType());
        }
    }
    Element element{time, tween, std::move(callback)};
    // Goes behind elements with the same start, so callbacks placed at one time fire in the order
    // they were added.
    auto at = std::upper_bound(m_Elements.begin(), m_Elements.end(), time,
                               [](double t, const Element& e) { return t < e.start; });
    m_Elements.insert(at, std::move(element));
    m_LastStart = time;
    UpdateDuration();
}

double Sequence::Length(const Element& element) const
{
    return element.tween ? element.tween->FullDuration() : 0.0;
}

void Sequence::UpdateDuration()
{
    double length = 0;
    for (const auto& element : m_Elements)
    {
        length = std::max(length, element.start + Length(element));
    }
    SetDuration(length);
}

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (CanAdd(tween, "Append"))
    {
        const double at = m_End;
        Place(at, tween, {});
        // Read after Place, which may have cut endless loops and so changed the tween's duration.
        m_End = at + tween->FullDuration();
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (CanAdd(tween, "Join"))
    {
        // An interval does not move m_LastStart, so a join after AppendInterval still lines up
        // with the element placed last.
        const double at = m_LastStart;
        Place(at, tween, {});
        m_End = std::max(m_End, at + tween->FullDuration());
    }
    return *this;
}

Sequence& Sequence::Insert(double time, const TweenHandle& tween)
{
    if (CanAdd(tween, "Insert"))
    {
        Place(time, tween, {});
        // Uses m_LastStart rather than time, because Place has replaced a negative or non-finite
        // time with 0.
        m_End = std::max(m_End, m_LastStart + tween->FullDuration());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    if (!IsStarted() && std::isfinite(seconds) && seconds > 0)
    {
        m_End += seconds;
        SetDuration(std::max(Duration(), m_End));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds)
{
    if (!IsStarted() && std::isfinite(seconds) && seconds > 0)
    {
        // The equal shift keeps the list sorted.
        for (auto& element : m_Elements)
        {
            element.start += seconds;
        }
        m_End += seconds;
        m_LastStart += seconds;
        SetDuration(Duration() + seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    if (!IsStarted())
    {
        // A callback has no length and leaves m_End alone, so the next Append starts at the same
        // moment.
        Place(m_End, nullptr, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::JoinCallback(Callback callback)
{
    if (!IsStarted())
    {
        Place(m_LastStart, nullptr, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double time, Callback callback)
{
    if (!IsStarted())
    {
        Place(time, nullptr, std::move(callback));
    }
    return *this;
}

void Sequence::Startup()
{
    // Settings changed on a tween after it went in still count.
    UpdateDuration();
    // The elements alone miss a trailing interval: a 1 second tween followed by 2 seconds of
    // interval ends at 3, not 1.
    SetDuration(std::max(Duration(), m_End));
}

void Sequence::Rewound()
{
    // Marks the sequence as not yet rendered, so the next Render sweeps from 0 again.
    m_LastLoop = -1;
}

void Sequence::Killed()
{
    for (auto& element : m_Elements)
    {
        if (element.tween)
        {
            element.tween->MarkKilled();
        }
    }
}

void Sequence::Render(int loop, double t, bool fire)
{
    const double length = Duration();
    // Odd yoyo loops run back: with length 3, t = 1 lies at 2.
    const double target = (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) ? length - t : t;
    if (m_LastLoop < 0)
    {
        m_LastLoop = loop;
        m_Local = 0;
        // Inclusive, so that a callback at time 0 fires.
        Sweep(0, target, true, fire);
        return;
    }
    // Without the jump, going from the end of one loop to the start of the next would look like a
    // backward sweep.
    if (loop != m_LastLoop && GetLoopType() == LoopType::Restart)
    {
        const bool ahead = loop > m_LastLoop;
        m_LastLoop = loop;
        Teleport(ahead ? 0 : length);
        Sweep(ahead ? 0 : length, target, ahead, fire);
        return;
    }
    m_LastLoop = loop;
    Sweep(m_Local, target, false, fire);
}

void Sequence::Teleport(double to)
{
    for (auto& element : m_Elements)
    {
        if (element.tween && element.tween->IsStarted())
        {
            // Fires nothing, and children that have not started are left alone.
            element.tween->MoveTo(std::clamp(to - element.start, 0.0, Length(element)), false);
        }
    }
    m_Local = to;
}

void Sequence::Sweep(double from, double to, bool inclusive, bool fire)
{
    // Set before any callback runs, so one that moves the sequence again does not have its
    // position overwritten afterwards.
    m_Local = to;
    const unsigned run = Generation();
    // A callback may kill or restart this sequence; the sweep then stops instead of going on with
    // outdated positions.
    auto stillMine = [&] { return IsActive() && Generation() == run; };
    auto visit = [&](Element& element, bool forward)
    {
        if (!element.tween)
        {
            const double c = element.start;
            // The starting point is normally left out and the end point included: sweeping 1 to 2
            // and then 2 to 3 fires a callback at 2 once.
            const bool crossed = forward ? ((inclusive ? c >= from : c > from) && c <= to)
                                         : ((inclusive ? c <= from : c < from) && c >= to);
            if (crossed && fire && element.callback)
            {
                element.callback();
            }
            return;
        }
        Tween& child = *element.tween;
        if (forward)
        {
            if (to < element.start)
            {
                return;
            }
        }
        else if (!child.IsStarted() || from < element.start)
        {
            return;
        }
        // A child passed over entirely still lands on its end: one starting at 1 with length 2 is
        // moved to 2 when the sweep reaches 5.
        child.MoveTo(std::clamp(to - element.start, 0.0, Length(element)), fire);
    };
    if (to >= from)
    {
        for (std::size_t i = 0; i < m_Elements.size() && stillMine(); ++i)
        {
            visit(m_Elements[i], true);
        }
    }
    else
    {
        // Backwards the latest element goes first, so where children write the same value the
        // earliest one has the last word.
        for (std::size_t i = m_Elements.size(); i-- > 0 && stillMine();)
        {
            visit(m_Elements[i], false);
        }
    }
}

}  // namespace Ostrand::Platform
