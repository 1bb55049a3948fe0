#pragma once

#include "config/EnumTraits.h"
#include "config/FieldTraits.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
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
// The walk is made per record; the values of the field types are read by functions compiled once
// (RecordJson.cpp), so that no record's file carries the JSON library's code of its own.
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
    using Path = std::vector<std::string>;

    RecordJsonImport(const nlohmann::json& object, Path& path) : object(object), path(&path) {}

    template <class T>
    void Field(std::string_view name, T& field)
    {
        seen.push_back(name);
        ImportValue(Member(object, name, *path), field, *path);
        path->pop_back();
    }

    // The member of an object, with its name pushed on the path; raises for a missing member.
    static const nlohmann::json& Member(const nlohmann::json& object, std::string_view name, Path& path);
    // Raises for a member of the object that is not among the record's fields.
    static void CheckFields(const nlohmann::json& object, const std::vector<std::string_view>& seen,
                            Path& path);
    [[noreturn]] static void Fail(const Path& path, const std::string& message);
    // Raises unless the value is of the kind, "an object" or "an array".
    static void Expect(const nlohmann::json& j, bool isKind, const char* kind, const Path& path);

    template <class I>
    static I Integer(const nlohmann::json& j, const Path& path, const char* what);
    static void Read(const nlohmann::json& j, bool& value, const Path& path);
    static void Read(const nlohmann::json& j, std::int32_t& value, const Path& path);
    static void Read(const nlohmann::json& j, std::int64_t& value, const Path& path);
    static void Read(const nlohmann::json& j, float& value, const Path& path);
    static void Read(const nlohmann::json& j, std::string& value, const Path& path);
    static void Read(const nlohmann::json& j, Ostrand::Platform::Vector2& value, const Path& path);
    static void Read(const nlohmann::json& j, Ostrand::Platform::Vector3& value, const Path& path);
    static void Read(const nlohmann::json& j, Ostrand::Platform::BigInteger& value, const Path& path);
    // The text of an enumeration member; raises when the value is no string.
    static const std::string& EnumText(const nlohmann::json& j, std::string_view typeName, const Path& path);
    [[noreturn]] static void FailUnknownMember(const nlohmann::json& j, std::string_view typeName,
                                               const Path& path);
    [[noreturn]] static void FailDuplicateKey(const nlohmann::json& key, const Path& path);

    template <class T>
    static void ImportValue(const nlohmann::json& j, T& value, Path& path)
    {
        if constexpr (ConfigEnum<T>)
        {
            auto parsed = EnumParse<T>(EnumText(j, EnumTraits<T>::TypeName, path));
            if (!parsed)
                FailUnknownMember(j, EnumTraits<T>::TypeName, path);
            value = *parsed;
        }
        else if constexpr (IsRecord<T>)
        {
            Expect(j, j.is_object(), "an object", path);
            RecordJsonImport fields(j, path);
            value.Visit(fields);
            CheckFields(j, fields.seen, path);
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
            Expect(j, j.is_array(), "an array", path);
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
                    FailDuplicateKey(pair[0], path);
                path.pop_back();
            }
        }
        else
            Read(j, value, path);
    }

    const nlohmann::json& object;
    Path* path = nullptr;
    std::vector<std::string_view> seen;
};

}  // namespace Cfg
