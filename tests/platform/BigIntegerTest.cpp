/*
 * Feeds an arbitrary-precision integer with text, plain integers and doubles, and compares many
 * results with decimal strings, since they fit no built-in type. Values within 64 bits are
 * computed inline and larger ones by GMP, so much of the code crosses that edge in both directions
 * and checks that a result does not reveal which way it came. Parsing and ToString are the
 * yardstick for the arithmetic, copy and conversion tests, so a fault in either shows up far from
 * its own test.
 */
#include "platform/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

using namespace Ostrand::Platform;

namespace
{

// Builds values too large for an integer literal. Parse throws on malformed text, so a mistyped
// number fails the test instead of passing as some other value.
BigInteger Big(const char* text)
{
    return BigInteger::Parse(text);
}

}  // namespace

// Table text may carry a fraction and an exponent as long as the value comes out whole: 1500e-2 is
// 15 and passes, while 150e-3 is 0.15 and is refused. Zero stays zero under an exponent too long
// for any built-in integer, but a 1 with such an exponent is refused for its length.
TEST(BigInteger, TableTextRule)
{
    struct Case
    {
        const char* text;
        const char* value;  // nullptr: refused
    } cases[] = {
        {"12", "12"},
        {"-5", "-5"},
        {"+7", "7"},
        {"1.5e3", "1500"},
        {"2.0", "2"},
        {"12E2", "1200"},
        {"1500e-2", "15"},
        {"1.50E+1", "15"},
        {"-0", "0"},
        {"0.000e99999999999999999999", "0"},
        {"000123", "123"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-1.2345678901234567890123e22", "-12345678901234567890123"},
        {"1.5", nullptr},
        {"1e-1", nullptr},
        {"150e-3", nullptr},
        {" 12", nullptr},
        {"12 ", nullptr},
        {"1,000", nullptr},
        {"", nullptr},
        {"0x10", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {".5", nullptr},
        {"5.", nullptr},
        {"1e", nullptr},
        {"1e+", nullptr},
        {"1.2.3", nullptr},
        {"--1", nullptr},
        {"$5", nullptr},
        {"1e100001", nullptr},
        {"1e999999999999999999999999", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The two entry points must agree on every text: where this one returns an empty optional,
        // ParseTableText throws.
        auto parsed = BigInteger::TryParseTableText(c.text);
        if (c.value == nullptr)
        {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_THROW(BigInteger::ParseTableText(c.text), BigIntegerParseError);
        }
        else
        {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->ToString(), c.value);
            EXPECT_EQ(BigInteger::ParseTableText(c.text), *parsed);
        }
    }
    // The length limit sits exactly at MaxTableTextDigits.
    EXPECT_TRUE(BigInteger::TryParseTableText("1e99999").has_value());
    // Mantissa digits count along with the exponent: 1e99999 writes out to 1 + 99999 = 100000
    // digits and passes, this one to 2 + 99999 = 100001 and is refused.
    EXPECT_FALSE(BigInteger::TryParseTableText("10e99999").has_value());
}

// Stricter than table text: 1.0 and 1e3 are refused here although their values are whole. The
// lowest 64-bit value is among the cases because its digits without the sign exceed the signed
// maximum.
TEST(BigInteger, DecimalTextParsesOnlySignAndDigits)
{
    struct Case
    {
        const char* text;
        const char* value;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+42", "42"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"999999999999999999", "999999999999999999"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"", nullptr},
        {"-", nullptr},
        {"1.0", nullptr},
        {"1e3", nullptr},
        {" 1", nullptr},
        {"1 2", nullptr},  // GMP itself would skip the space
        {"12a", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto parsed = BigInteger::TryParse(c.text);
        if (c.value == nullptr)
        {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_THROW(BigInteger::Parse(c.text), BigIntegerParseError);
        }
        else
        {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->ToString(), c.value);
        }
    }
}

TEST(BigInteger, DivisionAndRemainderTruncateTowardZero)
{
    struct Case
    {
        // The remainder takes the sign of the dividend, so that quotient * b + remainder gives a
        // again: -7 / 2 is -3 with remainder -1, and 7 / -2 is -3 with remainder 1.
        long a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {1, 10000, 0, 1}, {-1, 10000, 0, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        // Big divisor and plain-integer divisor take different paths; both must agree.
        EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), c.quotient);
        EXPECT_EQ(BigInteger(c.a) / c.b, c.quotient);
        EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), c.remainder);
        EXPECT_EQ(BigInteger(c.a) % c.b, c.remainder);
        EXPECT_EQ(c.a / BigInteger(c.b), c.quotient);
    }
    // Neither a native division nor GMP reports a zero divisor as a C++ exception, so the
    // operators have to test for it before dividing.
    EXPECT_THROW(BigInteger(1) / BigInteger(0), std::domain_error);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger(1) % 0, std::domain_error);
}

TEST(BigInteger, ArithmeticMixesWithPlainIntegersAndExtremes)
{
    const BigInteger big = Big("123456789012345678901234567890");
    EXPECT_EQ((big + 10).ToString(), "123456789012345678901234567900");
    EXPECT_EQ((big - big * 2).ToString(), "-123456789012345678901234567890");
    EXPECT_EQ((big * -3).ToString(), "-370370367037037036703703703670");
    // Scaling by 1.5 in whole numbers: multiplying comes first, as dividing by 10000 first would
    // cut off the low digits before they are scaled.
    EXPECT_EQ((big * 15000 / 10000).ToString(), "185185183518518518351851851835");
    EXPECT_EQ(5 - BigInteger(8), -3);

    // The most negative values of each width must not overflow on the way in.
    const auto minLong = std::numeric_limits<long>::min();
    EXPECT_EQ((BigInteger(0) + minLong).ToString(), "-9223372036854775808");
    // Minus this value is 2^63, one more than a long can hold, so the subtraction cannot be done
    // by negating the operand as a long and adding it.
    EXPECT_EQ((BigInteger(0) - minLong).ToString(), "9223372036854775808");
    EXPECT_EQ((BigInteger(minLong) / minLong), 1);
    // Read as a signed value this would turn into -1, so unsigned operands need a conversion of
    // their own.
    EXPECT_EQ(BigInteger(std::numeric_limits<unsigned long>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ((BigInteger(1) * std::numeric_limits<unsigned long>::max()).ToString(), "18446744073709551615");

    BigInteger x = 10;
    x += big;
    x -= 10;
    EXPECT_EQ(x, big);
    // The divisor is a temporary big value, and the quotient shrinks back into 64 bits.
    x /= -big;
    EXPECT_EQ(x, -1);
}

// Values that fit 64 bits are computed inline: every step across that edge, either way, must give
// GMP's exact result, and a value back in range must compare, hash and convert as one never out.
TEST(BigInteger, ResultsAcrossTheSixtyFourBitEdgeAreExact)
{
    const long max = std::numeric_limits<long>::max();
    const long min = std::numeric_limits<long>::min();
    struct Case
    {
        BigInteger value;
        const char* text;
    };
    // The lowest value divided by -1 is 2^63, which a native 64-bit division cannot hold, and the
    // matching remainder, though 0, can trap on some processors, so both need special handling.
    // 3037000500 is the smallest positive number whose square leaves the signed range:
    // 9223372037000250000 against a maximum of 9223372036854775807.
    const Case cases[] = {
        {BigInteger(max) + 1, "9223372036854775808"},
        {BigInteger(max) + BigInteger(max), "18446744073709551614"},
        {BigInteger(min) - 1, "-9223372036854775809"},
        {BigInteger(min) - BigInteger(max), "-18446744073709551615"},
        {BigInteger(max) * 2, "18446744073709551614"},
        {BigInteger(min) * BigInteger(min), "85070591730234615865843651857942052864"},
        {BigInteger(min) / -1, "9223372036854775808"},
        {BigInteger(min) / BigInteger(-1), "9223372036854775808"},
        {BigInteger(min) % -1, "0"},
        {BigInteger(min) % BigInteger(-1), "0"},
        {-BigInteger(min), "9223372036854775808"},
        {BigInteger(min).Abs(), "9223372036854775808"},
        {BigInteger(min) + 0u, "-9223372036854775808"},
        {BigInteger(1) + std::numeric_limits<unsigned long>::max(), "18446744073709551616"},
        {(BigInteger(max) + 1) - 1, "9223372036854775807"},
        {(BigInteger(max) * 4) / 4, "9223372036854775807"},
        {Big("-9223372036854775809") + 1, "-9223372036854775808"},
        {Big("100000000000000000000") % 7, "2"},
        // Products leaving 64 bits: one limb, two limbs, either sign.
        {BigInteger(3037000500L) * BigInteger(3037000500L), "9223372037000250000"},
        {BigInteger(-3037000500L) * 3037000500L, "-9223372037000250000"},
        {BigInteger(max) * BigInteger(max), "85070591730234615847396907784232501249"},
        {BigInteger(min) * max, "-85070591730234615856620279821087277056"},
        {BigInteger(min) * 2, "-18446744073709551616"},
        {BigInteger(min) * -1, "9223372036854775808"},
        {BigInteger(-1) * BigInteger(min), "9223372036854775808"},
        {BigInteger(min) * 1, "-9223372036854775808"},
        {(BigInteger(max) * BigInteger(max)) / max, "9223372036854775807"},
        {Big("9223372036854775808") * 0, "0"},
        // Sums and differences either way across the edge, with one operand inline or both big.
        {BigInteger(min) + BigInteger(min), "-18446744073709551616"},
        {BigInteger(max) - BigInteger(min), "18446744073709551615"},
        {BigInteger(max) - -1, "9223372036854775808"},
        {5 - Big("9223372036854775808"), "-9223372036854775803"},
        {-5 - Big("9223372036854775808"), "-9223372036854775813"},
        {BigInteger(-5) - Big("9223372036854775808"), "-9223372036854775813"},
        {Big("9223372036854775808") + BigInteger(-1), "9223372036854775807"},
        {BigInteger(-1) + Big("9223372036854775808"), "9223372036854775807"},
        {Big("9223372036854775808") - BigInteger(1), "9223372036854775807"},
        {Big("100000000000000000000") - Big("99999999999999999999"), "1"},
        // Quotients and remainders that shrink back, and inline dividends over big divisors.
        {Big("18446744073709551616") / BigInteger(-2), "-9223372036854775808"},
        {Big("18446744073709551616") / -2, "-9223372036854775808"},
        {BigInteger(min) / Big("9223372036854775808"), "-1"},
        {BigInteger(7) % Big("100000000000000000000"), "7"},
        {BigInteger(min) % Big("9223372036854775808"), "0"},
        {Big("-18446744073709551617") % BigInteger(min), "-1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value.ToString(), c.text);
        // The same number reached by another route. A sum such as (max + 1) - 1 has been out of
        // range and back, the parsed one never has, and nothing below may tell them apart.
        const BigInteger parsed = Big(c.text);
        EXPECT_EQ(c.value, parsed) << c.text;
        // Equal values must hash alike, or a hash set would miss a key that was computed rather
        // than parsed.
        EXPECT_EQ(c.value.Hash(), parsed.Hash()) << c.text;
        EXPECT_EQ(c.value.FitsInt64(), parsed.FitsInt64()) << c.text;
        // Beyond 64 bits both sides give the nearest limit, so this also checks that the clamp
        // goes the right way for computed values.
        EXPECT_EQ(c.value.ToInt64(), parsed.ToInt64()) << c.text;
        EXPECT_EQ(c.value <=> BigInteger(max), parsed <=> BigInteger(max)) << c.text;
        // The line above compares with another BigInteger, this one with a plain long; the
        // ordering has to hold for both kinds of operand.
        EXPECT_EQ(c.value <=> min, parsed <=> min) << c.text;
    }

    // An operand that is also the result, on the way out of range.
    BigInteger x = 4294967296L;
    // 4294967296 is 2^32, so the square is 2^64. Both factors are read from the place the product
    // goes to, so nothing may be overwritten before it has been used.
    x *= x;
    EXPECT_EQ(x.ToString(), "18446744073709551616");
    // Dividend, divisor and result are one object here, and the quotient 1 has to come back as a
    // small value, which FitsInt32 confirms.
    x /= x;
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(x.FitsInt32());

    // GMP's own value: written through, then used by the operators; read without changing.
    BigInteger y = 5;
    // A write through Raw() counts from then on: 5 becomes 6, and the += below must start from
    // that 6, not from the 5 held before.
    mpz_add_ui(y.Raw().get_mpz_t(), y.Raw().get_mpz_t(), 1);
    EXPECT_EQ(y, 6);
    y += 1;
    EXPECT_EQ(y, 7);
    const BigInteger z = -9;
    // Reading through the const Raw() may change how the number is held but not what it is, so the
    // sum, copy, hash and comparison that follow must still see -9.
    EXPECT_EQ(mpz_get_si(z.Raw().get_mpz_t()), -9);
    EXPECT_EQ(z + 9, 0);
    const BigInteger copied = z;
    EXPECT_EQ(copied, -9);
    EXPECT_EQ(z.Hash(), BigInteger(-9).Hash());
    EXPECT_EQ(z, BigInteger(-9));
    // A GMP value set to zero through Raw() is still a zero divisor.
    BigInteger zero = 3;
    mpz_set_ui(zero.Raw().get_mpz_t(), 0);
    EXPECT_THROW(BigInteger(1) / zero, std::domain_error);
    EXPECT_THROW(BigInteger(1) % zero, std::domain_error);
}

// Copying, moving and assigning between the inline and the GMP form, each way and onto itself: the
// value arrives whole, a copied source keeps its value, a moved-from one stays usable, and no GMP
// value is leaked or freed twice (the sanitizer build checks that).
TEST(BigInteger, CopyMoveAndAssignAcrossForms)
{
    // The four values surround the edge between the forms: edge is -2^63, the lowest that fits 64
    // bits, and justBig is 2^63, the first positive one that does not.
    const BigInteger small = -42;
    const BigInteger edge = Big("-9223372036854775808");
    const BigInteger big = Big("-123456789012345678901234567890");
    const BigInteger justBig = Big("9223372036854775808");
    struct Case
    {
        const char* name;
        // References, so each case reads the shared constants themselves. A copy that damaged its
        // source would upset later cases and the two checks after the loop.
        const BigInteger& from;
        const BigInteger& to;
    } cases[] = {
        {"inline onto inline", small, edge}, {"inline onto big", small, big},
        {"big onto inline", big, small},     {"big onto big", big, justBig},
        {"edge onto big", edge, justBig},    {"big onto edge", justBig, edge},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Taken before anything is copied or moved, so the comparisons below do not depend on the
        // source staying intact.
        const std::string text = c.from.ToString();

        BigInteger copied(c.from);
        EXPECT_EQ(copied.ToString(), text);

        // Starts out holding the other value, so the assignment has to replace an existing number,
        // possibly of the other form, rather than fill an empty object.
        BigInteger assigned = c.to;
        assigned = c.from;
        EXPECT_EQ(assigned.ToString(), text);
        EXPECT_EQ(assigned.Hash(), c.from.Hash());

        BigInteger source = c.from;
        BigInteger moved(std::move(source));
        EXPECT_EQ(moved.ToString(), text);
        source = c.to;  // a moved-from value takes a new one
        EXPECT_EQ(source, c.to);

        BigInteger target = c.to;
        BigInteger donor = c.from;
        target = std::move(donor);
        EXPECT_EQ(target.ToString(), text);
        donor += 1;  // usable, whatever it now holds
        donor = c.from;
        EXPECT_EQ(donor, c.from);

        BigInteger self = c.from;
        // The reference keeps compilers from warning about self-assignment. Assigning onto itself
        // must not release the old value first, since that is also the source.
        BigInteger& alias = self;
        self = alias;
        EXPECT_EQ(self.ToString(), text);
        self = std::move(alias);
        EXPECT_EQ(self.ToString(), text);

        // Results written over an operand of the other form.
        BigInteger over = c.to;
        over = c.from + 0;
        EXPECT_EQ(over.ToString(), text);
        // By now over holds the first value, so this writes the second one back over it and covers
        // the opposite change of form.
        over = c.to * 1;
        EXPECT_EQ(over, c.to);
    }
    EXPECT_EQ(small, -42);
    EXPECT_EQ(big.ToString(), "-123456789012345678901234567890");
}

// Temporaries stand on the left, on the right and on both sides, where an operator is free to
// build its result inside one of them. The named a and b must never be used that way, which the
// last two checks confirm.
TEST(BigInteger, RvalueOperandsAreNotAliasedWrongly)
{
    BigInteger a = 6;
    BigInteger b = 4;
    EXPECT_EQ((a + 1) - b, 3);
    EXPECT_EQ(a - (b + 1), 1);  // a non-commutative operator keeps the right rvalue on the right
    // Two temporaries at once: 12 * 12 is 144, whichever of them ends up holding the product.
    EXPECT_EQ((a * 2) * (b * 3), 144);
    EXPECT_EQ(a + (a + a), 18);
    EXPECT_EQ(-(a - b), -2);
    EXPECT_EQ(BigInteger(-5).Abs(), 5);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 4);
}

TEST(BigInteger, CompareSignAndHash)
{
    // The sign has to decide before the size does: the left side has far more digits and is still
    // the smaller one.
    EXPECT_LT(Big("-100000000000000000000"), BigInteger(-1));
    EXPECT_GT(Big("100000000000000000000"), std::numeric_limits<long>::max());
    // With built-in types -1 would be converted to the largest unsigned value and compare as
    // greater; here the comparison goes by the numbers themselves.
    EXPECT_LT(BigInteger(-1), 0u);
    EXPECT_TRUE(BigInteger(3) == 3);
    EXPECT_TRUE(3 == BigInteger(3));
    EXPECT_TRUE(2 < BigInteger(3));
    EXPECT_EQ(BigInteger(-8).Sign(), -1);
    EXPECT_EQ(BigInteger().Sign(), 0);
    EXPECT_TRUE(BigInteger().IsZero());

    // 5 and -5 share a magnitude but must stay separate keys. They are stored from parsed text and
    // looked up with values made from plain integers, so both origins have to hash and compare
    // alike.
    std::unordered_set<BigInteger> set{Big("5"), Big("-5"), Big("100000000000000000000")};
    EXPECT_EQ(set.count(BigInteger(5)), 1u);
    EXPECT_EQ(set.count(BigInteger(-5)), 1u);
    EXPECT_EQ(set.count(Big("100000000000000000000")), 1u);
    EXPECT_EQ(set.count(BigInteger(0)), 0u);
}

TEST(BigInteger, ConversionsSaturateAndReportFit)
{
    struct Case
    {
        const char* text;
        bool fits32, fits64;
        // Out-of-range values give the nearest limit: 2147483648 becomes 2147483647 in 32 bits but
        // stays exact in 64. The rows write the lowest 32-bit value as -2147483647 - 1 because the
        // literal 2147483648 does not fit an int before the minus applies.
        std::int32_t as32;
        std::int64_t as64;
    } cases[] = {
        {"0", true, true, 0, 0},
        {"2147483647", true, true, 2147483647, 2147483647},
        {"2147483648", false, true, 2147483647, 2147483648},
        {"-2147483648", true, true, -2147483647 - 1, -2147483648LL},
        {"-2147483649", false, true, -2147483647 - 1, -2147483649LL},
        {"9223372036854775807", false, true, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", false, false, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775809", false, false, -2147483647 - 1, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const BigInteger v = Big(c.text);
        EXPECT_EQ(v.FitsInt32(), c.fits32);
        EXPECT_EQ(v.FitsInt64(), c.fits64);
        EXPECT_EQ(v.ToInt32(), c.as32);
        EXPECT_EQ(v.ToInt64(), c.as64);
        // The clamped result alone cannot tell 2147483647 from 2147483648, as both give the same
        // 32-bit number; the optional can, being empty for the second.
        EXPECT_EQ(v.TryToInt32().has_value(), c.fits32);
        EXPECT_EQ(v.TryToInt64().has_value(), c.fits64);
    }
}

TEST(BigInteger, DoubleAndLogarithm)
{
    // Fractions are cut toward zero on both sides, as in division: -2.9 gives -2, not -3.
    EXPECT_EQ(BigInteger::FromDouble(2.9), 2);
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    // Neither NaN nor an infinity has an integer value to convert, so they have to be caught first
    // and become 0.
    EXPECT_EQ(BigInteger::FromDouble(std::nan("")), 0);
    EXPECT_EQ(BigInteger::FromDouble(-INFINITY), 0);

    EXPECT_EQ(BigInteger(-3).ToDouble(), -3.0);
    // 10^20 is 2^20 * 5^20, and 5^20 fits the 53 bits of a double's mantissa, so exact equality is
    // a fair demand.
    EXPECT_EQ(Big("100000000000000000000").ToDouble(), 1e20);
    // 2^64 + 2^11 + 1 lies just above the midpoint of two doubles: nearest rounds up, truncation would not.
    EXPECT_EQ(Big("18446744073709553665").ToDouble(), 18446744073709555712.0);
    BigInteger huge = 1;
    // Ends at 2^1100, past the double range, which stops just below 2^1024.
    for (int i = 0; i < 1100; ++i)
        huge *= 2;
    EXPECT_EQ(huge.ToDouble(), INFINITY);
    EXPECT_EQ((-huge).ToDouble(), -INFINITY);
    EXPECT_EQ(BigInteger(3).ToFloat(), 3.0f);
    EXPECT_EQ(Big("-1000000000000000000000000000000000000000").ToFloat(), -INFINITY);  // 1e39 > float max

    EXPECT_DOUBLE_EQ(BigInteger(1).Log(), 0.0);
    EXPECT_DOUBLE_EQ(Big("1000000000000000000000000000000").Log(), 30 * std::log(10.0));
    EXPECT_NEAR(huge.Log(), 1100 * std::log(2.0), 1e-9);
    // Zero and negative numbers follow std::log: minus infinity for the first, NaN for the second.
    EXPECT_EQ(BigInteger(0).Log(), -INFINITY);
    EXPECT_TRUE(std::isnan(BigInteger(-1).Log()));
}

TEST(BigInteger, TextRoundTripAndAppend)
{
    // One limb, several limbs (with zero digits after the first) and beyond the stack buffer.
    const std::string longText = "-7" + std::string(400, '0') + "1";
    // 18446744073709551615 is 2^64 - 1, the largest value of one 64-bit limb, and the number of
    // magnitude 2^64 is the first to need two. Zeros inside a number must all be written: dropping
    // those that lead a later group of digits would shorten the text.
    for (const std::string& text : {std::string("0"), std::string("-1"), std::string("18446744073709551615"),
                                    std::string("10000000000000000000"), std::string("-18446744073709551616"),
                                    std::string("99999999999999999999999999999999999999999999"), longText})
    {
        EXPECT_EQ(Big(text.c_str()).ToString(), text);
        // The prefix shows that AppendTo adds behind what is already there, sign included: -1
        // gives #-1.
        std::string appended = "#";
        Big(text.c_str()).AppendTo(appended);
        EXPECT_EQ(appended, "#" + text);
    }

    // Larger than the signed 64-bit maximum, so the move hands over a GMP value, and the source
    // then takes a small one.
    BigInteger moved = Big("12345678901234567890");
    BigInteger target = std::move(moved);
    EXPECT_EQ(target.ToString(), "12345678901234567890");
    moved = 7;  // a moved-from value is still usable
    EXPECT_EQ(moved, 7);
}
