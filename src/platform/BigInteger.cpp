#include "platform/BigInteger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>

namespace Ostrand::Platform
{

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    for (char c : text)
    {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

// The value of a non-empty run of decimal digits and a sign.
BigInteger FromDigits(std::string_view digits, bool negative)
{
    // Up to 18 digits fit in a long: the common case needs no copy of the text and no GMP.
    if (digits.size() <= 18)
    {
        long value = 0;
        for (char c : digits)
            value = value * 10 + (c - '0');
        return BigInteger(negative ? -value : value);
    }
    std::string text(digits);  // mpz_set_str needs a terminated string
    mpz_class value;
    mpz_set_str(value.get_mpz_t(), text.c_str(), 10);
    if (negative)
        mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    return BigInteger(std::move(value));  // inline when it fits after all (leading zeros)
}

BigInteger ValueOrThrow(std::optional<BigInteger>&& value, std::string_view text)
{
    if (!value)
        throw BigIntegerParseError(text);
    return std::move(*value);
}

}  // namespace

BigIntegerParseError::BigIntegerParseError(std::string_view text)
    : std::invalid_argument("not an integer: \"" + std::string(text) + "\"")
{
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !AllDigits(text))
        return std::nullopt;
    return FromDigits(text, negative);
}

BigInteger BigInteger::Parse(std::string_view text)
{
    return ValueOrThrow(TryParse(text), text);
}

std::optional<BigInteger> BigInteger::TryParseTableText(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    auto digitRun = [&]()
    {
        std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };

    std::string_view whole = digitRun();
    if (whole.empty())
        return std::nullopt;
    std::string_view fraction;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        fraction = digitRun();
        if (fraction.empty())
            return std::nullopt;
    }
    // The exponent saturates far above any accepted length, so it cannot overflow.
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        std::string_view digits = digitRun();
        if (digits.empty())
            return std::nullopt;
        for (char c : digits)
        {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1'000'000'000)
                exponent = 1'000'000'000;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // Significant digits without leading zeros; the value is digits * 10^scale.
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return BigInteger();
    digits.erase(0, firstNonZero);
    long long scale = exponent - static_cast<long long>(fraction.size());
    if (scale < 0)
    {
        // Whole only when every digit behind the point is zero.
        std::size_t dropped = static_cast<std::size_t>(-scale);
        if (dropped >= digits.size() ||
            digits.find_first_not_of('0', digits.size() - dropped) != std::string::npos)
            return std::nullopt;
        digits.resize(digits.size() - dropped);
    }
    else
    {
        if (static_cast<unsigned long long>(scale) >
            MaxTableTextDigits - std::min(digits.size(), MaxTableTextDigits))
            return std::nullopt;
        digits.append(static_cast<std::size_t>(scale), '0');
    }
    if (digits.size() > MaxTableTextDigits)
        return std::nullopt;
    return FromDigits(digits, negative);
}

BigInteger BigInteger::ParseTableText(std::string_view text)
{
    return ValueOrThrow(TryParseTableText(text), text);
}

BigInteger BigInteger::FromDouble(double value)
{
    BigInteger result;
    // Inside the 64-bit range the conversion truncates as mpz_set_d does.
    if (value >= -0x1p63 && value < 0x1p63)
    {
        result.m_S.Small = static_cast<std::int64_t>(value);
        return result;
    }
    if (std::isfinite(value))
    {
        mpz_set_d(result.Out(), value);  // truncates
        result.Normalize();
    }
    return result;
}

namespace
{

constexpr std::size_t StackLimbs = 16;

// Room for the text of a value of up to StackLimbs limbs, with its sign.
struct TextBuffer
{
    char Bytes[StackLimbs * 20 + 3];
};

// Writes the text of a value of at most StackLimbs limbs into `buffer`; returns its start and end.
std::pair<const char*, const char*> WriteSmall(mpz_srcptr raw, TextBuffer& buffer)
{
    const std::size_t limbs = mpz_size(raw);
    const bool negative = mpz_sgn(raw) < 0;
    char* const digits = buffer.Bytes + 1;  // one byte in front for the sign
    char* begin = digits;
    char* end = digits;
    if (limbs <= 1)
    {
        // One limb: the standard conversion is several times faster than GMP's general one.
        end = std::to_chars(digits, std::end(buffer.Bytes), static_cast<unsigned long>(mpz_getlimbn(raw, 0)))
                  .ptr;
    }
    else
    {
        // mpn_get_str clobbers its input and writes digit values, not characters.
        mp_limb_t scratch[StackLimbs + 1];
        std::copy_n(mpz_limbs_read(raw), limbs, scratch);
        auto* values = reinterpret_cast<unsigned char*>(digits);
        const std::size_t count = mpn_get_str(values, 10, scratch, static_cast<mp_size_t>(limbs));
        std::size_t first = 0;
        while (first + 1 < count && values[first] == 0)
            ++first;
        for (std::size_t i = first; i < count; ++i)
            digits[i] = static_cast<char>('0' + values[i]);
        begin = digits + first;
        end = digits + count;
    }
    if (negative)
        *--begin = '-';
    return {begin, end};
}

}  // namespace

std::string BigInteger::ToString() const
{
    View view;
    const mpz_srcptr raw = Src(view);
    if (mpz_size(raw) <= StackLimbs)
    {
        TextBuffer buffer;
        auto [begin, end] = WriteSmall(raw, buffer);
        return std::string(begin, end);
    }
    std::string out;
    AppendTo(out);
    return out;
}

void BigInteger::AppendTo(std::string& out) const
{
    View view;
    const mpz_srcptr raw = Src(view);
    if (mpz_size(raw) <= StackLimbs)
    {
        TextBuffer buffer;
        auto [begin, end] = WriteSmall(raw, buffer);
        out.append(begin, end);
        return;
    }
    const std::size_t start = out.size();
    // The size estimate may be one too large; the sign and terminator need room too.
    out.resize(start + mpz_sizeinbase(raw, 10) + 2);
    mpz_get_str(out.data() + start, 10, raw);
    out.resize(start + std::strlen(out.data() + start));
}

BigInteger BigInteger::Abs() const&
{
    BigInteger result;
    if (!m_Big && m_S.Small != INT64_MIN)
    {
        result.SetSmall(m_S.Small < 0 ? -m_S.Small : m_S.Small);
        return result;
    }
    View view;
    const mpz_srcptr source = Src(view);
    mpz_abs(result.Out(), source);
    result.Normalize();
    return result;
}

BigInteger BigInteger::Abs() &&
{
    if (!m_Big && m_S.Small != INT64_MIN)
    {
        SetSmall(m_S.Small < 0 ? -m_S.Small : m_S.Small);
        return std::move(*this);
    }
    mpz_abs(Ptr(), Ptr());
    Normalize();
    return std::move(*this);
}

double BigInteger::Log() const
{
    const int sign = Sign();
    if (sign == 0)
        return -std::numeric_limits<double>::infinity();
    if (sign < 0)
        return std::numeric_limits<double>::quiet_NaN();
    long exponent = 0;
    View view;
    const double mantissa = mpz_get_d_2exp(&exponent, Src(view));
    return std::log(mantissa) + static_cast<double>(exponent) * std::log(2.0);
}

std::int32_t BigInteger::ToInt32() const
{
    if (FitsInt32())
        return static_cast<std::int32_t>((m_Big ? mpz_get_si(Z()) : m_S.Small));
    return Sign() < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

std::int64_t BigInteger::ToInt64() const
{
    if (FitsInt64())
        return (m_Big ? mpz_get_si(Z()) : m_S.Small);
    return Sign() < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::optional<std::int32_t> BigInteger::TryToInt32() const
{
    if (!FitsInt32())
        return std::nullopt;
    return static_cast<std::int32_t>((m_Big ? mpz_get_si(Z()) : m_S.Small));
}

std::optional<std::int64_t> BigInteger::TryToInt64() const
{
    if (!FitsInt64())
        return std::nullopt;
    return (m_Big ? mpz_get_si(Z()) : m_S.Small);
}

double BigInteger::ToDouble() const
{
    if (FitsInt64())
        return static_cast<double>((m_Big ? mpz_get_si(Z()) : m_S.Small));
    if (mpz_sizeinbase(Z(), 2) > 1024)
        return Sign() < 0 ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    // mpz_get_d truncates; the decimal text rounds to nearest.
    return std::strtod(ToString().c_str(), nullptr);
}

float BigInteger::ToFloat() const
{
    const double value = ToDouble();
    // From the float maximum plus half a step on, the nearest float is infinity.
    if (std::fabs(value) >= 0x1.ffffffp127)
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::size_t BigInteger::Hash() const
{
    View view;
    const mpz_srcptr raw = Src(view);
    const std::size_t limbs = mpz_size(raw);
    const std::string_view bytes(reinterpret_cast<const char*>(mpz_limbs_read(raw)),
                                 limbs * sizeof(mp_limb_t));
    const std::size_t h = std::hash<std::string_view>{}(bytes);
    return Sign() < 0 ? ~h : h;
}

BigInteger BigInteger::operator-() const&
{
    BigInteger result;
    if (!m_Big && m_S.Small != INT64_MIN)
    {
        result.SetSmall(-m_S.Small);
        return result;
    }
    View view;
    const mpz_srcptr source = Src(view);
    mpz_neg(result.Out(), source);
    result.Normalize();
    return result;
}

BigInteger BigInteger::operator-() &&
{
    if (!m_Big && m_S.Small != INT64_MIN)
    {
        SetSmall(-m_S.Small);
        return std::move(*this);
    }
    mpz_neg(Ptr(), Ptr());
    Normalize();
    return std::move(*this);
}

// Straight into the limbs: cheaper than writing both operands out for mpz_add or mpz_mul.
void BigInteger::SetWide(Wide value)
{
    using Unsigned = unsigned __int128;
    const bool negative = value < 0;
    const Unsigned magnitude =
        negative ? Unsigned(0) - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
    const auto low = static_cast<mp_limb_t>(magnitude);
    const auto high = static_cast<mp_limb_t>(magnitude >> 64);
    if (high == 0 && !m_Big)
    {
        // Every sum and difference, and small products: a fresh value of one limb in one call.
        new (&m_S.Value) mpz_class(static_cast<unsigned long>(low));
        m_Big = true;
        if (negative)
            mpz_neg(Z(), Z());
        return;
    }
    const mpz_ptr out = Out();
    mp_limb_t* limbs = mpz_limbs_write(out, 2);
    limbs[0] = low;
    limbs[1] = high;
    const mp_size_t size = high != 0 ? 2 : 1;
    mpz_limbs_finish(out, negative ? -size : size);
}

void BigInteger::ThrowDivisionByZero()
{
    throw std::domain_error("BigInteger division by zero");
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value)
{
    return out << value.ToString();
}

}  // namespace Ostrand::Platform
