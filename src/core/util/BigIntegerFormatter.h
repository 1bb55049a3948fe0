#pragma once

#include <string>
#include <string_view>

#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// The game's text forms of amounts: letter suffixes for powers of 1000 (1A a thousand, 1B a
// million, ... Z, then AA, AB ...), basis points as percentages, and the suffixed text read back.
class BigIntegerFormatter
{
public:
    BigIntegerFormatter() = delete;

    // The letter-suffix text: at most three digits before the point and two after, truncated.
    static std::string AAFormat(const Platform::BigInteger& value);
    static std::string FormatWithSuffix(const Platform::BigInteger& number);
    // `numberAsString` holds decimal digits only.
    static std::string FormatNumberWithSuffixString(std::string_view numberAsString);
    static std::string GetSuffixForNumber(int suffixIndex);
    // Bijective base 26 over "A" to "Z": 1 is A, 26 Z, 27 AA, 703 AAA. Empty for 0 or less.
    static std::string GetSuffixString(int suffixIndex);

    // A basis-point value as a percentage without the sign: "0.##" below 100000, suffixed above.
    static std::string AAFormatPercent(const Platform::BigInteger& value);
    // The value as a 32-bit int (saturating) divided by 100, written "0.##".
    static std::string FormatPercent(const Platform::BigInteger& value);

    static std::string FormatScientific(const Platform::BigInteger& number);
    static std::string FormatNumberScientificString(std::string_view numberString);

    // Reads a plain or suffixed amount ("123", "1.5A", "81.48AD"); malformed text reads as 0.
    static Platform::BigInteger ParseAAFormat2BInt(std::string_view value);
    // Suffixed texts denoting more digits than this read as 0, so a hostile text cannot exhaust memory.
    static constexpr std::size_t MaxParsedDigits = Platform::BigInteger::MaxTableTextDigits;

    static bool IsDot(char c) { return c == '.'; }
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    static bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
    static bool IsValidChar(char c) { return IsDot(c) || IsNumber(c) || IsUpperCase(c); }
};

}  // namespace Ostrand::Game
