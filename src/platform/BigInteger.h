#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Ostrand::Platform
{

// The built-in integer types, without bool.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// Raised by the throwing parse forms when a text is not a number of the expected form.
class BigIntegerParseError : public std::invalid_argument
{
public:
    explicit BigIntegerParseError(std::string_view text);
};

// Signed integer of unbounded size over GMP. Division and remainder truncate toward zero
// (the remainder takes the dividend's sign); dividing by zero throws std::domain_error.
// Operators on an rvalue operand reuse its storage, so chains like `x * r / 10000` allocate once.
class BigInteger
{
public:
    BigInteger() = default;
    template <Integer T>
    BigInteger(T value)  // NOLINT: implicit, so amounts mix with plain integers
    {
        Assign(value);
    }
    explicit BigInteger(const mpz_class& value) : m_Value(value) {}
    explicit BigInteger(mpz_class&& value) noexcept : m_Value(std::move(value)) {}

    BigInteger(const BigInteger&) = default;
    // Swapping field by field: a whole-struct copy right after GMP's stores stalls the pipeline.
    BigInteger(BigInteger&& other) noexcept { mpz_swap(Ptr(), other.Ptr()); }
    BigInteger& operator=(const BigInteger&) = default;
    BigInteger& operator=(BigInteger&&) noexcept = default;

    // Decimal text: an optional "+" or "-", then one or more digits; nothing else (no white space).
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);  // throws BigIntegerParseError

    // Design-data text: an optional sign, digits, optionally "." and digits, optionally "e"/"E", an
    // optional sign and digits. Accepted only when the denoted number is whole ("1.5e3", "2.0",
    // "12E2"); white space, separators, hexadecimal and "" are refused. Results longer than
    // MaxTableTextDigits digits are refused too, so a corrupt exponent cannot exhaust memory.
    static constexpr std::size_t MaxTableTextDigits = 100000;
    static std::optional<BigInteger> TryParseTableText(std::string_view text);
    static BigInteger ParseTableText(std::string_view text);  // throws BigIntegerParseError

    // Truncates toward zero; NaN and infinities give 0.
    static BigInteger FromDouble(double value);

    // Plain digits with a leading "-" when negative; zero is "0".
    std::string ToString() const;
    void AppendTo(std::string& out) const;

    int Sign() const { return mpz_sgn(m_Value.get_mpz_t()); }
    bool IsZero() const { return Sign() == 0; }
    BigInteger Abs() const&;
    BigInteger Abs() &&;
    // Natural logarithm: -infinity for 0, NaN for negative values.
    double Log() const;

    bool FitsInt32() const { return mpz_fits_sint_p(m_Value.get_mpz_t()) != 0; }
    bool FitsInt64() const { return mpz_fits_slong_p(m_Value.get_mpz_t()) != 0; }
    // Values outside the range saturate at its nearer end (int32 min/max, int64 min/max).
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    std::optional<std::int32_t> TryToInt32() const;
    std::optional<std::int64_t> TryToInt64() const;
    // Nearest double or float; beyond the type's range the result is +/- infinity.
    double ToDouble() const;
    float ToFloat() const;

    std::size_t Hash() const;

    const mpz_class& Raw() const { return m_Value; }
    mpz_class& Raw() { return m_Value; }

    BigInteger operator-() const&;
    BigInteger operator-() &&;
    const BigInteger& operator+() const { return *this; }

    BigInteger& operator+=(const BigInteger& other) { return Add(*this, *this, other); }
    BigInteger& operator-=(const BigInteger& other) { return Sub(*this, *this, other); }
    BigInteger& operator*=(const BigInteger& other) { return Mul(*this, *this, other); }
    BigInteger& operator/=(const BigInteger& other) { return Div(*this, *this, other); }
    BigInteger& operator%=(const BigInteger& other) { return Rem(*this, *this, other); }
    template <Integer T>
    BigInteger& operator+=(T other)
    {
        return Add(*this, *this, other);
    }
    template <Integer T>
    BigInteger& operator-=(T other)
    {
        return Sub(*this, *this, other);
    }
    template <Integer T>
    BigInteger& operator*=(T other)
    {
        return Mul(*this, *this, other);
    }
    template <Integer T>
    BigInteger& operator/=(T other)
    {
        return Div(*this, *this, other);
    }
    template <Integer T>
    BigInteger& operator%=(T other)
    {
        return Rem(*this, *this, other);
    }

    // Binary operators write straight into a fresh result (one allocation, no copy of an operand),
    // or into an rvalue left operand's storage.
#define OSTRAND_BIGINTEGER_BINARY(op, Fn)                                   \
    friend BigInteger operator op(const BigInteger& a, const BigInteger& b) \
    {                                                                       \
        BigInteger r;                                                       \
        Fn(r, a, b);                                                        \
        return r;                                                           \
    }                                                                       \
    friend BigInteger operator op(BigInteger&& a, const BigInteger& b)      \
    {                                                                       \
        Fn(a, a, b);                                                        \
        return std::move(a);                                                \
    }                                                                       \
    template <Integer T>                                                    \
    friend BigInteger operator op(const BigInteger& a, T b)                 \
    {                                                                       \
        BigInteger r;                                                       \
        Fn(r, a, b);                                                        \
        return r;                                                           \
    }                                                                       \
    template <Integer T>                                                    \
    friend BigInteger operator op(BigInteger&& a, T b)                      \
    {                                                                       \
        Fn(a, a, b);                                                        \
        return std::move(a);                                                \
    }                                                                       \
    template <Integer T>                                                    \
    friend BigInteger operator op(T a, const BigInteger& b)                 \
    {                                                                       \
        BigInteger r(a);                                                    \
        Fn(r, r, b);                                                        \
        return r;                                                           \
    }
    OSTRAND_BIGINTEGER_BINARY(+, Add)
    OSTRAND_BIGINTEGER_BINARY(-, Sub)
    OSTRAND_BIGINTEGER_BINARY(*, Mul)
    OSTRAND_BIGINTEGER_BINARY(/, Div)
    OSTRAND_BIGINTEGER_BINARY(%, Rem)
#undef OSTRAND_BIGINTEGER_BINARY

    // A sum or product reuses an rvalue right operand too (commutative only).
    friend BigInteger operator+(const BigInteger& a, BigInteger&& b)
    {
        return std::move(Add(b, b, a));
    }
    friend BigInteger operator*(const BigInteger& a, BigInteger&& b)
    {
        return std::move(Mul(b, b, a));
    }
    friend BigInteger operator+(BigInteger&& a, BigInteger&& b)
    {
        return std::move(Add(a, a, b));
    }
    friend BigInteger operator*(BigInteger&& a, BigInteger&& b)
    {
        return std::move(Mul(a, a, b));
    }

    friend bool operator==(const BigInteger& a, const BigInteger& b)
    {
        return mpz_cmp(a.m_Value.get_mpz_t(), b.m_Value.get_mpz_t()) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b)
    {
        return mpz_cmp(a.m_Value.get_mpz_t(), b.m_Value.get_mpz_t()) <=> 0;
    }
    template <Integer T>
    friend bool operator==(const BigInteger& a, T b)
    {
        return a.CompareTo(b) == 0;
    }
    template <Integer T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b)
    {
        return a.CompareTo(b) <=> 0;
    }

private:
    template <Integer T>
    void Assign(T value)
    {
        static_assert(sizeof(T) <= sizeof(long), "64-bit long expected");
        if constexpr (std::is_signed_v<T>)
            mpz_set_si(Ptr(), static_cast<long>(value));
        else
            mpz_set_ui(Ptr(), static_cast<unsigned long>(value));
    }
    template <Integer T>
    int CompareTo(T value) const
    {
        if constexpr (std::is_signed_v<T>)
            return mpz_cmp_si(m_Value.get_mpz_t(), static_cast<long>(value));
        else
            return mpz_cmp_ui(m_Value.get_mpz_t(), static_cast<unsigned long>(value));
    }
    template <Integer T>
    static constexpr bool IsNegative(T value)
    {
        if constexpr (std::is_signed_v<T>)
            return value < 0;
        else
            return false;
    }
    // |value|, without overflowing on the type's minimum.
    template <Integer T>
    static constexpr unsigned long Magnitude(T value)
    {
        if constexpr (std::is_signed_v<T>)
        {
            if (value < 0)
                return static_cast<unsigned long>(-(static_cast<long>(value) + 1)) + 1u;
        }
        return static_cast<unsigned long>(value);
    }
    [[noreturn]] static void ThrowDivisionByZero();

    static BigInteger& Add(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        mpz_add(r.Ptr(), a.Src(), b.Src());
        return r;
    }
    static BigInteger& Sub(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        mpz_sub(r.Ptr(), a.Src(), b.Src());
        return r;
    }
    static BigInteger& Mul(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        mpz_mul(r.Ptr(), a.Src(), b.Src());
        return r;
    }
    static BigInteger& Div(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (b.IsZero())
            ThrowDivisionByZero();
        mpz_tdiv_q(r.Ptr(), a.Src(), b.Src());
        return r;
    }
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (b.IsZero())
            ThrowDivisionByZero();
        mpz_tdiv_r(r.Ptr(), a.Src(), b.Src());
        return r;
    }
    template <Integer T>
    static BigInteger& Add(BigInteger& r, const BigInteger& a, T b)
    {
        if (IsNegative(b))
            mpz_sub_ui(r.Ptr(), a.Src(), Magnitude(b));
        else
            mpz_add_ui(r.Ptr(), a.Src(), Magnitude(b));
        return r;
    }
    template <Integer T>
    static BigInteger& Sub(BigInteger& r, const BigInteger& a, T b)
    {
        if (IsNegative(b))
            mpz_add_ui(r.Ptr(), a.Src(), Magnitude(b));
        else
            mpz_sub_ui(r.Ptr(), a.Src(), Magnitude(b));
        return r;
    }
    template <Integer T>
    static BigInteger& Mul(BigInteger& r, const BigInteger& a, T b)
    {
        if constexpr (std::is_signed_v<T>)
            mpz_mul_si(r.Ptr(), a.Src(), static_cast<long>(b));
        else
            mpz_mul_ui(r.Ptr(), a.Src(), static_cast<unsigned long>(b));
        return r;
    }
    template <Integer T>
    static BigInteger& Div(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        mpz_tdiv_q_ui(r.Ptr(), a.Src(), Magnitude(b));
        if (IsNegative(b))
            mpz_neg(r.Ptr(), r.Ptr());
        return r;
    }
    template <Integer T>
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        // The remainder takes the dividend's sign, so the divisor's sign does not matter.
        mpz_tdiv_r_ui(r.Ptr(), a.Src(), Magnitude(b));
        return r;
    }

    mpz_ptr Ptr()
    {
        return m_Value.get_mpz_t();
    }
    mpz_srcptr Src() const
    {
        return m_Value.get_mpz_t();
    }

    mpz_class m_Value;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace Ostrand::Platform

template <>
struct std::hash<Ostrand::Platform::BigInteger>
{
    std::size_t operator()(const Ostrand::Platform::BigInteger& value) const noexcept { return value.Hash(); }
};
