#pragma once

#include <cstddef>

namespace Cfg
{

// A list of types, for code that works on every table of a list.
template <class... T>
struct TypeList
{
};

template <class List>
struct ListSize;
template <class... T>
struct ListSize<TypeList<T...>>
{
    static constexpr std::size_t Value = sizeof...(T);
};

}  // namespace Cfg
