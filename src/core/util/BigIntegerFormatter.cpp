/*
 * Converts big amounts to short text and back, working on decimal digit strings, so that the
 * length of the number alone gives its suffix. AAFormat and FormatWithSuffix split off the sign
 * and pass the digits on; AAFormatPercent picks between plain and suffixed text by size.
 * ParseAAFormat2BInt reverses the suffix form by rebuilding a digit string, but digits cut while
 * formatting are lost for good. No state is kept, so calls are independent.
 */
#include "core/util/BigIntegerFormatter.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/Format.h"

namespace Ostrand::Game
{

using Platform::BigInteger;

namespace
{

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

// A whole 64-bit number with an optional sign and surrounding white space.
std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    text = TrimWhiteSpace(text);
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus; with the plus stripped, "+-5" would otherwise pass
        // as -5.
        if (!text.empty() && text.front() == '-')
        {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters or a number past 64 bits give no value, and the caller then tries its
    // other readings.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

// Each letter counts from 1, hence the minus one; leading letters are written first by recursion.
// For 28, 27 / 26 = 1 gives A and 27 % 26 = 1 gives B, so AB. suffixIndex must be at least 1.
void AppendSuffix(std::string& out, int suffixIndex)
{
    if (suffixIndex > 26)
    {
        AppendSuffix(out, (suffixIndex - 1) / 26);
    }
    out.push_back(static_cast<char>('A' + (suffixIndex - 1) % 26));
}

}  // namespace

std::string BigIntegerFormatter::AAFormat(const BigInteger& value)
{
    return FormatWithSuffix(value);
}

std::string BigIntegerFormatter::FormatWithSuffix(const BigInteger& number)
{
    std::string digits;
    number.AppendTo(digits);
    if (number.Sign() < 0)
    {
        return "-" + FormatNumberWithSuffixString(std::string_view(digits).substr(1));
    }
    return FormatNumberWithSuffixString(digits);
}

std::string BigIntegerFormatter::FormatNumberWithSuffixString(std::string_view numberAsString)
{
    const std::size_t n = numberAsString.size();
    if (n < 4)
    {
        return std::string(numberAsString);
    }
    // One to three digits stand before the point: 1234567 has n = 7, so one leading digit and
    // suffix (7 - 1) / 3 = 2, giving 1.23B. From four digits on, two more digits are present to
    // cut.
    const std::size_t whole = (n - 1) % 3 + 1;
    std::string text;
    text.reserve(whole + 8);
    text.append(numberAsString.substr(0, whole));
    text.push_back('.');
    text.append(numberAsString.substr(whole, 2));
    // Zeros go only up to the point: 1.50 -> 1.5, 1.00 -> 1, while 100 keeps its zeros.
    while (text.back() == '0')
    {
        text.pop_back();
    }
    if (text.back() == '.')
    {
        text.pop_back();
    }
    AppendSuffix(text, static_cast<int>((n - 1) / 3));
    return text;
}

std::string BigIntegerFormatter::GetSuffixForNumber(int suffixIndex)
{
    return GetSuffixString(suffixIndex);
}

std::string BigIntegerFormatter::GetSuffixString(int suffixIndex)
{
    std::string text;
    if (suffixIndex > 0)
    {
        AppendSuffix(text, suffixIndex);
    }
    return text;
}

std::string BigIntegerFormatter::AAFormatPercent(const BigInteger& value)
{
    // 99999 gives 999.99, while 100000 is divided to 1000 and reads 1A.
    if (value < 100000)
    {
        return FormatPercent(value);
    }
    return FormatWithSuffix(value / 100);
}

std::string BigIntegerFormatter::FormatPercent(const BigInteger& value)
{
    const float percent = static_cast<float>(value.ToInt32()) / 100.0f;
    return Platform::Format::Number(percent, "0.##");
}

std::string BigIntegerFormatter::FormatScientific(const BigInteger& number)
{
    return FormatNumberScientificString(number.ToString());
}

std::string BigIntegerFormatter::FormatNumberScientificString(std::string_view numberString)
{
    if (numberString.size() < 4)
    {
        return std::string(numberString);
    }
    // Digits are cut, not rounded: 12345 gives 1.234e4.
    return Platform::Format::Composite("{0}.{1}e{2}", numberString.substr(0, 1), numberString.substr(1, 3),
                                       static_cast<int>(numberString.size() - 1));
}

BigInteger BigIntegerFormatter::ParseAAFormat2BInt(std::string_view value)
{
    if (std::optional<std::int64_t> plain = ParseInt64(value))
    {
        return BigInteger(*plain);
    }
    std::size_t letter = 0;
    while (letter < value.size() && !IsUpperCase(value[letter]))
    {
        ++letter;
    }
    if (letter == value.size())
    {
        if (value.size() > MaxParsedDigits)
        {
            return {};
        }
        return BigInteger::TryParse(TrimWhiteSpace(value)).value_or(BigInteger());
    }

    // The number before the suffix, in thousandths of the first suffix unit.
    std::string digits;
    digits.reserve(letter + 3);
    int decimals = -1;  // -1: no point seen
    for (std::size_t i = 0; i < letter; ++i)
    {
        const char c = value[i];
        if (IsDot(c))
        {
            if (decimals >= 0)
            {
                return {};
            }
            decimals = 0;
        }
        else if (IsNumber(c))
        {
            if (decimals >= 0 && ++decimals > 3)
            {
                continue;  // thousandths are the finest unit the text can carry
            }
            digits.push_back(c);
        }
        else
        {
            return {};
        }
    }
    if (digits.empty())
    {
        return {};
    }
    // Pads to exactly three decimals, so the digits count thousandths: 81.48 becomes 81480.
    // decimals can run past 3 because dropped digits are counted too.
    digits.append(static_cast<std::size_t>(3 - std::min(std::max(decimals, 0), 3)), '0');

    // The suffix number, so that every suffix reads with its true power of 1000 (not only up to AZ).
    std::uint64_t suffixNumber = 0;
    for (std::size_t i = letter; i < value.size(); ++i)
    {
        if (!IsUpperCase(value[i]))
        {
            return {};
        }
        suffixNumber = suffixNumber * 26 + static_cast<std::uint64_t>(value[i] - 'A' + 1);
        // Checked at every letter, so a long suffix stops here before the 64-bit product can
        // overflow.
        if (suffixNumber > MaxParsedDigits)
        {
            return {};
        }
    }
    // Thousandths of 1000^k need 3(k - 1) zeros. AD is 1 * 26 + 4 = 30, so 81480 gets 87 zeros;
    // 1.5A gets none and reads 1500. At least one letter was found, so the subtraction cannot go
    // below zero.
    const std::uint64_t zeros = 3 * (suffixNumber - 1);
    if (digits.size() + zeros > MaxParsedDigits)
    {
        return {};
    }
    digits.append(static_cast<std::size_t>(zeros), '0');
    return BigInteger::TryParse(digits).value_or(BigInteger());
}

}  // namespace Ostrand::Game
