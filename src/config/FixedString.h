#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Cfg
{

// A string literal usable as a template argument: a table's registry key, a record's schema name.
template <std::size_t N>
struct FixedString
{
    char Data[N]{};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, Data); }  // NOLINT: implicit
    constexpr std::string_view View() const { return {Data, N - 1}; }
};

}  // namespace Cfg
