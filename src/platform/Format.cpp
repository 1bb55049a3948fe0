/*
 * Turns numbers, texts and bools into text in two stages. A numeric argument first becomes a
 * Decimal, a digit string with a decimal scale; the format string then picks a general, fixed,
 * percent or custom layout that rounds and writes those digits. TryNumber makes that choice and
 * returns nothing for an unsupported format. Number then falls back to the general text, while
 * Composite keeps the placeholder as written.
 */
#include "platform/Format.h"

#include "platform/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace Ostrand::Platform
{

namespace
{

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// A decimal number 0.Digits x 10^Scale: significant digits without leading or trailing zeros.
// Zero has no digits.
struct Decimal
{
    bool Negative = false;
    std::string Digits;
    // 12.5 is stored as Digits "125" with Scale 2, and 0.05 as "5" with Scale -1, so a positive
    // Scale is the number of digits before the decimal point.
    int Scale = 0;
    bool IsInteger = false;  // from an integer type: exact digits and no exponent form
};

// Cutting zeros at the end leaves Scale alone, because digits are counted from the front: "1200"
// and "12" with Scale 4 are both 1200. When nothing is left the number becomes plain zero without
// a sign, which is why -0.001 at two decimals prints as 0.00.
void TrimTrailingZeros(Decimal& number)
{
    while (!number.Digits.empty() && number.Digits.back() == '0')
        number.Digits.pop_back();
    if (number.Digits.empty())
    {
        number.Scale = 0;
        number.Negative = false;
    }
}

Decimal FromDigitText(std::string_view text, bool negative)
{
    Decimal number;
    number.IsInteger = true;
    number.Negative = negative;
    const std::size_t first = text.find_first_not_of('0');
    if (first != std::string_view::npos)
    {
        number.Digits.assign(text.substr(first));
        number.Scale = static_cast<int>(number.Digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

// `value` correctly rounded to `precision` significant digits.
Decimal FromDouble(double value, int precision)
{
    Decimal number;
    number.Negative = std::signbit(value);
    if (value == 0)
    {
        number.Negative = false;
        return number;
    }
    char buffer[64];
    // Scientific form puts one digit before the point, so precision - 1 decimals give precision
    // digits in all.
    const auto result = std::to_chars(buffer, std::end(buffer), std::fabs(value),
                                      std::chars_format::scientific, precision - 1);
    // d[.ddd]e[+-]xx
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
    {
        if (c != '.')
            number.Digits.push_back(c);
    }
    int exponent = 0;
    // from_chars takes a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // One digit stands before the point in the text but none in a Decimal, hence the extra one:
    // 12.5 is written 1.25e+01 and gets Scale 2.
    number.Scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

// Keeps `position` digits (counted from the first digit), rounding the rest half away from zero.
void Round(Decimal& number, int position)
{
    std::string& digits = number.Digits;
    int kept = 0;
    // A negative position leaves kept at 0, which then differs from position, so every digit is
    // dropped without rounding up: 0.05 at zero decimals has position -1 and becomes 0.
    while (kept < position && kept < static_cast<int>(digits.size()))
        ++kept;
    if (kept == position && kept < static_cast<int>(digits.size()) &&
        digits[static_cast<std::size_t>(kept)] >= '5')
    {
        // Rounding up turns trailing nines into zeros, which are simply dropped, and raises the
        // digit before them. "1996" kept to 3 digits passes two nines and ends as "2" with the
        // same Scale, so 1996 reads as 2000.
        while (kept > 0 && digits[static_cast<std::size_t>(kept - 1)] == '9')
            --kept;
        if (kept > 0)
        {
            ++digits[static_cast<std::size_t>(kept - 1)];
        }
        else
        {
            // Every kept digit was a nine, or none was kept, so the result is a single 1 one place
            // higher: 9.96 to 2 digits goes from Scale 1 to 2 and reads 10, and 0.5 to 0 digits
            // reads 1.
            ++number.Scale;
            digits[0] = '1';
            kept = 1;
        }
    }
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    TrimTrailingZeros(number);
}

// Positions outside the stored digits read as 0, on both sides. The layouts lean on this for
// leading zeros, for zeros trimmed from the end and for the number zero, which stores no digits.
char DigitAt(const Decimal& number, int index)
{
    return index >= 0 && index < static_cast<int>(number.Digits.size())
               ? number.Digits[static_cast<std::size_t>(index)]
               : '0';
}

void AppendExponent(std::string& out, int exponent)
{
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        out.push_back('0');
    out += std::to_string(magnitude);
}

// `precision` 0: the type's own (7 float, 15 double, every digit of an integer).
std::string FormatGeneral(Decimal number, int precision, int typePrecision)
{
    // Integers use the exponent form only when a precision is asked for.
    const bool exponentAllowed = !number.IsInteger || precision > 0;
    if (precision == 0)
        precision = typePrecision > 0 ? typePrecision : std::numeric_limits<int>::max();
    Round(number, precision);
    std::string out;
    if (number.Negative)
        out.push_back('-');
    if (number.Digits.empty())
        return out + "0";
    const int digitCount = static_cast<int>(number.Digits.size());
    // The exponent shown is Scale - 1, so 0.0001 stays plain and 0.00001 becomes 1E-05. Rounding
    // has to come first because it can raise Scale: 99.6 with "G2" rounds to 100, gets Scale 3 and
    // prints as 1E+02.
    if (exponentAllowed && (number.Scale > precision || number.Scale < -3))
    {
        out.push_back(number.Digits[0]);
        if (digitCount > 1)
        {
            out.push_back('.');
            out.append(number.Digits, 1);
        }
        AppendExponent(out, number.Scale - 1);
        return out;
    }
    if (number.Scale <= 0)
    {
        out += "0.";
        out.append(static_cast<std::size_t>(-number.Scale), '0');
        out += number.Digits;
        return out;
    }
    for (int i = 0; i < number.Scale; ++i)
        out.push_back(DigitAt(number, i));
    if (digitCount > number.Scale)
    {
        out.push_back('.');
        out.append(number.Digits, static_cast<std::size_t>(number.Scale));
    }
    return out;
}

// Integer part with at least `minimumDigits` digits, optionally grouped by three.
void AppendIntegerPart(std::string& out, const Decimal& number, int minimumDigits, bool grouped)
{
    const int count = std::max(number.Scale, minimumDigits);
    for (int i = 0; i < count; ++i)
    {
        if (grouped && i > 0 && (count - i) % 3 == 0)
            out.push_back(',');
        // A minimum above Scale starts at a negative index, read as 0: 7 with two places asks for
        // digits -1 and 0 and gives 07.
        out.push_back(DigitAt(number, number.Scale - count + i));
    }
}

std::string FormatFixed(Decimal number, int decimals, bool grouped)
{
    // Decimals become a digit position by adding Scale: 2.675 at two decimals keeps 1 + 2 digits
    // and gives 2.68. Round may change Scale, so the code below reads it afresh.
    Round(number, number.Scale + decimals);
    std::string out;
    if (number.Negative)
        out.push_back('-');
    AppendIntegerPart(out, number, 1, grouped);
    if (decimals > 0)
    {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(DigitAt(number, number.Scale + i));
    }
    return out;
}

// The parts of a custom format: "0.0#%" has at least one integer digit, one to two decimals, the
// suffix "%" and one percent sign. Prefix and Suffix point into the format text and must not
// outlive it.
struct CustomPattern
{
    std::string_view Prefix, Suffix;
    int MinimumIntegerDigits = 0;
    int MinimumDecimals = 0;
    int MaximumDecimals = 0;
    int PercentCount = 0;
};

bool IsPlaceholder(char c)
{
    return c == '0' || c == '#' || c == '.';
}

std::optional<CustomPattern> ParseCustom(std::string_view format)
{
    CustomPattern pattern;
    const std::size_t first = format.find_first_of("0#.");
    if (first == std::string_view::npos)
        return std::nullopt;
    std::size_t last = first;
    while (last < format.size() && IsPlaceholder(format[last]))
        ++last;
    pattern.Prefix = format.substr(0, first);
    pattern.Suffix = format.substr(last);
    if (pattern.Suffix.find_first_of("0#.") != std::string_view::npos)
        return std::nullopt;  // digit places split by literal text: not a form this layer writes
    // The whole format is scanned, literal text included, so "0 pieces" is refused for its e. A
    // percent sign is counted here and also stays in Prefix or Suffix, so it is printed where it
    // stands.
    for (char c : format)
    {
        if (c == '%')
            ++pattern.PercentCount;
        if (c == ';' || c == '\\' || c == '\'' || c == '"' || c == 'E' || c == 'e' || c == ',')
            return std::nullopt;
    }
    const std::string_view places = format.substr(first, last - first);
    const std::size_t point = places.find('.');
    const std::string_view integer = places.substr(0, point);
    const std::size_t firstZero = integer.find('0');
    if (firstZero != std::string_view::npos)
    {
        if (integer.find('#', firstZero) != std::string_view::npos)
            return std::nullopt;  // "0#" places
        pattern.MinimumIntegerDigits = static_cast<int>(integer.size() - firstZero);
    }
    if (point != std::string_view::npos)
    {
        const std::string_view fraction = places.substr(point + 1);
        if (fraction.find('.') != std::string_view::npos)
            return std::nullopt;
        const std::size_t firstHash = fraction.find('#');
        const std::size_t zeros = firstHash == std::string_view::npos ? fraction.size() : firstHash;
        if (fraction.find('0', zeros) != std::string_view::npos)
            return std::nullopt;  // "#0" decimals
        pattern.MinimumDecimals = static_cast<int>(zeros);
        pattern.MaximumDecimals = static_cast<int>(fraction.size());
    }
    return pattern;
}

std::string FormatCustom(Decimal number, const CustomPattern& pattern)
{
    // Each percent sign multiplies by 100 by moving the point two places: 0.125 with "0.#%" goes
    // from Scale 0 to 2 and prints 12.5%.
    number.Scale += 2 * pattern.PercentCount;
    if (number.Digits.empty())
        number.Scale = 0;
    Round(number, number.Scale + pattern.MaximumDecimals);
    std::string out;
    if (number.Negative)
        out.push_back('-');
    out += pattern.Prefix;
    AppendIntegerPart(out, number, pattern.MinimumIntegerDigits, false);
    int decimals = pattern.MaximumDecimals;
    // Optional decimals that hold a zero are dropped from the right, down to the required ones:
    // 1.5 with "0.00#" prints 1.50. At zero decimals the point is left out too.
    while (decimals > pattern.MinimumDecimals && DigitAt(number, number.Scale + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
    {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(DigitAt(number, number.Scale + i));
    }
    out += pattern.Suffix;
    return out;
}

// Digits of a numeric argument, the precision of its general form, or nullopt for non-numbers.
struct NumericArg
{
    Decimal Number;
    int GeneralPrecision = 0;  // 0: integers, all digits
    bool NonFinite = false;
    std::string NonFiniteText;
};

std::optional<NumericArg> ToNumeric(const FormatArg& arg)
{
    NumericArg result;
    const auto& value = arg.Get();
    // NaN and the infinities have no digits, so they carry a ready text that TryNumber returns
    // whatever the format is.
    auto fromFloating = [&](double v, int precision)
    {
        result.GeneralPrecision = precision;
        if (std::isnan(v))
        {
            result.NonFinite = true;
            result.NonFiniteText = "NaN";
        }
        else if (std::isinf(v))
        {
            result.NonFinite = true;
            result.NonFiniteText = v < 0 ? "-Infinity" : "Infinity";
        }
        else
        {
            result.Number = FromDouble(v, precision);
        }
    };
    if (auto* v = std::get_if<std::int64_t>(&value))
    {
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude
        // does not fit a signed one.
        const std::uint64_t magnitude =
            *v < 0 ? 0 - static_cast<std::uint64_t>(*v) : static_cast<std::uint64_t>(*v);
        result.Number = FromDigitText(std::to_string(magnitude), *v < 0);
    }
    else if (auto* u = std::get_if<std::uint64_t>(&value))
    {
        result.Number = FromDigitText(std::to_string(*u), false);
    }
    else if (auto* b = std::get_if<const BigInteger*>(&value))
    {
        const std::string text = (*b)->Abs().ToString();
        result.Number = FromDigitText(text, (*b)->Sign() < 0);
    }
    else if (auto* f = std::get_if<float>(&value))
    {
        fromFloating(*f, FloatDigits);
    }
    else if (auto* d = std::get_if<double>(&value))
    {
        fromFloating(*d, DoubleDigits);
    }
    else
    {
        return std::nullopt;
    }
    return result;
}

std::string PlainText(const FormatArg& arg)
{
    const auto& value = arg.Get();
    if (auto* text = std::get_if<std::string_view>(&value))
        return std::string(*text);
    if (auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return {};
}

std::optional<int> ParseCount(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // from_chars into an unsigned value refuses a sign, and the end check refuses trailing
    // characters, so a count is plain digits from 0 to 99.
    unsigned count = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || count > 99)
        return std::nullopt;
    return static_cast<int>(count);
}

// Returns nothing only for an unsupported format, with the reason in error. An empty format takes
// the general path before that can happen, so it succeeds for every argument.
std::optional<std::string> TryNumber(const FormatArg& arg, std::string_view format, std::string& error)
{
    auto numeric = ToNumeric(arg);
    if (!numeric)
        return PlainText(arg);  // texts and bools ignore format strings
    NumericArg& value = *numeric;
    if (value.NonFinite)
        return value.NonFiniteText;
    const int generalPrecision = value.GeneralPrecision;
    if (format.empty())
        return FormatGeneral(value.Number, 0, generalPrecision);

    const char kind = format[0];
    const std::string_view count = format.substr(1);
    // A letter followed by something other than a valid count is not an error yet; the format is
    // tried as a custom pattern below.
    const bool standard =
        (kind == 'G' || kind == 'g' || kind == 'F' || kind == 'f' || kind == 'P' || kind == 'p') &&
        (count.empty() || ParseCount(count).has_value());
    if (standard)
    {
        switch (kind)
        {
            case 'G':
            case 'g':
            {
                const int precision = count.empty() ? 0 : *ParseCount(count);
                std::string text = FormatGeneral(value.Number, precision, generalPrecision);
                if (kind == 'g')
                {
                    if (std::size_t e = text.find('E'); e != std::string::npos)
                        text[e] = 'e';
                }
                return text;
            }
            case 'F':
            case 'f':
                return FormatFixed(value.Number, count.empty() ? 2 : *ParseCount(count), false);
            default:
            {
                Decimal percent = value.Number;
                if (!percent.Digits.empty())
                    percent.Scale += 2;
                return FormatFixed(percent, count.empty() ? 2 : *ParseCount(count), true) + "%";
            }
        }
    }
    auto pattern = ParseCustom(format);
    if (!pattern)
    {
        error = "unsupported number format \"" + std::string(format) + "\"";
        return std::nullopt;
    }
    return FormatCustom(value.Number, *pattern);
}

}  // namespace

std::string Format::General(float value)
{
    return Number(value, "G");
}

std::string Format::General(double value)
{
    return Number(value, "G");
}

std::string Format::Number(const FormatArg& value, std::string_view format, std::string* error)
{
    std::string problem;
    if (auto text = TryNumber(value, format, problem))
        return std::move(*text);
    if (error)
        *error = problem;
    // The empty format cannot fail, so there is a value to dereference.
    return *TryNumber(value, {}, problem);
}

// Copies literal text through and replaces placeholders from left to right. A bad placeholder does
// not stop the work: later ones are still formatted, and the first problem found is the one
// reported at the end.
std::string Format::Composite(std::string_view format, std::span<const FormatArg> args, std::string* error)
{
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::string problem;
    std::size_t i = 0;
    while (i < format.size())
    {
        const char c = format[i];
        if (c == '}')
        {
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else if (problem.empty())
                problem = "unmatched \"}\"";
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{')
        {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{')
        {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
        {
            if (problem.empty())
                problem = "unmatched \"{\"";
            // Without a closing brace the rest of the text is copied unformatted and the loop
            // ends.
            out.append(format.substr(i));
            break;
        }
        const std::string_view body = format.substr(i + 1, close - i - 1);
        const std::size_t colon = body.find(':');
        const std::string_view indexText = body.substr(0, colon);
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        std::size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::string placeholderError;
        std::optional<std::string> text;
        // The index must be digits alone up to the colon, so "{}", "{ 0}" and "{0,5}" are all
        // malformed.
        if (indexText.empty() || parsed.ec != std::errc() ||
            parsed.ptr != indexText.data() + indexText.size())
            placeholderError = "malformed placeholder \"{" + std::string(body) + "}\"";
        else if (index >= args.size())
            placeholderError = "placeholder {" + std::string(indexText) + "} without an argument";
        else
            text = TryNumber(args[index], spec, placeholderError);
        if (text)
            out += *text;
        else
            out.append(format.substr(i, close - i + 1));
        if (problem.empty())
            problem = placeholderError;
        i = close + 1;
    }
    if (!problem.empty())
    {
        if (error)
            *error = problem;
        else
            Log::Warning("Format: " + problem + " in \"" + std::string(format) + "\"");
    }
    return out;
}

}  // namespace Ostrand::Platform
