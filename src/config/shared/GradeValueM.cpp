#include "config/shared/GradeValueM.h"

#include <cmath>
#include <limits>
#include "config/TableCode.h"

namespace Cfg
{

namespace
{

// Nearest integer, halves to even, saturated at the 64-bit range; NaN gives 0.
std::int64_t RoundToInt64(float value)
{
    if (std::isnan(value))
        return 0;
    const float rounded = std::nearbyint(value);
    if (rounded >= 9.2233720368547758e18f)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9.2233720368547758e18f)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::int64_t GradeValueM::GetValue(int level) const
{
    if (level == 0)
        return 0;
    std::int64_t v = BaseM;
    for (int i = 1; i < level; ++i)
    {
        const std::int64_t next = RoundToInt64(DeltaM * static_cast<float>(v));
        if (next == v)
            break;  // a fixed point: the remaining steps change nothing
        v = next;
    }
    return v;
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::GradeValueM)
