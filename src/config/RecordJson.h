#pragma once

#include "config/EnumTraits.h"
#include "config/FieldTraits.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cfg
{

// A design-data source value that does not fit its field; Field is the path ("Items[1].Num").
class SourceError : public std::runtime_error
{
public:
    SourceError(std::string field, const std::string& message)
        : std::runtime_error(message), field(std::move(field))
    {
    }
    const std::string& Field() const { return field; }

private:
    std::string field;
};

// Fills a record from its JSON source, walking the record's Visit list. A record is an object
// holding exactly its stored fields; enums are member names, big integers texts by the table-text
// rule, vectors arrays of numbers, optional values null or a value, maps arrays of [key, value].
class RecordJsonImport
{
public:
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        Field(name, field);
    }
    template <class T, class Table, class Target>
    void operator()(std::string_view name, T& field, RefField<Table, Target>)
    {
        Field(name, field);
    }

    // Raises SourceError naming the field that does not fit.
    template <class R>
    static void Import(const nlohmann::json& value, R& record)
    {
        std::vector<std::string> path;
        ImportValue(value, record, path);
    }

private:
    RecordJsonImport(const nlohmann::json& object, std::vector<std::string>& path)
        : object(object), path(&path)
    {
    }

    template <class T>
    void Field(std::string_view name, T& field)
    {
        seen.push_back(name);
        path->push_back(path->empty() ? std::string(name) : "." + std::string(name));
        auto it = object.find(name);
        if (it == object.end())
            Fail(*path, "missing field");
        ImportValue(*it, field, *path);
        path->pop_back();
    }

    [[noreturn]] static void Fail(const std::vector<std::string>& path, const std::string& message)
    {
        std::string field;
        for (const auto& part : path)
            field += part;
        throw SourceError(field, message);
    }

    template <class I>
    static I Integer(const nlohmann::json& j, const std::vector<std::string>& path, const char* what)
    {
        if (j.is_number_unsigned())
        {
            const auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
                return static_cast<I>(v);
        }
        else if (j.is_number_integer())
        {
            const auto v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<I>::min() && v <= std::numeric_limits<I>::max())
                return static_cast<I>(v);
        }
        else
            Fail(path, std::string("expected ") + what + ", found " + j.type_name());
        Fail(path, std::string("out of range for ") + what + ": " + j.dump());
    }

    static float Float(const nlohmann::json& j, const std::vector<std::string>& path)
    {
        if (!j.is_number())
            Fail(path, std::string("expected a number, found ") + j.type_name());
        const auto v = static_cast<float>(j.get<double>());
        if (!std::isfinite(v))
            Fail(path, "out of range for a float: " + j.dump());
        return v;
    }

    template <class T>
    static void ImportValue(const nlohmann::json& j, T& value, std::vector<std::string>& path)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            if (!j.is_boolean())
                Fail(path, std::string("expected true or false, found ") + j.type_name());
            value = j.get<bool>();
        }
        else if constexpr (std::is_same_v<T, std::int32_t>)
            value = Integer<std::int32_t>(j, path, "an int");
        else if constexpr (std::is_same_v<T, std::int64_t>)
            value = Integer<std::int64_t>(j, path, "a long");
        else if constexpr (std::is_same_v<T, float>)
            value = Float(j, path);
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (!j.is_string())
                Fail(path, std::string("expected a string, found ") + j.type_name());
            value = j.get<std::string>();
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::Vector2> ||
                           std::is_same_v<T, Ostrand::Platform::Vector3>)
        {
            constexpr std::size_t size = std::is_same_v<T, Ostrand::Platform::Vector2> ? 2 : 3;
            if (!j.is_array() || j.size() != size)
                Fail(path, "expected an array of " + std::to_string(size) + " numbers");
            value.x = Float(j[0], path);
            value.y = Float(j[1], path);
            if constexpr (size == 3)
                value.z = Float(j[2], path);
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::BigInteger>)
        {
            if (!j.is_string())
                Fail(path, std::string("expected a big integer as text, found ") + j.type_name());
            auto parsed = Ostrand::Platform::BigInteger::TryParseTableText(j.get_ref<const std::string&>());
            if (!parsed)
                Fail(path, "malformed big integer " + j.dump());
            value = std::move(*parsed);
        }
        else if constexpr (ConfigEnum<T>)
        {
            if (!j.is_string())
                Fail(path, std::string("expected a member name of ") + std::string(EnumTraits<T>::TypeName) +
                               ", found " + j.type_name());
            auto parsed = EnumParse<T>(j.get_ref<const std::string&>());
            if (!parsed)
                Fail(path, "unknown " + std::string(EnumTraits<T>::TypeName) + " member " + j.dump());
            value = *parsed;
        }
        else if constexpr (IsRecord<T>)
        {
            if (!j.is_object())
                Fail(path, std::string("expected an object, found ") + j.type_name());
            RecordJsonImport fields(j, path);
            value.Visit(fields);
            for (auto it = j.begin(); it != j.end(); ++it)
            {
                if (std::find(fields.seen.begin(), fields.seen.end(), it.key()) == fields.seen.end())
                {
                    path.push_back(path.empty() ? it.key() : "." + it.key());
                    Fail(path, "unknown field");
                }
            }
        }
        else if constexpr (IsOptional<T>)
        {
            if (j.is_null())
                value.reset();
            else
                ImportValue(j, value.emplace(), path);
        }
        else if constexpr (IsList<T>)
        {
            if (!j.is_array())
                Fail(path, std::string("expected an array, found ") + j.type_name());
            value.clear();
            value.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i)
            {
                path.push_back("[" + std::to_string(i) + "]");
                typename T::value_type item{};
                ImportValue(j[i], item, path);
                value.push_back(std::move(item));
                path.pop_back();
            }
        }
        else if constexpr (IsMap<T>)
        {
            if (!j.is_array())
                Fail(path, "expected an array of [key, value] pairs");
            value.clear();
            for (std::size_t i = 0; i < j.size(); ++i)
            {
                path.push_back("[" + std::to_string(i) + "]");
                const auto& pair = j[i];
                if (!pair.is_array() || pair.size() != 2)
                    Fail(path, "expected a [key, value] pair");
                typename T::key_type key{};
                ImportValue(pair[0], key, path);
                typename T::mapped_type item{};
                ImportValue(pair[1], item, path);
                if (!value.emplace(std::move(key), std::move(item)).second)
                    Fail(path, "duplicate key " + pair[0].dump() + " in the map");
                path.pop_back();
            }
        }
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

    const nlohmann::json& object;
    std::vector<std::string>* path = nullptr;
    std::vector<std::string_view> seen;
};

}  // namespace Cfg
