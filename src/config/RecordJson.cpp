/*
 * Checks and reads the JSON values behind the record import, whose templates in the header walk
 * the fields and call in here for each look at a value. Member extends the shared path before a
 * field is read, the typed Read overloads and shape checks test the JSON type before taking a
 * value, and CheckFields runs once the walk has listed the known names. Every mismatch ends in
 * Fail, which throws, so the first one stops the import and may leave the record partly filled.
 */
#include "config/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cfg
{

const nlohmann::json& RecordJsonImport::Member(const nlohmann::json& object, std::string_view name,
                                               Path& path)
{
    // Pushed before the lookup so that a missing field is named in its own error. The caller pops
    // it after a successful read.
    path.push_back(path.empty() ? std::string(name) : "." + std::string(name));
    auto it = object.find(name);
    if (it == object.end())
        Fail(path, "missing field");
    return *it;
}

void RecordJsonImport::CheckFields(const nlohmann::json& object, const std::vector<std::string_view>& seen,
                                   Path& path)
{
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        // Missing fields have already raised during the walk, so this finds only surplus names,
        // such as a misspelt extra one.
        if (std::find(seen.begin(), seen.end(), it.key()) == seen.end())
        {
            path.push_back(path.empty() ? it.key() : "." + it.key());
            Fail(path, "unknown field");
        }
    }
}

void RecordJsonImport::Fail(const Path& path, const std::string& message)
{
    // Parts carry their own dots and brackets, so they join without separators: "Items", "[1]",
    // ".Num" give "Items[1].Num". A fault in the outermost value gives an empty field.
    std::string field;
    for (const auto& part : path)
        field += part;
    throw SourceError(field, message);
}

bool RecordJsonImport::IsNull(const nlohmann::json& j)
{
    return j.is_null();
}

void RecordJsonImport::ExpectObject(const nlohmann::json& j, const Path& path)
{
    if (!j.is_object())
        Fail(path, std::string("expected an object, found ") + j.type_name());
}

std::size_t RecordJsonImport::ListSize(const nlohmann::json& j, const Path& path)
{
    if (!j.is_array())
        Fail(path, std::string("expected an array, found ") + j.type_name());
    return j.size();
}

std::size_t RecordJsonImport::MapSize(const nlohmann::json& j, const Path& path)
{
    // A JSON object is refused here too, even for a map with string keys.
    if (!j.is_array())
        Fail(path, "expected an array of [key, value] pairs");
    return j.size();
}

const nlohmann::json& RecordJsonImport::Item(const nlohmann::json& j, std::size_t i)
{
    // The const index operator checks no bounds, so i must be below the size already verified by
    // ListSize, MapSize or Pair.
    return j[i];
}

const nlohmann::json& RecordJsonImport::Pair(const nlohmann::json& j, std::size_t i, const Path& path)
{
    const auto& pair = j[i];
    if (!pair.is_array() || pair.size() != 2)
        Fail(path, "expected a [key, value] pair");
    return pair;
}

template <class I>
I RecordJsonImport::Integer(const nlohmann::json& j, const Path& path, const char* what)
{
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the int64 maximum would wrap to a negative number if read as int64.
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
    // Reached only by integers outside the range: 2147483648 for an int fails the unsigned test
    // and lands here, while 1.0 has been refused above as no integer.
    Fail(path, std::string("out of range for ") + what + ": " + j.dump());
}

void RecordJsonImport::Read(const nlohmann::json& j, bool& value, const Path& path)
{
    if (!j.is_boolean())
        Fail(path, std::string("expected true or false, found ") + j.type_name());
    value = j.get<bool>();
}

void RecordJsonImport::Read(const nlohmann::json& j, std::int32_t& value, const Path& path)
{
    value = Integer<std::int32_t>(j, path, "an int");
}

void RecordJsonImport::Read(const nlohmann::json& j, std::int64_t& value, const Path& path)
{
    value = Integer<std::int64_t>(j, path, "a long");
}

void RecordJsonImport::Read(const nlohmann::json& j, float& value, const Path& path)
{
    if (!j.is_number())
        Fail(path, std::string("expected a number, found ") + j.type_name());
    // Integers are accepted as well. A double beyond the float range, such as 1e39, becomes
    // infinite here and is refused below; lost precision is not reported.
    const auto v = static_cast<float>(j.get<double>());
    if (!std::isfinite(v))
        Fail(path, "out of range for a float: " + j.dump());
    value = v;
}

void RecordJsonImport::Read(const nlohmann::json& j, std::string& value, const Path& path)
{
    if (!j.is_string())
        Fail(path, std::string("expected a string, found ") + j.type_name());
    value = j.get<std::string>();
}

void RecordJsonImport::Read(const nlohmann::json& j, Ostrand::Platform::Vector2& value, const Path& path)
{
    if (!j.is_array() || j.size() != 2)
        Fail(path, "expected an array of 2 numbers");
    Read(j[0], value.x, path);
    Read(j[1], value.y, path);
}

void RecordJsonImport::Read(const nlohmann::json& j, Ostrand::Platform::Vector3& value, const Path& path)
{
    if (!j.is_array() || j.size() != 3)
        Fail(path, "expected an array of 3 numbers");
    Read(j[0], value.x, path);
    Read(j[1], value.y, path);
    Read(j[2], value.z, path);
}

void RecordJsonImport::Read(const nlohmann::json& j, Ostrand::Platform::BigInteger& value, const Path& path)
{
    if (!j.is_string())
        Fail(path, std::string("expected a big integer as text, found ") + j.type_name());
    auto parsed = Ostrand::Platform::BigInteger::TryParseTableText(j.get_ref<const std::string&>());
    if (!parsed)
        Fail(path, "malformed big integer " + j.dump());
    value = std::move(*parsed);
}

const std::string& RecordJsonImport::EnumText(const nlohmann::json& j, std::string_view typeName,
                                              const Path& path)
{
    if (!j.is_string())
        Fail(path, "expected a member name of " + std::string(typeName) + ", found " + j.type_name());
    // The reference points into the JSON value, so it is valid only while that value lives
    // unchanged.
    return j.get_ref<const std::string&>();
}

void RecordJsonImport::FailUnknownMember(const nlohmann::json& j, std::string_view typeName, const Path& path)
{
    Fail(path, "unknown " + std::string(typeName) + " member " + j.dump());
}

void RecordJsonImport::FailDuplicateKey(const nlohmann::json& key, const Path& path)
{
    // The path ends with the index of the later pair, the one that repeats the key.
    Fail(path, "duplicate key " + key.dump() + " in the map");
}

}  // namespace Cfg
