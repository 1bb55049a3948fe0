/*
 * Works out the angle a rotation ends on; a relative tween adds its angle whatever the mode.
 */
#include "platform/tween/RotateTween.h"

#include <cmath>

namespace Ostrand::Platform
{

float RotateTween::ResolvedEnd(const float& start, const float& end) const
{
    if (IsRelative())
    {
        return start + end;
    }
    switch (m_Mode)
    {
        case RotateMode::Add:
            return start + end;
        case RotateMode::Beyond360:
            return end;
        case RotateMode::Shortest:
        {
            // From 350 to 10 the difference is -340, which becomes 20, so the end is 370. Exact
            // half turns go the positive way.
            double delta = std::fmod(static_cast<double>(end) - start, 360.0);
            if (delta > 180.0)
            {
                delta -= 360.0;
            }
            else if (delta <= -180.0)
            {
                delta += 360.0;
            }
            return static_cast<float>(start + delta);
        }
    }
    return end;
}

}  // namespace Ostrand::Platform
