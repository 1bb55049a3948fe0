/*
 * Pins how big amounts are turned into short letter-suffixed text and back. Each suffix step
 * stands for a factor of 1000, and digits that do not fit are cut, not rounded. Tables of fixed
 * cases cover the edges of writing and parsing, and a seeded sweep then joins the two directions:
 * it formats random amounts, parses the text and compares the result with the amount cut to its
 * shown digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/BigIntegerFormatter.h"
#include "platform/Random.h"

namespace Ostrand::Game
{
namespace
{

using Platform::BigInteger;

BigInteger Big(const std::string& text)
{
    return BigInteger::Parse(text);
}

// The exponent must not be negative, as the cast would turn it into a huge length.
std::string PowerOfTen(int exponent)
{
    return "1" + std::string(static_cast<std::size_t>(exponent), '0');
}

struct FormatCase
{
    std::string value;
    std::string text;
};

class AAFormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(AAFormatTest, WritesTruncatedLetterSuffix)
{
    EXPECT_EQ(BigIntegerFormatter::AAFormat(Big(GetParam().value)), GetParam().text);
}

// 1999 gives 1.99A because the rest is cut, and 1000500 gives 1B because trailing zeros of the
// fraction are dropped. The suffix number is the power of 1000: 10^78 is 1000^26, hence Z, and
// 10^159 is 1000^53, hence BA.
INSTANTIATE_TEST_SUITE_P(Amounts, AAFormatTest,
                         testing::Values(FormatCase{"0", "0"}, FormatCase{"999", "999"},
                                         FormatCase{"1000", "1A"}, FormatCase{"1234", "1.23A"},
                                         FormatCase{"1999", "1.99A"}, FormatCase{"12345", "12.34A"},
                                         FormatCase{"123456", "123.45A"}, FormatCase{"100000", "100A"},
                                         FormatCase{"1000000", "1B"}, FormatCase{"1000500", "1B"},
                                         FormatCase{"1500000", "1.5B"}, FormatCase{"1010000", "1.01B"},
                                         FormatCase{PowerOfTen(78), "1Z"}, FormatCase{PowerOfTen(81), "1AA"},
                                         FormatCase{PowerOfTen(159), "1BA"}, FormatCase{"-1234", "-1.23A"},
                                         FormatCase{"-999", "-999"}));

// There is no zero digit, so Z (26) is followed by AA (27), and ZZ is 26 * 26 + 26 = 702. Zero and
// negative numbers give no suffix.
TEST(BigIntegerFormatterTest, SuffixNumbersAreBijectiveBase26)
{
    const std::pair<int, const char*> cases[] = {{0, ""},    {-3, ""},   {1, "A"},    {26, "Z"},   {27, "AA"},
                                                 {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [index, suffix] : cases)
    {
        EXPECT_EQ(BigIntegerFormatter::GetSuffixString(index), suffix) << index;
        EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(index), suffix) << index;
    }
}

// The value is divided by 100 and then written like an amount: 123456 is 1234.56 percent, which
// becomes 1.23A.
TEST(BigIntegerFormatterTest, PercentOfBasisPoints)
{
    const std::pair<int, const char*> cases[] = {{1, "0.01"},       {150, "1.5"},   {10000, "100"},
                                                 {99999, "999.99"}, {100000, "1A"}, {123456, "1.23A"},
                                                 {0, "0"},          {-150, "-1.5"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(BigIntegerFormatter::AAFormatPercent(value), text) << value;
    }
}

// Unlike the letter format, zeros are kept here, as in 1.000e3. 999 stays plain.
TEST(BigIntegerFormatterTest, ScientificKeepsFourDigits)
{
    EXPECT_EQ(BigIntegerFormatter::FormatScientific(12345), "1.234e4");
    EXPECT_EQ(BigIntegerFormatter::FormatScientific(999), "999");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("1000"), "1.000e3");
}

struct ParseCase
{
    std::string text;
    std::string value;
};

class ParseAAFormatTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseAAFormatTest, ReadsPlainAndSuffixedText)
{
    EXPECT_EQ(BigIntegerFormatter::ParseAAFormat2BInt(GetParam().text), Big(GetParam().value))
        << '"' << GetParam().text << '"';
}

// The fraction shifts into the power: AD is number 30, so 81.48AD is 81.48 * 10^90, or 8148 and 88
// zeros. Fraction digits below one are cut, so 1.23456A reads as 1234.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAAFormatTest,
    testing::Values(ParseCase{"123", "123"}, ParseCase{" -42 ", "-42"}, ParseCase{"+7", "7"},
                    ParseCase{"1.5A", "1500"}, ParseCase{"5A", "5000"}, ParseCase{"5.0B", "5000000"},
                    ParseCase{"5B", "5000000"}, ParseCase{"5.B", "5000000"}, ParseCase{".5A", "500"},
                    ParseCase{"1.234A", "1234"}, ParseCase{"1.23456A", "1234"},
                    ParseCase{"81.48AD", "8148" + std::string(88, '0')},
                    // Two-letter suffixes from BA on keep their true power of 1000.
                    ParseCase{"1BA", PowerOfTen(159)}, ParseCase{"2.5ZZ", "25" + std::string(2105, '0')},
                    ParseCase{"1AAA", PowerOfTen(2109)},
                    ParseCase{"123456789012345678901234567890", "123456789012345678901234567890"},
                    // Malformed texts read as 0.
                    ParseCase{"1.5", "0"}, ParseCase{"5a", "0"}, ParseCase{"", "0"}, ParseCase{"-1.5A", "0"},
                    ParseCase{"1,5A", "0"}, ParseCase{"A", "0"}, ParseCase{"1.2.3A", "0"},
                    ParseCase{"1A5", "0"}, ParseCase{"1 A", "0"},
                    ParseCase{"1" + std::string(20, 'Z'), "0"}));

// The text of every amount reads back as the amount cut to its shown digits, at any size.
TEST(BigIntegerFormatterTest, FormattedAmountsReadBackToTheirShownDigits)
{
    // The fixed seed gives the same amounts on each run.
    Platform::Random random(20240301);
    // Starts at 4 digits, where suffixes begin; with fewer than 3 the unsigned text.size() - shown
    // below would wrap.
    for (int digits = 4; digits <= 320; ++digits)
    {
        std::string text(1, static_cast<char>('1' + random.Range(0, 9)));
        for (int i = 1; i < digits; ++i)
        {
            text.push_back(static_cast<char>('0' + random.Range(0, 10)));
        }
        // One to three whole digits plus two decimals: 4 digits show 3 (1.23A), 6 digits show 5
        // (123.45A), and 7 digits show 3 again.
        const std::size_t shown = static_cast<std::size_t>((digits - 1) % 3 + 3);
        const std::string expected = text.substr(0, shown) + std::string(text.size() - shown, '0');
        const std::string formatted = BigIntegerFormatter::AAFormat(Big(text));
        EXPECT_EQ(BigIntegerFormatter::ParseAAFormat2BInt(formatted), Big(expected)) << formatted;
    }
}

}  // namespace
}  // namespace Ostrand::Game
