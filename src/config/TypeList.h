#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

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

namespace TypeListDetail
{
template <class List, std::size_t Begin, class Indexes>
struct Slice;
template <class... T, std::size_t Begin, std::size_t... I>
struct Slice<TypeList<T...>, Begin, std::index_sequence<I...>>
{
    using Type = TypeList<std::tuple_element_t<Begin + I, std::tuple<T...>>...>;
};
}  // namespace TypeListDetail

// The types of a list from Begin up to, not including, End.
template <class List, std::size_t Begin, std::size_t End>
using Slice = typename TypeListDetail::Slice<List, Begin, std::make_index_sequence<End - Begin>>::Type;

}  // namespace Cfg
