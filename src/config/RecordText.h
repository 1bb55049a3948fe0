/*
 * Appends a readable form of a record to a caller's string, with the record's Visit calling back
 * once per field. Each call writes the name and value with their separators, and Append picks the
 * form from the type at compile time, recursing for records, optionals, lists and maps. The style
 * is fixed at construction and passed on to nested records. Text is only added at the end, so
 * several records can share one string.
 */
#pragma once

#include "config/EnumTraits.h"
#include "config/FieldTraits.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace Cfg
{

// The text forms of a record. Log: "{ Id:1,Type:Gold,}" (the record's ToString). Dump: one
// "Name=value" per field separated by spaces, nested records in braces, strings quoted. Both show
// big integers in decimal, enums by member name (digits for a number that names none), lists as
// "[a,b]" and maps as "[key:value,...]".
class RecordText
{
public:
    enum class Style
    {
        Log,
        Dump,
    };

    RecordText(std::string& out, Style style) : m_Out(out), m_Style(style) {}

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        // Dump puts a space before each field but the first, while Log ends every field with a
        // comma, the last one included: "A=1 B=2" against "A:1,B:2,".
        if (m_Style == Style::Dump && !m_First)
            m_Out += ' ';
        m_First = false;
        m_Out += name;
        m_Out += m_Style == Style::Log ? ':' : '=';
        Append(field);
        if (m_Style == Style::Log)
            m_Out += ',';
    }
    template <class T, class Table, class Target>
    void operator()(std::string_view name, T& field, RefField<Table, Target>)
    {
        (*this)(name, field);
    }

    // The fields of a record without the surrounding braces.
    template <class R>
    void Fields(const R& record)
    {
        // Visit takes a non-const record, but the fields are only read here. m_First is not reset,
        // so a second Dump call on the same object begins with a space.
        const_cast<R&>(record).Visit(*this);
    }

    template <class T>
    void Append(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_Out += value ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
            m_Out += std::to_string(value);
        else if constexpr (std::is_same_v<T, float>)
            AppendFloat(value);
        else if constexpr (std::is_same_v<T, std::string>)
            AppendString(value);
        else if constexpr (std::is_same_v<T, Ostrand::Platform::Vector2>)
        {
            m_Out += '(';
            AppendFloat(value.x);
            m_Out += ", ";
            AppendFloat(value.y);
            m_Out += ')';
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::Vector3>)
        {
            m_Out += '(';
            AppendFloat(value.x);
            m_Out += ", ";
            AppendFloat(value.y);
            m_Out += ", ";
            AppendFloat(value.z);
            m_Out += ')';
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::BigInteger>)
            value.AppendTo(m_Out);
        else if constexpr (ConfigEnum<T>)
            m_Out += EnumToString(value);
        else if constexpr (std::is_enum_v<T>)
            m_Out += std::to_string(static_cast<std::int32_t>(value));
        else if constexpr (IsRecord<T>)
        {
            // A new visitor starts with m_First true, so the inner record gets no leading space
            // and the outer one keeps its own state.
            RecordText nested(m_Out, m_Style);
            m_Out += m_Style == Style::Log ? "{ " : "{";
            nested.Fields(value);
            m_Out += '}';
        }
        else if constexpr (IsOptional<T>)
        {
            if (value)
                Append(*value);
            else
                m_Out += "null";
        }
        else if constexpr (IsList<T>)
        {
            m_Out += '[';
            bool firstItem = true;
            for (const auto& item : value)
            {
                if (!firstItem)
                    m_Out += ',';
                firstItem = false;
                // The cast hands Append the declared element type even if the container yields a
                // proxy, as std::vector<bool> can.
                Append(static_cast<const typename T::value_type&>(item));
            }
            m_Out += ']';
        }
        else if constexpr (IsMap<T>)
        {
            m_Out += '[';
            bool firstItem = true;
            for (const auto& [key, item] : value)
            {
                if (!firstItem)
                    m_Out += ',';
                firstItem = false;
                Append(key);
                m_Out += ':';
                Append(item);
            }
            m_Out += ']';
        }
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

private:
    void AppendFloat(float value)
    {
        char text[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same float,
        // such as "0.1", whatever the locale. It adds no terminating null, hence the append up to
        // result.ptr.
        auto result = std::to_chars(text, text + sizeof text, value);
        m_Out.append(text, result.ptr);
    }

    void AppendString(const std::string& value)
    {
        if (m_Style == Style::Log)
        {
            m_Out += value;
            return;
        }
        m_Out += '"';
        for (char c : value)
        {
            // Both characters get a backslash, so the closing quote stays recognisable: a"b is
            // written "a\"b".
            if (c == '"' || c == '\\')
            {
                m_Out += '\\';
                m_Out += c;
            }
            else if (c == '\n')
                m_Out += "\\n";
            else if (static_cast<unsigned char>(c) < 0x20)
            {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(c));
                m_Out += hex;
            }
            else
                m_Out += c;
        }
        m_Out += '"';
    }

    std::string& m_Out;
    Style m_Style;
    bool m_First = true;
};

// One line of the dump form of a record.
template <class R>
void AppendDumpLine(std::string& out, const R& record)
{
    // Line feeds inside string values are escaped in this style, so they cannot split the line.
    RecordText text(out, RecordText::Style::Dump);
    text.Fields(record);
    out += '\n';
}

}  // namespace Cfg
