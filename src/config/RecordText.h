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

    RecordText(std::string& out, Style style) : out(out), style(style) {}

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if (style == Style::Dump && !first)
            out += ' ';
        first = false;
        out += name;
        out += style == Style::Log ? ':' : '=';
        Append(field);
        if (style == Style::Log)
            out += ',';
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
        const_cast<R&>(record).Visit(*this);
    }

    template <class T>
    void Append(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            out += value ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
            out += std::to_string(value);
        else if constexpr (std::is_same_v<T, float>)
            AppendFloat(value);
        else if constexpr (std::is_same_v<T, std::string>)
            AppendString(value);
        else if constexpr (std::is_same_v<T, Ostrand::Platform::Vector2>)
        {
            out += '(';
            AppendFloat(value.x);
            out += ", ";
            AppendFloat(value.y);
            out += ')';
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::Vector3>)
        {
            out += '(';
            AppendFloat(value.x);
            out += ", ";
            AppendFloat(value.y);
            out += ", ";
            AppendFloat(value.z);
            out += ')';
        }
        else if constexpr (std::is_same_v<T, Ostrand::Platform::BigInteger>)
            value.AppendTo(out);
        else if constexpr (ConfigEnum<T>)
            out += EnumToString(value);
        else if constexpr (std::is_enum_v<T>)
            out += std::to_string(static_cast<std::int32_t>(value));
        else if constexpr (IsRecord<T>)
        {
            RecordText nested(out, style);
            out += style == Style::Log ? "{ " : "{";
            nested.Fields(value);
            out += '}';
        }
        else if constexpr (IsOptional<T>)
        {
            if (value)
                Append(*value);
            else
                out += "null";
        }
        else if constexpr (IsList<T>)
        {
            out += '[';
            bool firstItem = true;
            for (const auto& item : value)
            {
                if (!firstItem)
                    out += ',';
                firstItem = false;
                Append(static_cast<const typename T::value_type&>(item));
            }
            out += ']';
        }
        else if constexpr (IsMap<T>)
        {
            out += '[';
            bool firstItem = true;
            for (const auto& [key, item] : value)
            {
                if (!firstItem)
                    out += ',';
                firstItem = false;
                Append(key);
                out += ':';
                Append(item);
            }
            out += ']';
        }
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

private:
    void AppendFloat(float value)
    {
        char text[32];
        auto result = std::to_chars(text, text + sizeof text, value);
        out.append(text, result.ptr);
    }

    void AppendString(const std::string& value)
    {
        if (style == Style::Log)
        {
            out += value;
            return;
        }
        out += '"';
        for (char c : value)
        {
            if (c == '"' || c == '\\')
            {
                out += '\\';
                out += c;
            }
            else if (c == '\n')
                out += "\\n";
            else if (static_cast<unsigned char>(c) < 0x20)
            {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(c));
                out += hex;
            }
            else
                out += c;
        }
        out += '"';
    }

    std::string& out;
    Style style;
    bool first = true;
};

// One line of the dump form of a record.
template <class R>
void AppendDumpLine(std::string& out, const R& record)
{
    RecordText text(out, RecordText::Style::Dump);
    text.Fields(record);
    out += '\n';
}

}  // namespace Cfg
