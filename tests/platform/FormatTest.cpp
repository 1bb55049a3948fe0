/*
 * Pins down the exact text that number formats and composite strings produce, using tables of
 * input, format and expected result. Number formats one value and Composite fills placeholders in
 * a text; both report trouble through an optional error string, which good input leaves empty and
 * bad input fills. They fall back differently: Number writes the value in general form, while
 * Composite keeps the bad placeholder as written. The last test leaves the error string out and
 * catches the report in a log sink of its own.
 */
#include "platform/Format.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

struct NumberCase
{
    // The literal's type is part of the case: 1234567890123456.0 is a double and gets 15 digits,
    // while 12345678.0f is a float and gets 7.
    FormatArg value;
    // An empty format means the general form for numbers, as the 0.3f case shows.
    const char* format;
    const char* expected;
};

}  // namespace

TEST(Format, NumberFormats)
{
    // Thirty digits do not fit a 64-bit integer, so the value is parsed from text.
    const BigInteger big = BigInteger::Parse("-123456789012345678901234567890");
    // Some cases traced: 12345678.0f cut to 7 digits is 1.234568E+07. 0.1 + 0.2 is slightly above
    // 0.3 as a double, and 15 digits hide that. 2.675 is stored slightly below its written value;
    // taking it to 15 digits restores the half, which then rounds up to 2.68. A negative value
    // that rounds to zero loses its sign, so -0.4 with "0" gives 0, while -0.5 gives -1.
    const NumberCase cases[] = {
        // General form of a float: 7 significant digits, exponent from 1E+07 and below 1E-04.
        {1.5f, "G", "1.5"},
        {6.0f, "G", "6"},
        {0.1f, "G", "0.1"},
        {1.0f / 3.0f, "G", "0.3333333"},
        {1234567.0f, "G", "1234567"},
        {12345678.0f, "G", "1.234568E+07"},
        {1e7f, "G", "1E+07"},
        {0.0001f, "G", "0.0001"},
        {0.00001f, "G", "1E-05"},
        {-2.5f, "G", "-2.5"},
        {-0.0f, "G", "0"},
        {999.99f, "G", "999.99"},
        {std::numeric_limits<float>::max(), "G", "3.402823E+38"},
        {0.3f, "", "0.3"},
        // General form of a double: 15 significant digits.
        {1.0, "G", "1"},
        {0.1 + 0.2, "G", "0.3"},
        {1.0 / 3.0, "G", "0.333333333333333"},
        {123456789012345.0, "G", "123456789012345"},
        {1e15, "G", "1E+15"},
        {1234567890123456.0, "G", "1.23456789012346E+15"},
        {2.5e-7, "G", "2.5E-07"},
        {std::numeric_limits<double>::max(), "G", "1.79769313486232E+308"},
        {std::nan(""), "G", "NaN"},
        {-INFINITY, "0.00", "-Infinity"},
        {1.5, "g", "1.5"},
        {1e20, "g", "1e+20"},
        // Integers keep every digit.
        {-42, "", "-42"},
        {std::numeric_limits<std::int64_t>::min(), "G", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {big, "", "-123456789012345678901234567890"},
        {123456, "G3", "1.23E+05"},
        // "0.##", "0.00", "0.0", "0": halves of the shown digits round away from zero.
        {0.125f, "0.##", "0.13"},
        {1.5f, "0.##", "1.5"},
        {15.0f, "0.##", "15"},
        {99999 / 100.0f, "0.##", "999.99"},
        {0.001f, "0.##", "0"},
        {-0.001f, "0.##", "0"},
        {-1.256f, "0.##", "-1.26"},
        {15000 / 10000.0f, "0.00", "1.50"},
        {0.0f, "0.00", "0.00"},
        {1.25f, "0.0", "1.3"},
        {1800000 / 10000.0f, "0", "180"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-0.4, "0", "0"},
        {-0.5, "0", "-1"},
        {9.995, "0.00", "10.00"},
        {big, "0.00", "-123456789012345678901234567890.00"},
        // Padding and fixed places.
        {5, "00", "05"},
        {0, "00", "00"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {12345 / 10000.0f, "#0.0000", "1.2345"},
        {5000 / 10000.0f, "#0.0000", "0.5000"},
        {0.5f, "#.##", ".5"},
        {0.5f, "0.#%", "50%"},
        {3, "x0y", "x3y"},
        // "F<n>" (the doubles are taken to 15 digits first, so 2.675 and 1.005 round up).
        {2.5, "F1", "2.5"},
        {3.14159, "f1", "3.1"},
        {0.05, "F1", "0.1"},
        {0.0, "F1", "0.0"},
        {1234567.891, "F1", "1234567.9"},
        {5, "F1", "5.0"},
        {2.675, "F2", "2.68"},
        {1.005, "F2", "1.01"},
        {-0.004, "F2", "0.00"},
        {1.0, "F", "1.00"},
        {1.5, "F0", "2"},
        // "P<n>": times 100, grouped, "%" without a space.
        {0.125f, "P1", "12.5%"},
        {0.5f, "P1", "50.0%"},
        {0.12345f, "P1", "12.3%"},
        {1234.5, "P1", "123,450.0%"},
        {-0.25, "P1", "-25.0%"},
        {0.0f, "P1", "0.0%"},
        {1, "P0", "100%"},
        // Texts and bools ignore format strings.
        {"abc", "00", "abc"},
        {true, "", "True"},
        {false, "0.00", "False"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("format \"") + c.format + "\" expecting " + c.expected);
        std::string error;
        EXPECT_EQ(Format::Number(c.value, c.format, &error), c.expected);
        // This also holds for texts and bools: ignoring their format string is not reported as an
        // error.
        EXPECT_EQ(error, "");
    }
    // The overloads keep the precision of their type. Widened to a double, 0.1f would show as
    // 0.100000001490116 at 15 digits.
    EXPECT_EQ(Format::General(0.1f), "0.1");
    EXPECT_EQ(Format::General(0.1), "0.1");
}

TEST(Format, UnsupportedNumberFormatFallsBackToGeneral)
{
    // Literal letters around a digit place are accepted, as "x0y" shows above, but "abc" has no
    // digit place at all. A sign is not accepted in a precision, and neither is a second decimal
    // point.
    for (const char* format : {"Q", "0#", "#0.0#0", "0;0", "0,0", "0.0.0", "abc", "G-1", "G+1", "0 0"})
    {
        SCOPED_TRACE(format);
        std::string error;
        EXPECT_EQ(Format::Number(1.5f, format, &error), "1.5");
        EXPECT_NE(error, "");
    }
}

TEST(Format, CompositeTexts)
{
    struct Case
    {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // 10 to the power 20 is beyond the unsigned 64-bit range, which ends near 1.8 * 10 to the
    // power 19.
    const BigInteger amount = BigInteger::Parse("100000000000000000000");
    // The sizes are formatted beforehand and go in as texts, so a plain placeholder inserts them
    // unchanged; 1.25 is an exact half at one place and becomes 1.3.
    const std::string megabytes = Format::Number(1.25, "F1"), totalMegabytes = Format::Number(12.0, "F1");
    // Doubled braces stand for one literal brace, so "{{0}} {0}" gives "{0} 1". In "{0}}}" the
    // first closing brace ends the placeholder and the other two make one brace. Arguments may be
    // repeated, used out of order or left unused without an error.
    const Case cases[] = {
        {"{0:00}:{1:00}", {5, 7}, "05:07"},
        {"{0:00}:{1:00}:{2:00}:{3:00}", {1, 2, 3, 45}, "01:02:03:45"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"{0}元", {6.0f}, "6元"},
        {"{0}元", {0.99f}, "0.99元"},
        {"{0}/{1} {2}MB/{3}MB", {3, 10, megabytes, totalMegabytes}, "3/10 1.3MB/12.0MB"},
        {"{0:P1}", {0.125f}, "12.5%"},
        {"{0:#0.0000}%", {1.2345f}, "1.2345%"},
        {"{0}s", {30}, "30s"},
        {"{0}", {amount}, "100000000000000000000"},
        {"<color=#FFE000>+{0}</color><br>+{1}", {1, 2}, "<color=#FFE000>+1</color><br>+2"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"{0}}}", {1}, "1}"},
        {"no placeholders", {}, "no placeholders"},
        {"", {1}, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::string error;
        EXPECT_EQ(Format::Composite(c.format, c.args, &error), c.expected);
        EXPECT_EQ(error, "");
    }
    // Arguments can also be passed directly or as a braced list of mixed types, without an error
    // string.
    EXPECT_EQ(Format::Composite("{0}-{1}", 3, "x"), "3-x");
    EXPECT_EQ(Format::Composite("{0} {1}", {"a", 2.5}), "a 2.5");
}

TEST(Format, MalformedCompositeKeepsTheBadPlaceholderAndReports)
{
    // One bad placeholder does not stop the rest: in "{2} and {0}" the first stays as written and
    // the second becomes 1. "{0:Q}" is kept too, although Number alone would fall back to the
    // general form. The index of 23 nines fits no 64-bit integer and has to be reported, not
    // wrapped into a valid one.
    struct Case
    {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{2} and {0}", "{2} and 1"},
        {"{x} {0}", "{x} 1"},
        {"{} {0}", "{} 1"},
        {"{-1}", "{-1}"},
        {"{0:Q}", "{0:Q}"},
        {"{0} {", "1 {"},
        {"a}b", "a}b"},
        {"{0:00", "{0:00"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},
    };
    // With a single argument, 0 is the only valid index.
    const std::vector<FormatArg> args = {1};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::string error;
        EXPECT_EQ(Format::Composite(c.format, args, &error), c.expected);
        EXPECT_NE(error, "");
    }

    // Without an error string the problem goes to the log.
    std::vector<std::string> lines;
    // The sink writes to a local vector through a reference, so it must not stay installed after
    // this test.
    auto previous = Log::SetSink([&](LogType, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(Format::Composite("{1}", {7}), "{1}");
    // The old sink goes back before the ASSERT, which leaves the test at once when it fails.
    Log::SetSink(previous);
    // The next line reads the first entry, so the test has to stop here if there is none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("{1}"), std::string::npos);
}
