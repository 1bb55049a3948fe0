#pragma once

#include "platform/BigInteger.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

// Compact JSON text written token by token, in the exact form the player record uses:
// - members in the order they are written, no white space;
// - strings in pure ASCII: 0x20-0x7E as they are except '"' and '\\' (escaped), \b \f \n \r \t,
//   every other UTF-16 code unit as \uXXXX in upper-case hex (characters beyond the BMP as two);
//   bytes that are not valid UTF-8 are written as \uFFFD;
// - integers in decimal, bool as true/false, a big integer as a string of its decimal text;
// - a float in its general form ("G", 7 digits), a double in its general form (15 digits) with
//   ".0" appended when the text has neither "." nor "E". NaN and infinities have no JSON form and
//   are written as 0 (a float) or 0.0 (a double), with a warning, so the text always reads back.
// Calls out of order (a value in an object without a key, an unclosed container) are programming
// errors and assert.
class JsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view utf8);
    void BigInt(const BigInteger& value);

    // The text so far; complete once every container is closed.
    const std::string& Text() const { return m_Out; }
    std::string Take() { return std::move(m_Out); }
    bool Complete() const { return m_Scopes.empty() && m_WroteRoot; }

    static void AppendEscaped(std::string& out, std::string_view utf8);
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);

private:
    enum class Scope : std::uint8_t
    {
        ObjectFirst,  // expects the first key
        ObjectKey,    // expects a further key
        ObjectValue,  // a key was written, expects its value
        ArrayFirst,
        ArrayNext,
    };
    void BeforeValue();

    std::string m_Out;
    std::vector<Scope> m_Scopes;
    bool m_WroteRoot = false;
};

class Json
{
public:
    Json() = delete;

    // Deeper nesting than this is refused by Parse (the DOM and its writers recurse).
    static constexpr int MaxDepth = 512;

    // Parses any JSON text. Garbage, an empty text or nesting beyond MaxDepth give nullopt and, when
    // `error` is given, a description; it never throws.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);

    // The member at `path` (object keys, outermost first), or nullptr when a step is missing or not
    // an object.
    static const nlohmann::ordered_json* Find(const nlohmann::ordered_json& root,
                                              std::initializer_list<std::string_view> path);
    // The string at `path`, or nullopt when it is missing or not a string.
    static std::optional<std::string> FindString(const nlohmann::ordered_json& root,
                                                 std::initializer_list<std::string_view> path);

    // A DOM in the writer's exact form: object members in the DOM's order, floating-point numbers
    // as doubles.
    static std::string ToText(const nlohmann::ordered_json& value);
    static std::string ToText(const nlohmann::json& value);
    static void Write(JsonWriter& writer, const nlohmann::ordered_json& value);
    static void Write(JsonWriter& writer, const nlohmann::json& value);
};

}  // namespace Ostrand::Platform
