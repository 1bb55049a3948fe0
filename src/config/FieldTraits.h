#pragma once

#include "config/ConfigBean.h"
#include "config/OrderedMap.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace Cfg
{

template <class T>
inline constexpr bool IsRecord = std::is_base_of_v<ConfigBean, T>;

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsMap = false;
template <class K, class V, class H, class E, class A, class C, class I>
inline constexpr bool IsMap<tsl::ordered_map<K, V, H, E, A, C, I>> = true;

// The class and type of the data member that a member pointer names.
template <class T>
struct MemberPointerTraits;
template <class C, class M>
struct MemberPointerTraits<M C::*>
{
    using Class = C;
    using Type = M;
};
template <auto Member>
using MemberType = typename MemberPointerTraits<decltype(Member)>::Type;

// Whether a value holds records, so walks that only act on records can skip it at compile time.
template <class T>
constexpr bool HoldsRecords()
{
    if constexpr (IsRecord<T>)
        return true;
    else if constexpr (IsList<T> || IsOptional<T>)
        return HoldsRecords<typename T::value_type>();
    else if constexpr (IsMap<T>)
        return HoldsRecords<typename T::mapped_type>();
    else
        return false;
}

// Calls fn on every record that a field value holds: the value itself, an optional's value, the
// items of a list, the values of a map.
template <class T, class F>
void ForEachRecord(T& value, F&& fn)
{
    if constexpr (IsRecord<T>)
        fn(value);
    else if constexpr (!HoldsRecords<T>())
        return;
    else if constexpr (IsOptional<T>)
    {
        if (value)
            ForEachRecord(*value, fn);
    }
    else if constexpr (IsList<T>)
    {
        for (auto& item : value)
            ForEachRecord(item, fn);
    }
    else if constexpr (IsMap<T>)
    {
        for (auto it = value.begin(); it != value.end(); ++it)
            ForEachRecord(it.value(), fn);
    }
}

// A companion `_Ref` field and the table it is resolved from; see ConfigRecord.h.
template <class Table, class Target>
struct RefField
{
    Target& Value;
};

template <class Table>
RefField<Table, const typename Table::RecordType*> Ref(const typename Table::RecordType*& target)
{
    return {target};
}

template <class Table>
RefField<Table, std::vector<const typename Table::RecordType*>> Ref(
    std::vector<const typename Table::RecordType*>& target)
{
    return {target};
}

template <class T>
inline constexpr bool IsRefField = false;
template <class Table, class Target>
inline constexpr bool IsRefField<RefField<Table, Target>> = true;

}  // namespace Cfg
