#pragma once

#include "platform/BigInteger.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Ostrand::Platform
{

// One argument of a composite format: a number, a big integer, a bool or a text. It refers to the
// caller's value, so it lives only for the call it is passed to.
class FormatArg
{
public:
    template <Integer T>
    requires(!std::same_as<T, char>)
        FormatArg(T value)  // NOLINT: implicit, the arguments of a composite format are plain values
    {
        if constexpr (std::is_signed_v<T>)
            m_Value = static_cast<std::int64_t>(value);
        else
            m_Value = static_cast<std::uint64_t>(value);
    }
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(bool value) : m_Value(value) {}
    FormatArg(const BigInteger& value) : m_Value(&value) {}
    FormatArg(std::string_view value) : m_Value(value) {}
    FormatArg(const std::string& value) : m_Value(std::string_view(value)) {}
    FormatArg(const char* value) : m_Value(std::string_view(value)) {}

    using Variant =
        std::variant<std::int64_t, std::uint64_t, float, double, bool, const BigInteger*, std::string_view>;
    const Variant& Get() const { return m_Value; }

private:
    Variant m_Value;
};

// Number and text formatting under the fixed en-US culture ("." decimal point, "," groups).
//
// Floats are first taken to 7 significant digits and doubles to 15 (correctly rounded); every
// format then works on those digits and rounds halves away from zero, so 0.125f with "0.##" gives
// "0.13" and 2.675 with "F2" gives "2.68". A value that rounds to zero loses its sign.
//
// Format strings:
//   "G", "G<n>"   general: plain digits, or d.ddE+xx when the exponent is >= n or below -5
//                 (n defaults to 7 for float, 15 for double; integers never use the exponent form)
//   "F<n>"        fixed, n decimals (default 2)
//   "P<n>"        percent: value x 100 with group separators and n decimals, then "%" ("12.5%")
//   custom        "0" and "#" digit places, one ".", "%" (x 100, shown); other characters are kept
//                 as literal text before or after the digit places: "0.##", "0.00", "00", "#0.0000"
class Format
{
public:
    Format() = delete;

    static std::string General(float value);
    static std::string General(double value);

    // Formats one value with a format string as above. An unknown or malformed format gives the
    // value's general text and, when `error` is given, a description there.
    static std::string Number(const FormatArg& value, std::string_view format, std::string* error = nullptr);

    // Composite format: "{0}" ... "{n}" take the arguments, "{0:00}" applies a format string,
    // "{{" and "}}" are literal braces. A malformed or unmatched placeholder is kept as it stands
    // (a warning is logged unless `error` is given, which then receives the description).
    static std::string Composite(std::string_view format, std::span<const FormatArg> args,
                                 std::string* error = nullptr);
    static std::string Composite(std::string_view format, std::initializer_list<FormatArg> args)
    {
        return Composite(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <class... Args>
    static std::string Composite(std::string_view format, const Args&... args) requires(
        sizeof...(Args) > 0 && (std::constructible_from<FormatArg, const Args&> && ...))
    {
        const FormatArg list[] = {FormatArg(args)...};
        return Composite(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
};

}  // namespace Ostrand::Platform
