#include "config/shared/GradeValue.h"

#include <cmath>
#include "config/TableCode.h"

namespace Cfg
{

std::int64_t GradeValue::GetValue(int level) const
{
    if (Grade <= 0)
        return Base;
    const float q = static_cast<float>(static_cast<std::int64_t>(level) - 1) / static_cast<float>(Grade);
    const auto steps = static_cast<std::int64_t>(std::floor(q));
    // Wraps like the 64-bit arithmetic of the data's own tools instead of overflowing.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Base) +
                                     static_cast<std::uint64_t>(Delta) * static_cast<std::uint64_t>(steps));
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::GradeValue)
