#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Cfg
{

// Member names are data: tables, saves and asset paths carry them as text, misspellings included.
template <class E>
struct EnumMember
{
    std::string_view Name;
    E Value;
};

// Specialised by CFG_ENUM with the members in declaration order.
template <class E>
struct EnumTraits;

template <class E>
concept ConfigEnum = std::is_enum_v<E> && requires
{
    EnumTraits<E>::Members;
};

// The member name of a number, none when no member has it (a table may hold any number).
template <ConfigEnum E>
constexpr std::optional<std::string_view> EnumName(E value)
{
    for (const auto& m : EnumTraits<E>::Members)
        if (m.Value == value)
            return m.Name;
    return std::nullopt;
}

// The member name, or the decimal digits of a number that names no member.
template <ConfigEnum E>
std::string EnumToString(E value)
{
    if (auto name = EnumName(value))
        return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(value));
}

// Exact, case-sensitive match of a member name.
template <ConfigEnum E>
constexpr std::optional<E> EnumParse(std::string_view name)
{
    for (const auto& m : EnumTraits<E>::Members)
        if (m.Name == name)
            return m.Value;
    return std::nullopt;
}

// Every member, ordered by number (the declaration order is not always the number order).
template <ConfigEnum E>
inline constexpr auto EnumValues = []
{
    std::array<E, std::size(EnumTraits<E>::Members)> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = EnumTraits<E>::Members[i].Value;
    std::sort(values.begin(), values.end());
    return values;
}();

}  // namespace Cfg

#define CFG_ENUM_DECLARE_MEMBER(name, number) name = number,
#define CFG_ENUM_LIST_MEMBER(name, number) {#name, Type::name},

// Declares a config enumeration (a 32-bit signed integer type) and its member list from one
// X-macro of (name, number) pairs, so the names and the numbers cannot drift apart.
#define CFG_ENUM(Enum, MEMBERS)                                                        \
    enum class Enum : std::int32_t                                                     \
    {                                                                                  \
        MEMBERS(CFG_ENUM_DECLARE_MEMBER)                                               \
    };                                                                                 \
    template <>                                                                        \
    struct EnumTraits<Enum>                                                            \
    {                                                                                  \
        using Type = Enum;                                                             \
        static constexpr std::string_view TypeName = #Enum;                            \
        static constexpr EnumMember<Enum> Members[] = {MEMBERS(CFG_ENUM_LIST_MEMBER)}; \
    };
