#pragma once

#include "platform/Color.h"
#include "platform/InplaceFunction.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace Ostrand::Platform
{

// Interpolation of one value kind. Integers round to the nearest whole number (halves away from
// zero); other kinds need `a + (b - a) * t`.
template <class T>
struct TweenLerp
{
    static T Lerp(const T& a, const T& b, double t) { return a + (b - a) * static_cast<float>(t); }
};

template <>
struct TweenLerp<int>
{
    static int Lerp(int a, int b, double t)
    {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
};

template <>
struct TweenLerp<Color>
{
    static Color Lerp(const Color& a, const Color& b, double t)
    {
        return Color::Lerp(a, b, static_cast<float>(t));
    }
};

template <>
struct TweenLerp<double>
{
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
};

// A tween of one value reached through a getter and a setter. The start value is read when the
// tween first starts, unless it was given.
template <class T>
class Tweener : public Tween
{
public:
    // Kept inside the tween: a getter and setter bound to a component fit, so making a tween
    // allocates only its own (pooled) block.
    using Getter = InplaceFunction<T()>;
    using Setter = InplaceFunction<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, double duration)
        : Tween(duration),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_EndValue(end),
          m_FinalEnd(end)
    {
    }

    // New start and end values; they take effect from the next step or restart.
    Tweener& ChangeValues(const T& start, const T& end)
    {
        m_StartValue = start;
        m_StartGiven = true;
        m_EndValue = end;
        ResolveEnd();
        return *this;
    }
    // New end value; the start value is taken again from the getter now.
    Tweener& ChangeEndValue(const T& end)
    {
        if (m_Getter)
        {
            m_StartValue = m_Getter();
            m_StartGiven = true;
        }
        m_EndValue = end;
        ResolveEnd();
        return *this;
    }
    Tweener& ChangeStartValue(const T& start)
    {
        m_StartValue = start;
        m_StartGiven = true;
        ResolveEnd();
        return *this;
    }

    const T& StartValue() const { return m_StartValue; }
    // The value reached at the end (for a relative tween: start plus offset).
    const T& EndValue() const { return m_FinalEnd; }

protected:
    void Startup() override
    {
        if (!m_StartGiven && m_Getter)
        {
            m_StartValue = m_Getter();
        }
        m_StartGiven = true;
        ResolveEnd();
    }
    void Apply(double progress) override
    {
        if (m_Setter)
        {
            m_Setter(TweenLerp<T>::Lerp(m_StartValue, m_FinalEnd, progress));
        }
    }
    // Rotations and relative tweens turn the given end value into the one reached.
    virtual T ResolvedEnd(const T& start, const T& end) const
    {
        if constexpr (requires(T a, T b) { a + b; })
        {
            return IsRelative() ? static_cast<T>(start + end) : end;
        }
        return end;
    }

    const Getter& ValueGetter() const { return m_Getter; }

private:
    void ResolveEnd() { m_FinalEnd = m_StartGiven ? ResolvedEnd(m_StartValue, m_EndValue) : m_EndValue; }

    Getter m_Getter;
    Setter m_Setter;
    T m_StartValue{};
    T m_EndValue;
    T m_FinalEnd;
    bool m_StartGiven = false;
};

template <class T>
using TweenerHandle = std::shared_ptr<Tweener<T>>;

}  // namespace Ostrand::Platform
