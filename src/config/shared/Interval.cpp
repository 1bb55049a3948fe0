/*
 * Draws random numbers from an interval; the overloads without a source pass the global one on.
 */
#include "config/shared/Interval.h"

#include "config/TableCode.h"
#include "platform/Random.h"

#include <cstdint>

namespace Cfg
{

using Ostrand::Platform::Random;

std::int32_t Interval::Value() const
{
    return Value(Random::Global());
}

float Interval::FloatValue() const
{
    return FloatValue(Random::Global());
}

std::int32_t Interval::Value(Random& random) const
{
    // Min 2 and Max 5 ask for Range(2, 6). Max + 1 would overflow at INT32_MAX, so that bound is
    // passed unchanged.
    return random.Range(Min, Max == INT32_MAX ? Max : Max + 1);
}

float Interval::FloatValue(Random& random) const
{
    // Adding 1 after the conversion to float avoids integer overflow.
    return random.Range(static_cast<float>(Min), static_cast<float>(Max) + 1.0f);
}

}  // namespace Cfg

OSTRAND_CONFIG_RECORD_CODE(Cfg::Interval)
