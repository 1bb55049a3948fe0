#pragma once

#include <gmpxx.h>

#include <climits>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <new>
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
// A value that fits 64 bits is held inline with no GMP value beside it, so copying, comparing and
// computing the HP, damage and stats of a battle step cost about what int64_t costs and allocate
// nothing. A GMP value exists only while the value is outside that range (or Raw() has handed it out);
// a result that fits again goes back inline.
class BigInteger
{
public:
    BigInteger() noexcept = default;
    template <Integer T>
    BigInteger(T value)  // NOLINT: implicit, so amounts mix with plain integers
    {
        Init(value);
    }
    explicit BigInteger(const mpz_class& value) { InitCopy(value.get_mpz_t()); }
    explicit BigInteger(mpz_class&& value) noexcept
    {
        std::int64_t small = 0;
        if (FitsSmall(value.get_mpz_t(), small))
        {
            m_S.Small = small;
            return;
        }
        new (&m_S.Value) mpz_class(std::move(value));
        m_Big = true;
    }

    BigInteger(const BigInteger& other)
    {
        if (other.m_Big)
            InitCopy(other.Z());
        else
            m_S.Small = other.m_S.Small;
    }
    BigInteger(BigInteger&& other) noexcept
    {
        if (other.m_Big)
            Take(other);
        else
            m_S.Small = other.m_S.Small;
    }
    BigInteger& operator=(const BigInteger& other)
    {
        if (!other.m_Big)
            SetSmall(other.m_S.Small);
        else if (this != &other)
            AssignCopy(other.Z());
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept
    {
        if (!other.m_Big)
            SetSmall(other.m_S.Small);
        else if (this == &other)
            ;
        else if (m_Big)
            std::swap(*Z(), *other.Z());  // the moved-from value keeps ours, freed with it
        else
            Take(other);
        return *this;
    }
    ~BigInteger()
    {
        if (m_Big)
            m_S.Value.~mpz_class();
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

    int Sign() const { return m_Big ? mpz_sgn(Z()) : (m_S.Small > 0) - (m_S.Small < 0); }
    bool IsZero() const { return Sign() == 0; }
    BigInteger Abs() const&;
    BigInteger Abs() &&;
    // Natural logarithm: -infinity for 0, NaN for negative values.
    double Log() const;

    bool FitsInt32() const
    {
        return m_Big ? mpz_fits_sint_p(Z()) != 0 : m_S.Small >= INT32_MIN && m_S.Small <= INT32_MAX;
    }
    bool FitsInt64() const { return m_Big ? mpz_fits_slong_p(Z()) != 0 : true; }
    // Values outside the range saturate at its nearer end (int32 min/max, int64 min/max).
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    std::optional<std::int32_t> TryToInt32() const;
    std::optional<std::int64_t> TryToInt64() const;
    // Nearest double or float; beyond the type's range the result is +/- infinity.
    double ToDouble() const;
    float ToFloat() const;

    std::size_t Hash() const;

    // The GMP value; an inline value is first turned into one (the same number), which stays, and
    // stays valid, until the next assignment to this value. Values compare, hash and copy the same
    // either way.
    const mpz_class& Raw() const
    {
        if (!m_Big)
            Promote();
        return m_S.Value;
    }
    mpz_class& Raw()
    {
        if (!m_Big)
            Promote();
        return m_S.Value;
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
    // or into an rvalue left operand's storage. An inline result of inline operands is the result's
    // first and only value.
#define OSTRAND_BIGINTEGER_BINARY(op, Fn)                                                       \
    friend BigInteger operator op(const BigInteger& a, const BigInteger& b)                     \
    {                                                                                           \
        std::int64_t out = 0;                                                                   \
        const bool done = BothSmall(a, b) && Small##Fn(a.m_S.Small, b.m_S.Small, &out);         \
        BigInteger r(out);                                                                      \
        if (!done)                                                                              \
            Fn(r, a, b);                                                                        \
        return r;                                                                               \
    }                                                                                           \
    friend BigInteger operator op(BigInteger&& a, const BigInteger& b)                          \
    {                                                                                           \
        Fn(a, a, b);                                                                            \
        return std::move(a);                                                                    \
    }                                                                                           \
    template <Integer T>                                                                        \
    friend BigInteger operator op(const BigInteger& a, T b)                                     \
    {                                                                                           \
        std::int64_t small = 0;                                                                 \
        std::int64_t out = 0;                                                                   \
        const bool done = !a.m_Big && AsSmall(b, small) && Small##Fn(a.m_S.Small, small, &out); \
        BigInteger r(out);                                                                      \
        if (!done)                                                                              \
            Fn(r, a, b);                                                                        \
        return r;                                                                               \
    }                                                                                           \
    template <Integer T>                                                                        \
    friend BigInteger operator op(BigInteger&& a, T b)                                          \
    {                                                                                           \
        Fn(a, a, b);                                                                            \
        return std::move(a);                                                                    \
    }                                                                                           \
    template <Integer T>                                                                        \
    friend BigInteger operator op(T a, const BigInteger& b)                                     \
    {                                                                                           \
        BigInteger r(a);                                                                        \
        Fn(r, r, b);                                                                            \
        return r;                                                                               \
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
        if (BothSmall(a, b))
            return a.m_S.Small == b.m_S.Small;
        View va, vb;
        return mpz_cmp(a.Src(va), b.Src(vb)) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b)
    {
        if (BothSmall(a, b))
            return a.m_S.Small <=> b.m_S.Small;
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
    static_assert(sizeof(long) == sizeof(std::int64_t) && GMP_NUMB_BITS == 64,
                  "the inline value is one GMP limb and one long");
    using Wide = __int128;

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
    // Whether a GMP value fits the inline form, and that value: one limb at most, read directly.
    static bool FitsSmall(mpz_srcptr z, std::int64_t& out)
    {
        const int size = z->_mp_size;
        if (size == 0)
        {
            out = 0;
            return true;
        }
        if (size != 1 && size != -1)
            return false;
        const mp_limb_t limb = z->_mp_d[0];
        if (size > 0)
        {
            out = static_cast<std::int64_t>(limb);
            return limb <= static_cast<mp_limb_t>(INT64_MAX);
        }
        out = static_cast<std::int64_t>(0 - limb);
        return limb <= static_cast<mp_limb_t>(INT64_MAX) + 1u;
    }

    // The GMP value; only while m_Big. Writable from const members too, as the storage is mutable.
    mpz_ptr Z() const
    {
        return m_S.Value.get_mpz_t();
    }
    void SetSmall(std::int64_t value)
    {
        if (m_Big)
            Drop();
        m_S.Small = value;
    }
    void Drop()
    {
        m_S.Value.~mpz_class();
        m_Big = false;
    }
    // Back to the inline form when GMP's value fits it again.
    void Normalize()
    {
        std::int64_t small = 0;
        if (m_Big && FitsSmall(Z(), small))
        {
            Drop();
            m_S.Small = small;
        }
    }
    // An inline value written out as a GMP one.
    void Promote() const
    {
        new (&m_S.Value) mpz_class(static_cast<long>(m_S.Small));
        m_Big = true;
    }
    // The rest start from the inline zero of a fresh or just emptied value.
    template <Integer T>
    void Init(T value)
    {
        std::int64_t small = 0;
        if (AsSmall(value, small))
        {
            m_S.Small = small;
            return;
        }
        new (&m_S.Value) mpz_class(static_cast<unsigned long>(value));
        m_Big = true;
    }
    void InitCopy(mpz_srcptr z)
    {
        std::int64_t small = 0;
        if (FitsSmall(z, small))
        {
            m_S.Small = small;
            return;
        }
        new (&m_S.Value) mpz_class(z);
        m_Big = true;
    }
    void AssignCopy(mpz_srcptr z)
    {
        std::int64_t small = 0;
        if (FitsSmall(z, small))
            SetSmall(small);
        else if (m_Big)
            mpz_set(Z(), z);
        else
            InitCopy(z);
    }
    // Takes over other's limbs, which leaves other's GMP value owning nothing, so its life ends
    // without a clear. Field by field: a whole-struct copy right after GMP's narrower stores (the
    // usual case: the value was just computed) misses store forwarding and stalls.
    void Take(BigInteger& other) noexcept
    {
        new (&m_S.Value) mpz_class();  // allocates nothing (GMP 6.2 on)
        static_assert(__GNU_MP_RELEASE >= 60200, "mpz_init must not allocate");
        const mpz_ptr to = Z();
        const mpz_ptr from = other.Z();
        to->_mp_alloc = from->_mp_alloc;
        asm("" ::: "memory");  // keeps the compiler from merging the two int copies into one
        to->_mp_size = from->_mp_size;
        to->_mp_d = from->_mp_d;
        m_Big = true;
        other.m_Big = false;
        other.m_S.Small = 0;
    }

    template <Integer T>
    int CompareTo(T value) const
    {
        std::int64_t small = 0;
        if (!m_Big && AsSmall(value, small))
            return (m_S.Small > small) - (m_S.Small < small);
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

    // One branch for both forms.
    static bool BothSmall(const BigInteger& a, const BigInteger& b)
    {
        return !(a.m_Big | b.m_Big);
    }
    // The exact inline results of inline operands: false when the result does not fit 64 bits (or the
    // divisor is 0, which the full operation reports).
    static bool SmallAdd(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_add_overflow(a, b, out);
    }
    static bool SmallSub(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_sub_overflow(a, b, out);
    }
    static bool SmallMul(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        return !__builtin_mul_overflow(a, b, out);
    }
    // The one inline quotient that overflows: INT64_MIN / -1.
    static bool SmallDivides(std::int64_t a, std::int64_t b)
    {
        return !(a == INT64_MIN && b == -1);
    }
    static bool SmallDiv(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        if (b == 0 || !SmallDivides(a, b))
            return false;
        *out = a / b;  // C++ truncates toward zero, as mpz_tdiv_q
        return true;
    }
    static bool SmallRem(std::int64_t a, std::int64_t b, std::int64_t* out)
    {
        if (b == 0 || !SmallDivides(a, b))
            return false;
        *out = a % b;  // the dividend's sign, as mpz_tdiv_r
        return true;
    }

    // Results of two inline operands: inline when they fit, else built from their exact 128 bits.
    // Every Set* takes its operands by value or as GMP pointers read beforehand, so the result may be
    // either operand.
    void SetWide(Wide value);
    BigInteger& SetSum(std::int64_t a, std::int64_t b)
    {
        std::int64_t out = 0;
        if (!SmallAdd(a, b, &out))
            SetWide(static_cast<Wide>(a) + b);
        else
            SetSmall(out);
        return *this;
    }
    BigInteger& SetDifference(std::int64_t a, std::int64_t b)
    {
        std::int64_t out = 0;
        if (!SmallSub(a, b, &out))
            SetWide(static_cast<Wide>(a) - b);
        else
            SetSmall(out);
        return *this;
    }
    BigInteger& SetProduct(std::int64_t a, std::int64_t b)
    {
        std::int64_t out = 0;
        if (!SmallMul(a, b, &out))
            SetWide(static_cast<Wide>(a) * b);
        else
            SetSmall(out);
        return *this;
    }
    // The GMP forms write into this value's GMP value (made when inline), then normalise.
    template <void (*Fn)(mpz_ptr, mpz_srcptr, mpz_srcptr)>
    BigInteger& SetGmp(mpz_srcptr a, mpz_srcptr b)
    {
        Fn(Out(), a, b);
        Normalize();
        return *this;
    }
    // a + m, or a - m when `subtract`. Magnitudes that add cannot come back into the inline range,
    // so only a difference of magnitudes is normalised.
    BigInteger& SetSumMagnitude(mpz_srcptr a, unsigned long m, bool subtract)
    {
        const bool shrinks = subtract != (a->_mp_size < 0);
        mpz_ptr out = Out();
        if (subtract)
            mpz_sub_ui(out, a, m);
        else
            mpz_add_ui(out, a, m);
        if (shrinks)
            Normalize();
        return *this;
    }
    // a + b, or a - b when `subtract`: as above, only a difference of magnitudes is normalised.
    BigInteger& SetSumGmp(mpz_srcptr a, mpz_srcptr b, bool subtract)
    {
        const bool shrinks = subtract != ((a->_mp_size ^ b->_mp_size) < 0);
        if (subtract)
            mpz_sub(Out(), a, b);
        else
            mpz_add(Out(), a, b);
        if (shrinks)
            Normalize();
        return *this;
    }
    // m - b, or -(m + b) when `negative`.
    BigInteger& SetMagnitudeLess(unsigned long m, bool negative, mpz_srcptr b)
    {
        mpz_ptr out = Out();
        if (negative)
        {
            mpz_add_ui(out, b, m);
            mpz_neg(out, out);
        }
        else
            mpz_ui_sub(out, m, b);
        Normalize();
        return *this;
    }
    // a big: only a product by 0 comes back into the inline range.
    BigInteger& SetProductSigned(mpz_srcptr a, long b)
    {
        if (b == 0)
            SetSmall(0);
        else if (b > 0)
            mpz_mul_ui(Out(), a, static_cast<unsigned long>(b));
        else
            mpz_mul_si(Out(), a, b);
        return *this;
    }
    BigInteger& SetProductUnsigned(mpz_srcptr a, unsigned long b)
    {
        mpz_mul_ui(Out(), a, b);
        Normalize();
        return *this;
    }
    BigInteger& SetQuotient(mpz_srcptr a, unsigned long m, bool negative)
    {
        mpz_ptr out = Out();
        mpz_tdiv_q_ui(out, a, m);
        if (negative)
            mpz_neg(out, out);
        Normalize();
        return *this;
    }
    BigInteger& SetRemainder(mpz_srcptr a, unsigned long m)
    {
        // The remainder takes the dividend's sign, so the divisor's sign does not matter.
        mpz_tdiv_r_ui(Out(), a, m);
        Normalize();
        return *this;
    }

    // Both operands inline: computed inline (through 128 bits on overflow). One inline operand goes
    // to GMP as a machine word, the form GMP is fastest at.
    static BigInteger& Add(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (BothSmall(a, b))
            return r.SetSum(a.m_S.Small, b.m_S.Small);
        if (!b.m_Big)
            return r.SetSumMagnitude(a.Z(), Magnitude(b.m_S.Small), b.m_S.Small < 0);
        if (!a.m_Big)
            return r.SetSumMagnitude(b.Z(), Magnitude(a.m_S.Small), a.m_S.Small < 0);
        return r.SetSumGmp(a.Z(), b.Z(), false);
    }
    static BigInteger& Sub(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (BothSmall(a, b))
            return r.SetDifference(a.m_S.Small, b.m_S.Small);
        if (!b.m_Big)
            return r.SetSumMagnitude(a.Z(), Magnitude(b.m_S.Small), b.m_S.Small >= 0);
        if (!a.m_Big)
            return r.SetMagnitudeLess(Magnitude(a.m_S.Small), a.m_S.Small < 0, b.Z());
        return r.SetSumGmp(a.Z(), b.Z(), true);
    }
    static BigInteger& Mul(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (BothSmall(a, b))
            return r.SetProduct(a.m_S.Small, b.m_S.Small);
        if (!b.m_Big)
            return r.SetProductSigned(a.Z(), b.m_S.Small);
        if (!a.m_Big)
            return r.SetProductSigned(b.Z(), a.m_S.Small);
        return r.SetGmp<mpz_mul>(a.Z(), b.Z());
    }
    static BigInteger& Div(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (!b.m_Big)
            return Div(r, a, b.m_S.Small);
        if (b.IsZero())  // a value handed out through Raw() may be zero
            ThrowDivisionByZero();
        View va;
        const mpz_srcptr sa = a.Src(va);
        return r.SetGmp<mpz_tdiv_q>(sa, b.Z());
    }
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, const BigInteger& b)
    {
        if (!b.m_Big)
            return Rem(r, a, b.m_S.Small);
        if (b.IsZero())
            ThrowDivisionByZero();
        View va;
        const mpz_srcptr sa = a.Src(va);
        return r.SetGmp<mpz_tdiv_r>(sa, b.Z());
    }
    // a + b, or a - b when Subtract; GMP takes the magnitude with the sign folded into the operation.
    template <bool Subtract, Integer T>
    static BigInteger& AddSigned(BigInteger& r, const BigInteger& a, T b)
    {
        std::int64_t small = 0;
        if (!a.m_Big && AsSmall(b, small))
            return Subtract ? r.SetDifference(a.m_S.Small, small) : r.SetSum(a.m_S.Small, small);
        View va;
        const mpz_srcptr sa = a.Src(va);
        return r.SetSumMagnitude(sa, Magnitude(b), IsNegative(b) != Subtract);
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
        if (!a.m_Big && AsSmall(b, small))
            return r.SetProduct(a.m_S.Small, small);
        View va;
        const mpz_srcptr sa = a.Src(va);
        if constexpr (std::is_signed_v<T>)
            return r.SetProductSigned(sa, static_cast<long>(b));
        else
            return r.SetProductUnsigned(sa, static_cast<unsigned long>(b));
    }
    template <Integer T>
    static BigInteger& Div(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        std::int64_t small = 0;
        if (!a.m_Big && AsSmall(b, small) && SmallDivides(a.m_S.Small, small))
        {
            r.SetSmall(a.m_S.Small / small);  // C++ truncates toward zero, as mpz_tdiv_q
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        return r.SetQuotient(sa, Magnitude(b), IsNegative(b));
    }
    template <Integer T>
    static BigInteger& Rem(BigInteger& r, const BigInteger& a, T b)
    {
        if (b == 0)
            ThrowDivisionByZero();
        std::int64_t small = 0;
        if (!a.m_Big && AsSmall(b, small) && SmallDivides(a.m_S.Small, small))
        {
            r.SetSmall(a.m_S.Small % small);  // the dividend's sign, as mpz_tdiv_r
            return r;
        }
        View va;
        const mpz_srcptr sa = a.Src(va);
        return r.SetRemainder(sa, Magnitude(b));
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
            return Z();
        view.limb = Magnitude(m_S.Small);
        return mpz_roinit_n(&view.z, &view.limb, m_S.Small < 0 ? -1 : (m_S.Small > 0 ? 1 : 0));
    }
    // GMP's value for reading and writing: an inline value is written out first.
    mpz_ptr Ptr()
    {
        if (!m_Big)
            Promote();
        return Z();
    }
    // Writing a result over whatever was there: an inline value is not written out, only replaced
    // by an empty GMP value (which allocates nothing until written).
    mpz_ptr Out()
    {
        if (!m_Big)
        {
            new (&m_S.Value) mpz_class();
            m_Big = true;
        }
        return Z();
    }

    // The inline value, or GMP's while m_Big. Mutable: Raw() const may write an inline value out.
    union Storage
    {
        std::int64_t Small;
        mpz_class Value;
        Storage() noexcept : Small(0) {}
        ~Storage() {}
    };
    mutable Storage m_S;
    mutable bool m_Big = false;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace Ostrand::Platform

template <>
struct std::hash<Ostrand::Platform::BigInteger>
{
    std::size_t operator()(const Ostrand::Platform::BigInteger& value) const noexcept { return value.Hash(); }
};
