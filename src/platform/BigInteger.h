#pragma once

#include <gmpxx.h>

#include <climits>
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
// A value that fits 64 bits is held inline and computed on directly: the HP, damage and stats of a
// battle step allocate nothing; GMP takes over when a result leaves that range.
class BigInteger
{
public:
    BigInteger() = default;
    template <Integer T>
    BigInteger(T value)  // NOLINT: implicit, so amounts mix with plain integers
    {
        Assign(value);
    }
    explicit BigInteger(const mpz_class& value) : m_Value(value), m_Big(true) { Normalize(); }
    explicit BigInteger(mpz_class&& value) noexcept : m_Value(std::move(value)), m_Big(true) { Normalize(); }

    BigInteger(const BigInteger& other) : m_Small(other.m_Small)
    {
        if (other.m_Big)
        {
            mpz_set(m_Value.get_mpz_t(), other.m_Value.get_mpz_t());
            m_Big = true;
            Normalize();
        }
    }
    // Swapping field by field: a whole-struct copy right after GMP's stores stalls the pipeline.
    BigInteger(BigInteger&& other) noexcept : m_Small(other.m_Small), m_Big(other.m_Big)
    {
        mpz_swap(m_Value.get_mpz_t(), other.m_Value.get_mpz_t());
    }
    BigInteger& operator=(const BigInteger& other)
    {
        if (this != &other)
        {
            m_Small = other.m_Small;
            m_Big = other.m_Big;
            if (m_Big)
            {
                mpz_set(m_Value.get_mpz_t(), other.m_Value.get_mpz_t());
                Normalize();
            }
        }
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept
    {
        m_Small = other.m_Small;
        m_Big = other.m_Big;
        mpz_swap(m_Value.get_mpz_t(), other.m_Value.get_mpz_t());
        return *this;
    }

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

    int Sign() const { return m_Big ? mpz_sgn(m_Value.get_mpz_t()) : (m_Small > 0) - (m_Small < 0); }
    bool IsZero() const { return Sign() == 0; }
    BigInteger Abs() const&;
    BigInteger Abs() &&;
    // Natural logarithm: -infinity for 0, NaN for negative values.
    double Log() const;

    bool FitsInt32() const
    {
        return m_Big ? mpz_fits_sint_p(m_Value.get_mpz_t()) != 0
                     : m_Small >= INT32_MIN && m_Small <= INT32_MAX;
    }
    bool FitsInt64() const { return m_Big ? mpz_fits_slong_p(m_Value.get_mpz_t()) != 0 : true; }
    // Values outside the range saturate at its nearer end (int32 min/max, int64 min/max).
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    std::optional<std::int32_t> TryToInt32() const;
    std::optional<std::int64_t> TryToInt64() const;
    // Nearest double or float; beyond the type's range the result is +/- infinity.
    double ToDouble() const;
    float ToFloat() const;

    std::size_t Hash() const;

    // The GMP value; a small one is written out into it first. The writable form leaves the value in
    // GMP's hands until the next assignment or copy.
    const mpz_class& Raw() const
    {
        if (!m_Big)
            mpz_set_si(m_Value.get_mpz_t(), static_cast<long>(m_Small));
        return m_Value;
    }
    mpz_class& Raw()
    {
        if (!m_Big)
        {
            mpz_set_si(m_Value.get_mpz_t(), static_cast<long>(m_Small));
            m_Big = true;
        }
        return m_Value;
    }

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
        if (!a.m_Big && !b.m_Big)
            return a.m_Small == b.m_Small;
        View va, vb;
        return mpz_cmp(a.Src(va), b.Src(vb)) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b)
    {
        if (!a.m_Big && !b.m_Big)
            return a.m_Small <=> b.m_Small;
        View va, vb;
        return mpz_cmp(a.Src(va), b.Src(vb)) <=> 0;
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
    // Whether an integer of type T has a 64-bit signed value, and that value.
    template <Integer T>
    static constexpr bool AsSmall(T value, std::int64_t& out)
    {
        static_assert(sizeof(T) <= sizeof(std::int64_t), "64-bit integers at most");
        if constexpr (std::is_signed_v<T>)
        {
            out = static_cast<std::int64_t>(value);
            return true;
        }
        else
        {
            out = static_cast<std::int64_t>(value);
            return static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(INT64_MAX);
        }
    }
    void SetSmall(std::int64_t value)
    {
        m_Small = value;
        m_Big = false;
    }
    // Back to the inline form when GMP's value fits it again (GMP's storage is kept for reuse).
    void Normalize()
    {
        if (m_Big && mpz_fits_slong_p(m_Value.get_mpz_t()))
        {
            m_Small = mpz_get_si(m_Value.get_mpz_t());
            m_Big = false;
        }
    }
    template <Integer T>
    void Assign(T value)
    {
        std::int64_t small = 0;
        if (AsSmall(value, small))
        {
            SetSmall(small);
            return;
        }
        mpz_set_ui(m_Value.get_mpz_t(), static_cast<unsigned long>(value));
        m_Big = true;
    }
    template <Integer T>
    int CompareTo(T value) const
    {
        std::int64_t small = 0;
        if (!m_Big && AsSmall(value, small))
            return (m_Small > small) - (m_Small < small);
        View view;
        if constexpr (std::is_signed_v<T>)
            return mpz_cmp_si(Src(view), static_cast<long>(value));
        else
            return mpz_cmp_ui(Src(view), static_cast<unsigned long>(value));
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

    // The exact inline results: false when the result does not fit 64 bits.
    static bool AddFits(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_add_overflow(a, b, out);
    }
    static bool SubFits(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_sub_overflow(a, b, out);
    }
    static bool MulFits(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_mul_overflow(a, b, out);
    }

    // Both operands inline and the exact result fits: computed inline. Otherwise GMP, reading an
    // inline operand through a read-only view of its one limb.
    template <bool (*Fits)(std::int64_t, std::int64_t, std::int64_t*),
              void (*Gmp)(mpz_ptr, mpz_srcptr, mpz_srcptr)>
    static BigInteger& Exact(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        std::int64_t out = 0;
        if (!a.m_Big && !b.m_Big && Fits(a.m_Small, b.m_Small, &out))
        {
            r.SetSmall(out);
            return r;
        }
        View va, vb;
        const mpz_srcptr sa = a.Src(va);
        const mpz_srcptr sb = b.Src(vb);
        Gmp(r.Out(), sa, sb);
        r.Normalize();
        return r;
    }
    static BigInteger& Add(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        return Exact<AddFits, mpz_add>(r, a, b);
    }
    static BigInteger& Sub(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        return Exact<SubFits, mpz_sub>(r, a, b);
    }
    static BigInteger& Mul(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        return Exact<MulFits, mpz_mul>(r, a, b);
    }
    // The one inline quotient that overflows: INT64_MIN / -1.
    static bool SmallDivides(std::int64_t a, std::int64_t b)
    {
        return !(a == INT64_MIN && b == -1);
    }
    static BigInteger& Div(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (b.IsZero())
            ThrowDivisionByZero();
        if (!a.m_Big && !b.m_Big && SmallDivides(a.m_Small, b.m_Small))
        {
            r.SetSmall(a.m_Small / b.m_Small);  // C++ truncates toward zero, as mpz_tdiv_q
            return r;
        }
        View va, vb;
        const mpz_srcptr sa = a.Src(va);
        const mpz_srcptr sb = b.Src(vb);
        mpz_tdiv_q(r.Out(), sa, sb);
        r.Normalize();
        return r;
    }
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (b.IsZero())
            ThrowDivisionByZero();
        if (!a.m_Big && !b.m_Big && SmallDivides(a.m_Small, b.m_Small))
        {
            r.SetSmall(a.m_Small % b.m_Small);  // the dividend's sign, as mpz_tdiv_r
            return r;
        }
        View va, vb;
        const mpz_srcptr sa = a.Src(va);
        const mpz_srcptr sb = b.Src(vb);
        mpz_tdiv_r(r.Out(), sa, sb);
        r.Normalize();
        return r;
    }
    // a + b, or a - b when Subtract; GMP takes the magnitude with the sign folded into the operation.
    template <bool Subtract, Integer T>
    static BigInteger& AddSigned(BigInteger& r, const BigInteger& a, T b)
    {
        std::int64_t small = 0;
        std::int64_t out = 0;
        if (!a.m_Big && AsSmall(b, small) && (Subtract ? SubFits : AddFits)(a.m_Small, small, &out))
        {
            r.SetSmall(out);
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        if (IsNegative(b) != Subtract)
            mpz_sub_ui(r.Out(), sa, Magnitude(b));
        else
            mpz_add_ui(r.Out(), sa, Magnitude(b));
        r.Normalize();
        return r;
    }
    template <Integer T>
    static BigInteger& Add(BigInteger& r, const BigInteger& a, T b)
    {
        return AddSigned<false>(r, a, b);
    }
    template <Integer T>
    static BigInteger& Sub(BigInteger& r, const BigInteger& a, T b)
    {
        return AddSigned<true>(r, a, b);
    }
    template <Integer T>
    static BigInteger& Mul(BigInteger& r, const BigInteger& a, T b)
    {
        std::int64_t small = 0;
        std::int64_t out = 0;
        if (!a.m_Big && AsSmall(b, small) && !__builtin_mul_overflow(a.m_Small, small, &out))
        {
            r.SetSmall(out);
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        if constexpr (std::is_signed_v<T>)
            mpz_mul_si(r.Out(), sa, static_cast<long>(b));
        else
            mpz_mul_ui(r.Out(), sa, static_cast<unsigned long>(b));
        r.Normalize();
        return r;
    }
    template <Integer T>
    static BigInteger& Div(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        std::int64_t small = 0;
        if (!a.m_Big && AsSmall(b, small) && SmallDivides(a.m_Small, small))
        {
            r.SetSmall(a.m_Small / small);
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        mpz_tdiv_q_ui(r.Out(), sa, Magnitude(b));
        if (IsNegative(b))
            mpz_neg(r.Ptr(), r.Ptr());
        r.Normalize();
        return r;
    }
    template <Integer T>
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        std::int64_t small = 0;
        if (!a.m_Big && AsSmall(b, small) && SmallDivides(a.m_Small, small))
        {
            r.SetSmall(a.m_Small % small);
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        // The remainder takes the dividend's sign, so the divisor's sign does not matter.
        mpz_tdiv_r_ui(r.Out(), sa, Magnitude(b));
        r.Normalize();
        return r;
    }

    // A read-only GMP view of an inline value: its magnitude as one limb.
    struct View
    {
        mp_limb_t limb;
        __mpz_struct z;
    };
    mpz_srcptr Src(View& view) const
    {
        if (m_Big)
            return m_Value.get_mpz_t();
        view.limb = Magnitude(m_Small);
        return mpz_roinit_n(&view.z, &view.limb, m_Small < 0 ? -1 : (m_Small > 0 ? 1 : 0));
    }
    // GMP's value for writing: an inline value is written out first; the result is GMP's until
    // Normalize.
    mpz_ptr Ptr()
    {
        if (!m_Big)
        {
            mpz_set_si(m_Value.get_mpz_t(), static_cast<long>(m_Small));
            m_Big = true;
        }
        return m_Value.get_mpz_t();
    }
    // Writing a result over whatever was there: no need to write the old inline value out.
    mpz_ptr Out()
    {
        m_Big = true;
        return m_Value.get_mpz_t();
    }

    mutable mpz_class m_Value;
    std::int64_t m_Small = 0;
    bool m_Big = false;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace Ostrand::Platform

template <>
struct std::hash<Ostrand::Platform::BigInteger>
{
    std::size_t operator()(const Ostrand::Platform::BigInteger& value) const noexcept { return value.Hash(); }
};
