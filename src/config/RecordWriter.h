/*
 * Turns a record into bytes, the counterpart of RecordReader: Visit hands over the fields in order
 * and Write chooses the writer call by type. Nested types recurse into the same ConfigWriter. No
 * field names or type marks are written here, so a change to a branch or to its order of calls
 * needs the same change in RecordReader::Read, or later fields are read from the wrong place.
 */
#pragma once

#include "config/ConfigWriter.h"
#include "config/FieldTraits.h"
#include "platform/BigInteger.h"

#include <string>
#include <string_view>

namespace Cfg
{

// Writes a record's stored fields as RecordReader reads them; big integers as canonical decimal
// text (an optional "-" and digits).
class RecordWriter
{
public:
    explicit RecordWriter(ConfigWriter& writer) : m_Writer(writer) {}

    template <class T>
    void operator()(std::string_view, T& field)
    {
        Write(field);
    }
    template <class T, class Table, class Target>
    void operator()(std::string_view, T& field, RefField<Table, Target>)
    {
        // Only the id or id list goes out; the companion is left behind, since RecordResolver can
        // fill it again from the ids.
        Write(field);
    }

    template <class T>
    void Write(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_Writer.WriteBool(value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            m_Writer.WriteInt(value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            m_Writer.WriteLong(value);
        else if constexpr (std::is_same_v<T, float>)
            m_Writer.WriteFloat(value);
        else if constexpr (std::is_same_v<T, std::string>)
            m_Writer.WriteString(value);
        else if constexpr (std::is_same_v<T, Vector2>)
            m_Writer.WriteVector2(value);
        else if constexpr (std::is_same_v<T, Vector3>)
            m_Writer.WriteVector3(value);
        else if constexpr (std::is_same_v<T, Ostrand::Platform::BigInteger>)
            m_Writer.WriteString(value.ToString());
        else if constexpr (std::is_enum_v<T>)
            m_Writer.WriteInt(static_cast<std::int32_t>(value));
        else if constexpr (IsRecord<T>)
            const_cast<T&>(value).Visit(*this);
        else if constexpr (IsOptional<T>)
        {
            // The flag is written for an empty optional too, because the reader tests it before
            // anything else; an empty one is just this flag.
            m_Writer.WriteBool(value.has_value());
            if (value)
                Write(*value);
        }
        else if constexpr (IsList<T>)
        {
            m_Writer.WriteSize(static_cast<std::int32_t>(value.size()));
            for (const auto& item : value)
                Write(static_cast<const typename T::value_type&>(item));
        }
        else if constexpr (IsMap<T>)
        {
            m_Writer.WriteSize(static_cast<std::int32_t>(value.size()));
            for (const auto& [key, item] : value)
            {
                // Key before item, as the reader takes them; entries follow the map's own
                // iteration order.
                Write(key);
                Write(item);
            }
        }
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

private:
    ConfigWriter& m_Writer;
};

// The bytes of one record, as a table's data file holds it.
template <class R>
void WriteRecord(ConfigWriter& writer, const R& record)
{
    RecordWriter w(writer);
    // The record reaches Visit through Write, with no length or header added around it here.
    w.Write(record);
}

}  // namespace Cfg
