#include "platform/tween/Sequence.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ostrand::Platform
{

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
        for (const Tween* up = this; up; up = up->parent)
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
        tween->parent = this;
        if (tween->Loops() == Endless)
        {
            tween->SetLoops(1, tween->GetLoopType());
        }
    }
    Element element{time, tween, std::move(callback)};
    auto at = std::upper_bound(elements.begin(), elements.end(), time,
                               [](double t, const Element& e) { return t < e.start; });
    elements.insert(at, std::move(element));
    lastStart = time;
    UpdateDuration();
}

double Sequence::Length(const Element& element) const
{
    return element.tween ? element.tween->FullDuration() : 0.0;
}

void Sequence::UpdateDuration()
{
    double length = 0;
    for (const auto& element : elements)
    {
        length = std::max(length, element.start + Length(element));
    }
    SetDuration(length);
}

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (CanAdd(tween, "Append"))
    {
        const double at = end;
        Place(at, tween, {});
        end = at + tween->FullDuration();
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (CanAdd(tween, "Join"))
    {
        const double at = lastStart;
        Place(at, tween, {});
        end = std::max(end, at + tween->FullDuration());
    }
    return *this;
}

Sequence& Sequence::Insert(double time, const TweenHandle& tween)
{
    if (CanAdd(tween, "Insert"))
    {
        Place(time, tween, {});
        end = std::max(end, lastStart + tween->FullDuration());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    if (!IsStarted() && std::isfinite(seconds) && seconds > 0)
    {
        end += seconds;
        SetDuration(std::max(Duration(), end));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds)
{
    if (!IsStarted() && std::isfinite(seconds) && seconds > 0)
    {
        for (auto& element : elements)
        {
            element.start += seconds;
        }
        end += seconds;
        lastStart += seconds;
        SetDuration(Duration() + seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    if (!IsStarted())
    {
        Place(end, nullptr, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::JoinCallback(Callback callback)
{
    if (!IsStarted())
    {
        Place(lastStart, nullptr, std::move(callback));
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
    SetDuration(std::max(Duration(), end));
}

void Sequence::Rewound()
{
    lastLoop = -1;
}

void Sequence::Killed()
{
    for (auto& element : elements)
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
    const double target = (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) ? length - t : t;
    if (lastLoop < 0)
    {
        lastLoop = loop;
        local = 0;
        Sweep(0, target, true, fire);
        return;
    }
    if (loop != lastLoop && GetLoopType() == LoopType::Restart)
    {
        const bool ahead = loop > lastLoop;
        lastLoop = loop;
        Teleport(ahead ? 0 : length);
        Sweep(ahead ? 0 : length, target, ahead, fire);
        return;
    }
    lastLoop = loop;
    Sweep(local, target, false, fire);
}

void Sequence::Teleport(double to)
{
    for (auto& element : elements)
    {
        if (element.tween && element.tween->IsStarted())
        {
            element.tween->MoveTo(std::clamp(to - element.start, 0.0, Length(element)), false);
        }
    }
    local = to;
}

void Sequence::Sweep(double from, double to, bool inclusive, bool fire)
{
    local = to;
    const unsigned run = Generation();
    auto stillMine = [&] { return IsActive() && Generation() == run; };
    auto visit = [&](Element& element, bool forward)
    {
        if (!element.tween)
        {
            const double c = element.start;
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
        child.MoveTo(std::clamp(to - element.start, 0.0, Length(element)), fire);
    };
    if (to >= from)
    {
        for (std::size_t i = 0; i < elements.size() && stillMine(); ++i)
        {
            visit(elements[i], true);
        }
    }
    else
    {
        for (std::size_t i = elements.size(); i-- > 0 && stillMine();)
        {
            visit(elements[i], false);
        }
    }
}

}  // namespace Ostrand::Platform
