/*
 * Writes JSON text token by token, and parses text into a DOM that can be searched or written
 * back. Value methods call BeforeValue first, which uses the stack of open scopes to place array
 * commas and to note what may follow; Key places the commas between members. WriteValue walks a
 * DOM and drives the same JsonWriter, so both routes give the same text form. Parse measures
 * nesting before it builds a DOM, which bounds the recursion of a later WriteValue on the result.
 */
#include "platform/Json.h"

#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace Ostrand::Platform
{

namespace
{

// Writes the four hex digits from the highest down, so 0x00E9 ends in 00E9. Only the low 16 bits
// are used; larger code points have to be split by the caller.
void AppendUnit(std::string& out, unsigned unit)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const char escape[6] = {
        '\\', 'u', Hex[(unit >> 12) & 0xF], Hex[(unit >> 8) & 0xF], Hex[(unit >> 4) & 0xF], Hex[unit & 0xF]};
    out.append(escape, 6);
}

// Nesting depth of a JSON text, counting brackets outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit)
{
    // Bracket kinds are not matched, as malformed text is left to the parser. A stray closer can
    // take the depth below zero, but the parser rejects the text at that point anyway.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // Skips the escaped character, so an escaped quote does not end the string and
            // brackets after it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            deepest = std::max(deepest, ++depth);
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }
    }
    return deepest;
}

// A template because json and ordered_json are distinct types. It recurses once per nesting level.
template <class BasicJson>
void WriteValue(JsonWriter& writer, const BasicJson& value)
{
    switch (value.type())
    {
        case nlohmann::json::value_t::object:
            writer.BeginObject();
            for (auto it = value.begin(); it != value.end(); ++it)
            {
                writer.Key(it.key());
                WriteValue(writer, it.value());
            }
            writer.EndObject();
            break;
        case nlohmann::json::value_t::array:
            writer.BeginArray();
            for (const auto& element : value)
                WriteValue(writer, element);
            writer.EndArray();
            break;
        case nlohmann::json::value_t::string:
            writer.String(value.template get_ref<const typename BasicJson::string_t&>());
            break;
        case nlohmann::json::value_t::boolean:
            writer.Bool(value.template get<bool>());
            break;
        case nlohmann::json::value_t::number_integer:
            writer.Int(value.template get<std::int64_t>());
            break;
        // Kept apart from the signed case so that values above the int64 maximum keep their
        // digits.
        case nlohmann::json::value_t::number_unsigned:
            writer.UInt(value.template get<std::uint64_t>());
            break;
        case nlohmann::json::value_t::number_float:
            writer.Double(value.template get<double>());
            break;
        default:  // null, and the binary and discarded kinds, which have no JSON text
            writer.Null();
            break;
    }
}

void WarnNonFinite()
{
    Log::Warning("Json: a NaN or infinite number has no JSON form and was written as 0");
}

}  // namespace

// Runs before a value's text is added. For [1,2] the first value turns ArrayFirst into ArrayNext
// without a comma, and the second finds ArrayNext and adds one. In an object the value only moves
// the scope back to ObjectKey, since Key has already placed the comma.
void JsonWriter::BeforeValue()
{
    if (m_Scopes.empty())
    {
        assert(!m_WroteRoot && "a JSON text holds one root value");
        m_WroteRoot = true;
        return;
    }
    // A reference, so the assignments below change the entry on the stack.
    Scope& scope = m_Scopes.back();
    switch (scope)
    {
        case Scope::ObjectValue:
            scope = Scope::ObjectKey;
            break;
        case Scope::ArrayFirst:
            scope = Scope::ArrayNext;
            break;
        case Scope::ArrayNext:
            m_Out.push_back(',');
            break;
        default:
            assert(false && "a value inside an object needs a key first");
            break;
    }
}

void JsonWriter::BeginObject()
{
    // Must come before the push: the new object is a value of the enclosing scope, and that scope
    // is the one to advance.
    BeforeValue();
    m_Out.push_back('{');
    m_Scopes.push_back(Scope::ObjectFirst);
}

void JsonWriter::EndObject()
{
    // ObjectValue is not accepted here, as it means that a key still waits for its value.
    assert(!m_Scopes.empty() &&
           (m_Scopes.back() == Scope::ObjectFirst || m_Scopes.back() == Scope::ObjectKey));
    // The parent scope moved on when this object began, so popping is all that is left to do.
    m_Scopes.pop_back();
    m_Out.push_back('}');
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    m_Out.push_back('[');
    m_Scopes.push_back(Scope::ArrayFirst);
}

void JsonWriter::EndArray()
{
    assert(!m_Scopes.empty() &&
           (m_Scopes.back() == Scope::ArrayFirst || m_Scopes.back() == Scope::ArrayNext));
    m_Scopes.pop_back();
    m_Out.push_back(']');
}

void JsonWriter::Key(std::string_view name)
{
    assert(!m_Scopes.empty() &&
           (m_Scopes.back() == Scope::ObjectFirst || m_Scopes.back() == Scope::ObjectKey));
    // ObjectKey means a member came before, so {"a":1,"b":2} gets its comma here and not in
    // BeforeValue.
    if (m_Scopes.back() == Scope::ObjectKey)
        m_Out.push_back(',');
    m_Scopes.back() = Scope::ObjectValue;
    AppendEscaped(m_Out, name);
    m_Out.push_back(':');
}

void JsonWriter::Null()
{
    BeforeValue();
    m_Out += "null";
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    m_Out += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value)
{
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
}

void JsonWriter::UInt(std::uint64_t value)
{
    BeforeValue();
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
}

void JsonWriter::Float(float value)
{
    BeforeValue();
    AppendFloat(m_Out, value);
}

void JsonWriter::Double(double value)
{
    BeforeValue();
    AppendDouble(m_Out, value);
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    AppendEscaped(m_Out, utf8);
}

void JsonWriter::BigInt(const BigInteger& value)
{
    BeforeValue();
    // Goes around AppendEscaped, since decimal text has nothing to escape.
    m_Out.push_back('"');
    value.AppendTo(m_Out);
    m_Out.push_back('"');
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view utf8)
{
    out.push_back('"');
    std::size_t i = 0;
    while (i < utf8.size())
    {
        // A run of printable ASCII that needs no escape goes in at once.
        std::size_t plain = i;
        // Bytes from 0x80 up fail one of the two range checks whether char is signed or not, so
        // they reach the decoder below.
        while (plain < utf8.size() && utf8[plain] >= 0x20 && utf8[plain] <= 0x7E && utf8[plain] != '"' &&
               utf8[plain] != '\\')
            ++plain;
        if (plain > i)
        {
            out.append(utf8.data() + i, plain - i);
            i = plain;
            continue;
        }
        const char c = utf8[i];
        if (c == '"' || c == '\\')
        {
            out.push_back('\\');
            out.push_back(c);
            ++i;
            continue;
        }
        const Utf8::Decoded decoded = Utf8::DecodeOne(utf8.substr(i));
        const char32_t code = decoded.CodePoint;
        // The loop relies on Length being at least 1, also for invalid bytes, to move forward.
        i += decoded.Length;
        switch (code)
        {
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (code >= 0x10000)
                {
                    // Splits the code point into a surrogate pair. For U+1F600, v is 0xF600, its
                    // upper bits give 0xD83D and its lower ten bits give 0xDE00.
                    const char32_t v = code - 0x10000;
                    AppendUnit(out, static_cast<unsigned>(0xD800 + (v >> 10)));
                    AppendUnit(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
                }
                else
                {
                    AppendUnit(out, static_cast<unsigned>(code));
                }
                break;
        }
    }
    out.push_back('"');
}

// Adds no ".0", unlike AppendDouble: 3 is written as 3 here and as 3.0 there.
void JsonWriter::AppendFloat(std::string& out, float value)
{
    if (!std::isfinite(value))
    {
        WarnNonFinite();
        out.push_back('0');
        return;
    }
    out += Format::General(value);
}

void JsonWriter::AppendDouble(std::string& out, double value)
{
    if (!std::isfinite(value))
    {
        WarnNonFinite();
        out += "0.0";
        return;
    }
    // Marks where this number begins, so that a "." or "E" in earlier text is not taken for part
    // of it.
    const std::size_t start = out.size();
    out += Format::General(value);
    if (out.find_first_of(".E", start) == std::string::npos)
        out += ".0";
}

std::optional<nlohmann::ordered_json> Json::Parse(std::string_view text, std::string* error)
{
    // `error` is written on failure only; after a successful parse it keeps its old content.
    auto fail = [&](std::string message) -> std::optional<nlohmann::ordered_json>
    {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };
    // Has to precede the parse, so that text nested too deeply never becomes a DOM. 512 nested
    // arrays pass and 513 are refused.
    if (NestingDepth(text, MaxDepth) > MaxDepth)
        return fail("JSON nesting deeper than " + std::to_string(MaxDepth));
    try
    {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::exception& e)
    {
        return fail(e.what());
    }
}

const nlohmann::ordered_json* Json::Find(const nlohmann::ordered_json& root,
                                         std::initializer_list<std::string_view> path)
{
    const nlohmann::ordered_json* node = &root;
    // An empty path returns the root itself. Arrays are not entered, as each step needs an object.
    for (std::string_view key : path)
    {
        if (!node->is_object())
            return nullptr;
        const auto it = node->find(key);
        if (it == node->end())
            return nullptr;
        // Points into the caller's DOM, so the result is valid only while that DOM lives and is
        // not changed.
        node = &*it;
    }
    return node;
}

std::optional<std::string> Json::FindString(const nlohmann::ordered_json& root,
                                            std::initializer_list<std::string_view> path)
{
    const nlohmann::ordered_json* node = Find(root, path);
    if (node == nullptr || !node->is_string())
        return std::nullopt;
    // Returns a copy that does not depend on the DOM. A string that is present but empty is
    // returned as such, not as nullopt.
    return node->get<std::string>();
}

std::string Json::ToText(const nlohmann::ordered_json& value)
{
    JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

std::string Json::ToText(const nlohmann::json& value)
{
    JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

// Adds the DOM as one value at the writer's current position, so it can follow a Key or sit in an
// open array.
void Json::Write(JsonWriter& writer, const nlohmann::ordered_json& value)
{
    WriteValue(writer, value);
}

void Json::Write(JsonWriter& writer, const nlohmann::json& value)
{
    WriteValue(writer, value);
}

}  // namespace Ostrand::Platform
