#pragma once

#include <cstdint>
#include <vector>

namespace Cfg::Battle
{

// Entry i of a list used in turn (i modulo the count, never negative); a default value for an
// empty list.
template <class T>
T CyclicEntry(const std::vector<T>& list, std::int64_t i)
{
    if (list.empty())
        return T{};
    const auto count = static_cast<std::int64_t>(list.size());
    return list[static_cast<std::size_t>((i % count + count) % count)];
}

}  // namespace Cfg::Battle
