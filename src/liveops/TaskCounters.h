#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Task counters are 32-bit in the saved record. Amounts come from events (summon experience, prop
// changes of any size), so an addition is held at the counter's range instead of wrapping.
struct TaskCounters
{
    static constexpr int Max = std::numeric_limits<int>::max();
    static constexpr int Min = std::numeric_limits<int>::min();

    static int Add(int count, std::int64_t amount)
    {
        const std::int64_t room = static_cast<std::int64_t>(Max) - count;
        const std::int64_t floor = static_cast<std::int64_t>(Min) - count;
        if (amount >= room)
        {
            return Max;
        }
        if (amount <= floor)
        {
            return Min;
        }
        return static_cast<int>(count + amount);
    }

    // The size of a change, whatever its sign, held at the 64-bit range.
    static std::int64_t Magnitude(const Platform::BigInteger& amount)
    {
        const std::optional<std::int64_t> value = amount.TryToInt64();
        if (!value)
        {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (*value == std::numeric_limits<std::int64_t>::min())
        {
            return std::numeric_limits<std::int64_t>::max();
        }
        return *value < 0 ? -*value : *value;
    }
};

}  // namespace Ostrand::Game
