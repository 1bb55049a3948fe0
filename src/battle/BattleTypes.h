#pragma once

#include <cstdint>

namespace Ostrand::Battle
{

// How a search picks: every unit in reach sorted by x, or a number of random picks.
enum class SearchType : std::int32_t
{
    RangeAll = 0,
    Random = 1,
};

// What a search looks for. Leader is 0, not a flag: compare it by equality.
enum class SearchTargetType : std::int32_t
{
    Leader = 0,
    AllEnemy = 2,
    NoPreDeadEnemy = 4,
    BossEnemy = 8,
};

constexpr bool HasFlag(SearchTargetType value, SearchTargetType flag)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr SearchTargetType operator|(SearchTargetType a, SearchTargetType b)
{
    return static_cast<SearchTargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Ostrand::Battle
