/*
 * Checks UTF-8 decoding, validation and encoding with byte sequences chosen at the edges of what
 * the encoding permits. Whole texts go through the conversion to UTF-16, single sequences through
 * DecodeOne, and code points are encoded and read back. Malformed input does not stop a
 * conversion: it turns into U+FFFD, and the cases fix how many of them appear.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Ostrand::Platform;

namespace
{

TEST(Utf8Test, TextsToUtf16UnitsWithOneReplacementPerMaximalSubpart)
{
    constexpr char16_t R = u'\uFFFD';
    struct Case
    {
        const char* what;
        std::string utf8;
        std::u16string units;
    };
    // Bytes that form a proper start of a sequence are replaced together, so E2 82 gives one
    // replacement. E0 80 80 gives three, because 80 may not follow E0 and each byte then stands
    // alone.
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "az09", u"az09"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xE4\xB8\xAD", u"\u4E2D"},
        {"four bytes become a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"stray continuation byte", "a\x80z", {u'a', R, u'z'}},
        {"bytes that never start a sequence", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
        {"overlong two bytes", "\xC0\x80", {R, R}},
        {"overlong three bytes", "\xE0\x80\x80", {R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"truncated at the end", "a\xE2\x82", {u'a', R}},
        {"truncated before ASCII", "\xF0\x9F\x98" "z", {R, u'z'}},
        {"truncated before another lead", "\xE2\x82\xC3\xA9", {R, u'\u00E9'}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utf8::ToUtf16(c.utf8), c.units) << c.what;
        // Treating a replacement in the output as a sign of bad input works because no case
        // encodes U+FFFD itself.
        EXPECT_EQ(Utf8::IsValid(c.utf8), Utf8::ToUtf16(c.utf8).find(R) == std::u16string::npos) << c.what;
    }
}

TEST(Utf8Test, DecodeOneReportsWhatItConsumed)
{
    const auto ok = Utf8::DecodeOne("\xE4\xB8\xADz");
    EXPECT_EQ(ok.CodePoint, U'\u4E2D');
    EXPECT_EQ(ok.Length, 3u);
    EXPECT_TRUE(ok.Valid);

    // The three bytes are a proper start of a four-byte sequence, so they are consumed as one
    // unit.
    const auto truncated = Utf8::DecodeOne("\xF0\x9F\x98");
    EXPECT_EQ(truncated.CodePoint, Utf8::Replacement);
    EXPECT_EQ(truncated.Length, 3u);
    EXPECT_FALSE(truncated.Valid);

    // Empty input consumes nothing, so a loop that advances by Length has to test for the end
    // itself.
    const auto empty = Utf8::DecodeOne("");
    EXPECT_EQ(empty.Length, 0u);
    EXPECT_FALSE(empty.Valid);
}

TEST(Utf8Test, AppendEncodesEveryScalarValueAndReplacesTheRest)
{
    // The values sit on both sides of each change in encoded length, such as 7F with one byte and
    // 80 with two.
    for (char32_t cp : {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\U00010000', U'\U0010FFFF'})
    {
        std::string text;
        Utf8::Append(text, cp);
        const auto back = Utf8::DecodeOne(text);
        EXPECT_TRUE(back.Valid) << static_cast<unsigned>(cp);
        EXPECT_EQ(back.CodePoint, cp);
        EXPECT_EQ(back.Length, text.size());
    }
    // The first and last surrogate and the first value above the Unicode range are not scalar
    // values. Each is written as the three bytes of U+FFFD.
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}})
    {
        std::string text;
        Utf8::Append(text, bad);
        EXPECT_EQ(text, "\xEF\xBF\xBD");
    }
}

}  // namespace
