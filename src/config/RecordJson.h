#pragma once

#include "config/EnumTraits.h"
#include "config/FieldTraits.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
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
        : std::runtime_error(message), m_Field(std::move(field))
    {
    }
    const std::string& Field() const { return m_Field; }

private:
    std::string m_Field;
};

// Fills a record from its JSON source, walking the record's Visit list. A record is an object
// holding exactly its stored fields; enums are member names, big integers texts by the table-text
// rule, vectors arrays of numbers, optional values null or a value, maps arrays of [key, value].
// The walk is made per record; every look at the JSON values is a function compiled once
// (RecordJson.cpp), so that the record's files need not see the JSON library at all.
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

    RecordJsonImport(const nlohmann::json& object, Path& path) : m_Object(object), m_Path(&path) {}

    template <class T>
    void Field(std::string_view name, T& field)
    {
        m_Seen.push_back(name);
        ImportValue(Member(m_Object, name, *m_Path), field, *m_Path);
        m_Path->pop_back();
    }

    // The member of an object, with its name pushed on the path; raises for a missing member.
    static const nlohmann::json& Member(const nlohmann::json& object, std::string_view name, Path& path);
    // Raises for a member of the object that is not among the record's fields.
    static void CheckFields(const nlohmann::json& object, const std::vector<std::string_view>& seen,
                            Path& path);
    [[noreturn]] static void Fail(const Path& path, const std::string& message);

    static bool IsNull(const nlohmann::json& j);
    // Raises unless the value is an object.
    static void ExpectObject(const nlohmann::json& j, const Path& path);
    // The length of an array holding a list; raises for any other value.
    static std::size_t ListSize(const nlohmann::json& j, const Path& path);
    // The length of an array holding a map's pairs; raises for any other value.
    static std::size_t MapSize(const nlohmann::json& j, const Path& path);
    static const nlohmann::json& Item(const nlohmann::json& j, std::size_t i);
    // Item i of a map's array, a [key, value] pair; raises for anything else.
    static const nlohmann::json& Pair(const nlohmann::json& j, std::size_t i, const Path& path);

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
            ExpectObject(j, path);
            RecordJsonImport fields(j, path);
            value.Visit(fields);
            CheckFields(j, fields.m_Seen, path);
        }
        else if constexpr (IsOptional<T>)
        {
            if (IsNull(j))
                value.reset();
            else
                ImportValue(j, value.emplace(), path);
        }
        else if constexpr (IsList<T>)
        {
            const std::size_t size = ListSize(j, path);
            value.clear();
            value.reserve(size);
            for (std::size_t i = 0; i < size; ++i)
            {
                path.push_back("[" + std::to_string(i) + "]");
                typename T::value_type item{};
                ImportValue(Item(j, i), item, path);
                value.push_back(std::move(item));
                path.pop_back();
            }
        }
        else if constexpr (IsMap<T>)
        {
            const std::size_t size = MapSize(j, path);
            value.clear();
            for (std::size_t i = 0; i < size; ++i)
            {
                path.push_back("[" + std::to_string(i) + "]");
                const auto& pair = Pair(j, i, path);
                typename T::key_type key{};
                ImportValue(Item(pair, 0), key, path);
                typename T::mapped_type item{};
                ImportValue(Item(pair, 1), item, path);
                if (!value.emplace(std::move(key), std::move(item)).second)
                    FailDuplicateKey(Item(pair, 0), path);
                path.pop_back();
            }
        }
        else if constexpr (requires { Read(j, value, path); })
            Read(j, value, path);
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

    const nlohmann::json& m_Object;
    Path* m_Path = nullptr;
    std::vector<std::string_view> m_Seen;
};

}  // namespace Cfg
