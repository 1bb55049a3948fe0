#pragma once

#include "platform/tween/Tweener.h"

namespace Ostrand::Platform
{

enum class RotateMode
{
    Shortest,   // to the angle, the short way round (at most half a turn)
    Beyond360,  // to the angle as given: 0 to 359 turns almost a full circle, 0 to 720 twice
    Add,        // by the angle, added to the start
};

// A tween of an angle in degrees.
class RotateTween : public Tweener<float>
{
public:
    RotateTween(Getter getter, Setter setter, float angle, double duration, RotateMode mode)
        : Tweener<float>(std::move(getter), std::move(setter), angle, duration), m_Mode(mode)
    {
    }
    RotateMode Mode() const { return m_Mode; }

protected:
    float ResolvedEnd(const float& start, const float& end) const override;

private:
    RotateMode m_Mode;
};

}  // namespace Ostrand::Platform
