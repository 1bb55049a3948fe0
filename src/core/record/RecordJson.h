#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/EnumTraits.h"
#include "core/record/RecordTypes.h"
#include "platform/BigInteger.h"
#include "platform/Json.h"
#include "platform/OrderedMap.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// A text that is not JSON, or whose values do not fit the member types.
class RecordJsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The saved form of the player record, the device store's scopes and the spending records.
//
// A record type lists its members once, in written order (properties before fields, as the saved
// text has them), in a static `Members(self, visitor)`:
//     template <class S, class V> static void Members(S& s, V& v) { v("Id", s.Id); v("Num", s.Num); }
// A member with a getter only is listed as `v.WriteOnly("Name", s.Name())`: written, never read.
//
// Writing goes through the exact writer (compact, pure ASCII, doubles with ".0"). Reading starts
// from a default-constructed object, matches members by exact name, skips names the type lacks,
// reads map keys from decimal text or an enum name or number, and raises RecordJsonError on a
// value of the wrong kind.
class RecordJson
{
public:
    RecordJson() = delete;

    template <class T>
    static std::string ToJson(const T& value);
    template <class T>
    static void Write(Platform::JsonWriter& writer, const T& value);

    // Throws RecordJsonError.
    template <class T>
    static T FromJson(std::string_view text);
    template <class T>
    static void Read(const nlohmann::ordered_json& json, T& value);
    // The same without throwing: false (and `error` filled) when the text does not fit T.
    template <class T>
    static bool TryFromJson(std::string_view text, T& value, std::string* error = nullptr);

    [[noreturn]] static void Fail(std::string_view member, std::string_view what);
};

namespace RecordJsonDetail
{

struct ProbeVisitor
{
    template <class T>
    void operator()(std::string_view, T&)
    {
    }
    template <class T>
    void WriteOnly(std::string_view, const T&)
    {
    }
};

template <class T>
concept RecordType = requires(T& t, ProbeVisitor& v) { T::Members(t, v); };

template <class T>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T>
struct IsVector : std::false_type
{
};
template <class T>
struct IsVector<std::vector<T>> : std::true_type
{
};
template <class T>
struct IsMap : std::false_type
{
};
template <class K, class V, class H, class E>
struct IsMap<tsl::ordered_map<K, V, H, E>> : std::true_type
{
};
template <class T>
struct IsPair : std::false_type
{
};
template <class K, class V>
struct IsPair<KeyValuePair<K, V>> : std::true_type
{
};
template <class T>
struct IsTuple : std::false_type
{
};
template <class... T>
struct IsTuple<ValueTuple<T...>> : std::true_type
{
};

template <class T>
concept IntegerValue = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// ---- map keys ----

template <class K>
std::string KeyText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
    {
        return key;
    }
    else if constexpr (Cfg::ConfigEnum<K>)
    {
        return Cfg::EnumToString(key);
    }
    else if constexpr (std::is_enum_v<K>)
    {
        return std::to_string(static_cast<std::int64_t>(key));
    }
    else
    {
        static_assert(IntegerValue<K>, "map keys are integers, enums or strings");
        return std::to_string(key);
    }
}

template <class I>
std::optional<I> ParseDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
        {
            return std::nullopt;
        }
    }
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    {
        return std::nullopt;
    }
    return value;
}

template <class K>
K ParseKey(const std::string& text, std::string_view member)
{
    if constexpr (std::is_same_v<K, std::string>)
    {
        return text;
    }
    else if constexpr (std::is_enum_v<K>)
    {
        if constexpr (Cfg::ConfigEnum<K>)
        {
            if (auto named = Cfg::EnumParse<K>(text))
            {
                return *named;
            }
        }
        if (auto number = RecordJsonDetail::ParseDecimal<std::underlying_type_t<K>>(text))
        {
            return static_cast<K>(*number);
        }
        RecordJson::Fail(member, "map key \"" + text + "\" is no member name or number");
    }
    else
    {
        if (auto number = RecordJsonDetail::ParseDecimal<K>(text))
        {
            return *number;
        }
        RecordJson::Fail(member, "map key \"" + text + "\" is not a decimal integer");
    }
}

// ---- writing ----

template <class T>
void WriteValue(Platform::JsonWriter& w, const T& value);

struct MemberWriter
{
    Platform::JsonWriter& w;

    template <class T>
    void operator()(std::string_view name, const T& value)
    {
        w.Key(name);
        RecordJsonDetail::WriteValue(w, value);
    }
    template <class T>
    void WriteOnly(std::string_view name, const T& value)
    {
        (*this)(name, value);
    }
};

template <class T>
void WriteValue(Platform::JsonWriter& w, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        w.Bool(value);
    }
    else if constexpr (IntegerValue<T>)
    {
        w.Int(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_enum_v<T>)
    {
        w.Int(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        w.Float(value);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        w.Double(value);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        w.String(value);
    }
    else if constexpr (std::is_same_v<T, Platform::BigInteger>)
    {
        w.BigInt(value);
    }
    else if constexpr (std::is_same_v<T, Platform::Vector2>)
    {
        w.BeginObject();
        w.Key("x");
        w.Double(value.x);
        w.Key("y");
        w.Double(value.y);
        w.EndObject();
    }
    else if constexpr (IsOptional<T>::value)
    {
        if (value)
        {
            RecordJsonDetail::WriteValue(w, *value);
        }
        else
        {
            w.Null();
        }
    }
    else if constexpr (IsVector<T>::value)
    {
        w.BeginArray();
        for (const auto& item : value)
        {
            RecordJsonDetail::WriteValue(w, item);
        }
        w.EndArray();
    }
    else if constexpr (IsMap<T>::value)
    {
        w.BeginObject();
        for (const auto& [key, item] : value)
        {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
            {
                w.Key(key);
            }
            else
            {
                w.Key(RecordJsonDetail::KeyText(key));
            }
            RecordJsonDetail::WriteValue(w, item);
        }
        w.EndObject();
    }
    else if constexpr (IsPair<T>::value)
    {
        w.BeginObject();
        w.Key("key");
        RecordJsonDetail::WriteValue(w, value.Key);
        w.Key("value");
        RecordJsonDetail::WriteValue(w, value.Value);
        w.EndObject();
    }
    else if constexpr (IsTuple<T>::value)
    {
        w.BeginObject();
        w.Key("Item1");
        RecordJsonDetail::WriteValue(w, value.Item1);
        w.Key("Item2");
        RecordJsonDetail::WriteValue(w, value.Item2);
        if constexpr (requires { value.Item4; })
        {
            w.Key("Item3");
            RecordJsonDetail::WriteValue(w, value.Item3);
            w.Key("Item4");
            RecordJsonDetail::WriteValue(w, value.Item4);
        }
        w.EndObject();
    }
    else
    {
        static_assert(RecordType<T>, "a type the record serialiser does not know");
        w.BeginObject();
        MemberWriter members{w};
        T::Members(value, members);
        w.EndObject();
    }
}

// ---- reading ----

template <class T>
void ReadValue(const nlohmann::ordered_json& j, T& value, std::string_view member);

struct MemberReader
{
    const nlohmann::ordered_json& object;

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        // Names are matched exactly; the last of repeated names wins, as a later assignment would.
        const nlohmann::ordered_json* found = nullptr;
        for (const auto& [key, item] : object.items())
        {
            if (key == name)
            {
                found = &item;
            }
        }
        if (found)
        {
            RecordJsonDetail::ReadValue(*found, value, name);
        }
    }
    template <class T>
    void WriteOnly(std::string_view, const T&)
    {
    }
};

template <class I>
I ReadInteger(const nlohmann::ordered_json& j, std::string_view member)
{
    using Limits = std::numeric_limits<I>;
    if (j.is_number_integer() && !j.is_number_unsigned())
    {
        auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max()))
        {
            return static_cast<I>(v);
        }
    }
    else if (j.is_number_unsigned())
    {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max()))
        {
            return static_cast<I>(v);
        }
    }
    else if (j.is_number_float())
    {
        // A whole number written with a point ("3.0") still fits an integer member.
        double d = j.get<double>();
        if (d == static_cast<double>(static_cast<std::int64_t>(d)) && d >= static_cast<double>(Limits::min()) &&
            d <= static_cast<double>(Limits::max()))
        {
            return static_cast<I>(d);
        }
    }
    else if (j.is_string())
    {
        if (auto parsed = RecordJsonDetail::ParseDecimal<I>(j.get_ref<const std::string&>()))
        {
            return *parsed;
        }
    }
    RecordJson::Fail(member, "expected an integer that fits, found " + j.dump());
}

template <class T>
void ReadValue(const nlohmann::ordered_json& j, T& value, std::string_view member)
{
    if constexpr (IsOptional<T>::value)
    {
        if (j.is_null())
        {
            value.reset();
        }
        else
        {
            value.emplace();
            RecordJsonDetail::ReadValue(j, *value, member);
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (!j.is_boolean())
        {
            RecordJson::Fail(member, "expected true or false");
        }
        value = j.get<bool>();
    }
    else if constexpr (IntegerValue<T>)
    {
        value = RecordJsonDetail::ReadInteger<T>(j, member);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        if constexpr (Cfg::ConfigEnum<T>)
        {
            if (j.is_string())
            {
                if (auto named = Cfg::EnumParse<T>(j.get_ref<const std::string&>()))
                {
                    value = *named;
                    return;
                }
            }
        }
        value = static_cast<T>(RecordJsonDetail::ReadInteger<std::underlying_type_t<T>>(j, member));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        if (!j.is_number())
        {
            RecordJson::Fail(member, "expected a number");
        }
        value = static_cast<T>(j.get<double>());
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        // A string member has no null of its own: null reads as the empty text.
        if (j.is_null())
        {
            value.clear();
            return;
        }
        if (!j.is_string())
        {
            RecordJson::Fail(member, "expected a string");
        }
        value = j.get_ref<const std::string&>();
    }
    else if constexpr (std::is_same_v<T, Platform::BigInteger>)
    {
        if (j.is_string())
        {
            if (auto parsed = Platform::BigInteger::TryParse(j.get_ref<const std::string&>()))
            {
                value = std::move(*parsed);
                return;
            }
            RecordJson::Fail(member, "expected a decimal integer text");
        }
        if (j.is_number_integer())
        {
            value = j.is_number_unsigned() ? Platform::BigInteger(j.get<std::uint64_t>())
                                           : Platform::BigInteger(j.get<std::int64_t>());
            return;
        }
        RecordJson::Fail(member, "expected a big integer as text");
    }
    else if constexpr (std::is_same_v<T, Platform::Vector2>)
    {
        if (!j.is_object())
        {
            RecordJson::Fail(member, "expected an object");
        }
        value = {};
        MemberReader reader{j};
        reader("x", value.x);
        reader("y", value.y);
    }
    else if constexpr (IsVector<T>::value)
    {
        if (!j.is_array())
        {
            RecordJson::Fail(member, "expected an array");
        }
        value.clear();
        value.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
        {
            RecordJsonDetail::ReadValue(j[i], value[i], member);
        }
    }
    else if constexpr (IsMap<T>::value)
    {
        if (!j.is_object())
        {
            RecordJson::Fail(member, "expected an object");
        }
        value.clear();
        value.reserve(j.size());
        for (const auto& [key, item] : j.items())
        {
            auto& slot = value[RecordJsonDetail::ParseKey<typename T::key_type>(key, member)];
            RecordJsonDetail::ReadValue(item, slot, member);
        }
    }
    else if constexpr (IsPair<T>::value)
    {
        if (!j.is_object())
        {
            RecordJson::Fail(member, "expected an object");
        }
        value = {};
        MemberReader reader{j};
        reader("key", value.Key);
        reader("value", value.Value);
    }
    else if constexpr (IsTuple<T>::value)
    {
        if (!j.is_object())
        {
            RecordJson::Fail(member, "expected an object");
        }
        value = {};
        MemberReader reader{j};
        reader("Item1", value.Item1);
        reader("Item2", value.Item2);
        if constexpr (requires { value.Item4; })
        {
            reader("Item3", value.Item3);
            reader("Item4", value.Item4);
        }
    }
    else
    {
        static_assert(RecordType<T>, "a type the record serialiser does not know");
        if (!j.is_object())
        {
            RecordJson::Fail(member, "expected an object");
        }
        value = T{};
        MemberReader reader{j};
        T::Members(value, reader);
    }
}

}  // namespace RecordJsonDetail

template <class T>
void RecordJson::Write(Platform::JsonWriter& writer, const T& value)
{
    RecordJsonDetail::WriteValue(writer, value);
}

template <class T>
std::string RecordJson::ToJson(const T& value)
{
    Platform::JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

template <class T>
void RecordJson::Read(const nlohmann::ordered_json& json, T& value)
{
    RecordJsonDetail::ReadValue(json, value, "(root)");
}

template <class T>
T RecordJson::FromJson(std::string_view text)
{
    std::string error;
    auto json = Platform::Json::Parse(text, &error);
    if (!json)
    {
        throw RecordJsonError("not JSON: " + error);
    }
    T value{};
    Read(*json, value);
    return value;
}

template <class T>
bool RecordJson::TryFromJson(std::string_view text, T& value, std::string* error)
{
    try
    {
        value = FromJson<T>(text);
        return true;
    }
    catch (const RecordJsonError& e)
    {
        if (error)
        {
            *error = e.what();
        }
        return false;
    }
}

}  // namespace Ostrand::Game
