/*
 * Checks that JsonWriter produces one exact text form and that Json reads, searches and rewrites
 * JSON text. The writer tests compare whole strings, since escapes, number forms and member order
 * are all part of the result. The reader tests feed written text back in and make sure that bad
 * input comes back as an empty result with an error text, not as an exception.
 */
#include "platform/Json.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Ostrand::Platform;

namespace
{

std::string Escaped(std::string_view text)
{
    std::string out;
    JsonWriter::AppendEscaped(out, text);
    return out;
}

// Silences and counts the writer's warnings about non-finite numbers.
struct CountedWarnings
{
    int Count = 0;
    Log::Sink Previous;
    CountedWarnings()
    {
        // SetSink returns the sink it replaces, which the destructor puts back. The new sink
        // captures this, so the object has to stay where it is while the sink is installed.
        Previous =
            Log::SetSink([this](LogType type, std::string_view) { Count += type == LogType::Warning; });
    }
    ~CountedWarnings() { Log::SetSink(Previous); }
};

}  // namespace

// Covers the escape rules one by one. Beyond the BMP a character takes two escapes: U+1F600 less
// 0x10000 is 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
TEST(JsonWriter, StringsArePureAsciiWithUpperCaseUtf16Escapes)
{
    struct Case
    {
        // A view with an explicit length can carry a zero byte, which the row with the control
        // characters needs.
        std::string_view text;
        const char* expected;
    } cases[] = {
        {"plain text / 123 ~", R"("plain text / 123 ~")"},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"\\\"x\"\n", R"("\\\"x\"\n")"},  // escapes at both ends and side by side
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string_view("\x01\x1F\x7F\0", 4), R"("\u0001\u001F\u007F\u0000")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},
        {"\xE4\xB8\x8D\xE6\x98\xAF", R"("\u4E0D\u662F")"},  // two CJK characters
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},          // beyond the BMP: a surrogate pair
        {"<color=#FFE000>+1</color>", R"("<color=#FFE000>+1</color>")"},
        // Bytes that are not UTF-8 become U+FFFD, one per maximal ill-formed subpart.
        {"a\xFF"
         "b",
         R"("a\uFFFDb")"},
        {"\xE4\xB8", R"("\uFFFD")"},                            // a truncated sequence
        {"\xC0\x80", R"("\uFFFD\uFFFD")"},                      // over-long form
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},  // above U+10FFFF
        {"", R"("")"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Escaped(c.text), c.expected);
    }
}

// A double keeps ".0" when it has no fraction and no exponent, while a float is written without
// it. Doubles show up to 15 significant digits, so 123456789012345 is written out and 1e15 turns
// to exponent form; minus zero loses its sign.
TEST(JsonWriter, NumbersFollowTheRecordRules)
{
    struct Case
    {
        double value;
        bool isFloat;
        const char* expected;
    } cases[] = {
        {1.0, false, "1.0"},
        {0.5, false, "0.5"},
        {-0.0, false, "0.0"},
        {123456789012345.0, false, "123456789012345.0"},
        {1.0 / 3.0, false, "0.333333333333333"},
        {1e15, false, "1E+15"},
        {2.5e-7, false, "2.5E-07"},
        {1.0, true, "1"},
        {0.1, true, "0.1"},
        {1e7, true, "1E+07"},
        {-2.5, true, "-2.5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        std::string out;
        // The cast comes first so that 0.1 is written as the float it is. Treated as a double, the
        // same float would show as 0.100000001490116.
        if (c.isFloat)
            JsonWriter::AppendFloat(out, static_cast<float>(c.value));
        else
            JsonWriter::AppendDouble(out, c.value);
        EXPECT_EQ(out, c.expected);
    }

    JsonWriter writer;
    writer.BeginArray();
    // The extremes of both 64-bit types have more digits than a double can hold, so they have to
    // be written as integers.
    writer.Int(std::numeric_limits<std::int64_t>::min());
    writer.UInt(std::numeric_limits<std::uint64_t>::max());
    writer.Int(0);
    writer.Bool(true);
    writer.Bool(false);
    writer.Null();
    // Big integers are written as quoted strings, and a default one as "0".
    writer.BigInt(BigInteger::Parse("-123456789012345678901234567890"));
    writer.BigInt(BigInteger());
    writer.EndArray();
    EXPECT_EQ(
        writer.Text(),
        R"([-9223372036854775808,18446744073709551615,0,true,false,null,"-123456789012345678901234567890","0"])");
}

TEST(JsonWriter, NonFiniteNumbersAreWrittenAsZeroSoTheTextStillParses)
{
    // Declared before the writer calls, because the sink must be in place when they log.
    CountedWarnings warnings;
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("a");
    writer.Double(std::nan(""));
    writer.Key("b");
    writer.Float(INFINITY);
    writer.Key("c");
    writer.Double(-INFINITY);
    writer.EndObject();
    // JSON has no form for NaN or infinity. The zero that replaces them follows the type: 0.0 for
    // a double, 0 for a float.
    EXPECT_EQ(writer.Text(), R"({"a":0.0,"b":0,"c":0.0})");
    EXPECT_EQ(warnings.Count, 3);
    EXPECT_TRUE(Json::Parse(writer.Text()).has_value());
}

// Walks through nested and empty containers in one document. The caller passes only keys and
// values; commas and colons come from the writer, and members stay in the order in which they were
// written.
TEST(JsonWriter, StreamingKeepsMemberOrderCompact)
{
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("ActivityData");
    writer.Null();
    writer.Key("AssignmentBoomReceives");
    writer.BeginArray();
    writer.Int(3);
    writer.Int(1);
    writer.EndArray();
    writer.Key("Leaders");
    writer.BeginObject();
    writer.Key("12");
    writer.BeginObject();
    writer.Key("key");
    writer.Int(5);
    writer.Key("value");
    writer.Int(0);
    writer.EndObject();
    writer.EndObject();
    writer.Key("PropsPackage");
    writer.BeginObject();
    writer.Key("1");
    writer.BigInt(BigInteger::Parse("123456789012345678901234"));
    writer.EndObject();
    writer.Key("Empty");
    writer.BeginArray();
    writer.BeginArray();
    writer.EndArray();
    writer.BeginObject();
    writer.EndObject();
    writer.EndArray();
    writer.Key("NickName");
    writer.String("J\xC3\xBCrgen");
    writer.Key("Pos");
    writer.BeginObject();
    writer.Key("x");
    writer.Double(2.0);
    writer.Key("y");
    writer.Double(-0.25);
    writer.EndObject();
    writer.Key("InLoop");
    writer.Bool(false);
    // Only the outermost object is still open here, and that alone keeps the text from being
    // complete.
    EXPECT_FALSE(writer.Complete());
    writer.EndObject();
    EXPECT_TRUE(writer.Complete());
    EXPECT_EQ(writer.Take(),
              R"({"ActivityData":null,"AssignmentBoomReceives":[3,1],"Leaders":{"12":{"key":5,"value":0}},)"
              R"("PropsPackage":{"1":"123456789012345678901234"},"Empty":[[],{}],"NickName":"J\u00FCrgen",)"
              R"("Pos":{"x":2.0,"y":-0.25},"InLoop":false})");
}

TEST(Json, WrittenTextReadsBackUnchanged)
{
    const std::string names[] = {"J\xC3\xBCrgen", "\xE4\xB8\x8D\xE6\x98\xAF", "\xF0\x9F\x98\x80 x",
                                 "a\"b\\c\n\t\x01"};
    for (const auto& name : names)
    {
        JsonWriter writer;
        writer.BeginObject();
        // The same text serves as key and as value, so both ways of writing a string are checked
        // for escaping.
        writer.Key(name);
        writer.String(name);
        writer.EndObject();
        auto parsed = Json::Parse(writer.Text());
        ASSERT_TRUE(parsed.has_value()) << writer.Text();
        ASSERT_TRUE(parsed->contains(name));
        EXPECT_EQ((*parsed)[name].get<std::string>(), name);
    }
}

TEST(Json, ParseRefusesGarbageWithoutThrowing)
{
    // One bracket more than the limit allows. Below it is also tried with all its closing
    // brackets, to show that the depth is refused and not just the missing end.
    const std::string deep(Json::MaxDepth + 1, '[');
    const std::string deepestAllowed = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    const std::string cases[] = {
        "",        " ",
        "{",       "[1,]",
        "nul",     R"({"a":1}x)",
        "{'a':1}", "\"\xFF\"",
        "1e400",   R"({"a":"\uD800"})",
        deep,      deep + std::string(Json::MaxDepth + 1, ']'),
    };
    for (const auto& text : cases)
    {
        // Shortened because the deep cases would flood the message.
        SCOPED_TRACE(text.substr(0, 20));
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error).has_value());
        EXPECT_NE(error, "");
        // The error pointer is optional, and leaving it out must not change the outcome.
        EXPECT_FALSE(Json::Parse(text).has_value());
    }
    EXPECT_TRUE(Json::Parse(deepestAllowed).has_value());
    EXPECT_TRUE(Json::Parse(R"("[[[[")").has_value());  // brackets inside a string are not nesting
    EXPECT_EQ(Json::Parse(" 3 ")->get<int>(), 3);
}

TEST(Json, FindNestedMembers)
{
    // FindString gives nothing for a missing member, for a value that is not a string and for a
    // step through something that is not an object.
    const auto reply = *Json::Parse(R"({"code":0,"data":{"city":"Shanghai","n":5},"list":[1]})");
    EXPECT_EQ(Json::FindString(reply, {"data", "city"}), "Shanghai");
    EXPECT_EQ(Json::FindString(reply, {"data", "n"}), std::nullopt);     // not a string
    EXPECT_EQ(Json::FindString(reply, {"data", "town"}), std::nullopt);  // missing
    EXPECT_EQ(Json::FindString(reply, {"list", "city"}), std::nullopt);  // not an object
    EXPECT_EQ(Json::FindString(*Json::Parse("[]"), {"data"}), std::nullopt);
    ASSERT_NE(Json::Find(reply, {"data", "n"}), nullptr);
    EXPECT_EQ(*Json::Find(reply, {"data", "n"}), 5);
    // An empty path leads to the root itself, and the address shows that Find returns a pointer
    // into the document and not a copy. The document therefore has to outlive the result.
    EXPECT_EQ(Json::Find(reply, {}), &reply);
}

// Number types survive the round trip, but spelling does not: 1e2 was read as a double and is
// written as 100.0, and the lower-case escape comes out in upper case.
TEST(Json, DomToTextKeepsOrderAndNumberForms)
{
    const auto dom = *Json::Parse(
        R"({"b":1,"a":[true,null,1.5,"x\u00e9"],"f":2.0,"e":1e2,"u":18446744073709551615,"n":-3,"o":{}})");
    EXPECT_EQ(
        Json::ToText(dom),
        R"({"b":1,"a":[true,null,1.5,"x\u00E9"],"f":2.0,"e":100.0,"u":18446744073709551615,"n":-3,"o":{}})");
    // A list of pairs that start with a string becomes an object. This is the library's default
    // type, so ToText has to accept it besides the one that Parse returns.
    nlohmann::json plain = {{"k", 1}};
    EXPECT_EQ(Json::ToText(plain), R"({"k":1})");
}
