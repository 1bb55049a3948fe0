/*
 * Checks seeded random numbers, the bounds of integer and float ranges and the replaceable global
 * generator. Fixed seeds make each run repeatable, while FixedValue and ScriptedRandom supply
 * chosen numbers where a seeded sequence would hit an edge only by luck.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// Answers Value() with a fixed number, to reach the ends of the float range exactly.
class FixedValue : public Random
{
public:
    explicit FixedValue(float value) : Fixed(value) {}
    float Value() override { return Fixed; }
    float Fixed;
};

}  // namespace

TEST(Random, SameSeedSameSequenceAndReseedRestarts)
{
    Random a(42), b(42), c(43);
    std::vector<int> first;
    for (int i = 0; i < 16; ++i)
    {
        first.push_back(a.Range(0, 1000000));
        EXPECT_EQ(first.back(), b.Range(0, 1000000));
    }
    int same = 0;
    for (int i = 0; i < 16; ++i)
        same += c.Range(0, 1000000) == first[static_cast<std::size_t>(i)];
    // Two unrelated sequences may agree once by chance, so a single match is allowed.
    EXPECT_LT(same, 2);
    a.Seed(42);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a.Range(0, 1000000), first[static_cast<std::size_t>(i)]);
}

TEST(Random, IntegerRangeExcludesUpperBound)
{
    struct Case
    {
        // The last pair spans 4294967295 values, more than an int can hold, so a width computed as
        // int would overflow.
        int a, b;
    } cases[] = {{0, 3}, {-2, 2}, {7, 8}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
    Random random(7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        for (int i = 0; i < 2000; ++i)
        {
            const int v = random.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
        }
    }
    // Each value of a small range comes up about equally often.
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i)
        ++counts[random.Range(0, 3)];
    // With 30000 draws the standard deviation of each count is about 82, so a margin of 500 is
    // wide.
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 500);
}

TEST(Random, EmptyOrReversedIntegerRangeGivesLowerBound)
{
    Random random(1);
    // Has the same seed but is never drawn from, so a copy of it shows whether the calls below
    // used up a number.
    const Random untouched(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(0, INT_MIN), 0);
    Random copy = untouched;
    EXPECT_EQ(random.NextUInt64(), copy.NextUInt64());  // no draw was spent
}

TEST(Random, FloatRangeIncludesBothEnds)
{
    EXPECT_EQ(FixedValue(0.0f).Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(FixedValue(1.0f).Range(0.1f, 0.7f), 0.7f);  // 0.1 + 0.6 alone would round past 0.7
    // A reversed float range is not cut to its first bound as an integer range is: the value 1
    // leads to the second bound, -1.
    EXPECT_EQ(FixedValue(1.0f).Range(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(FixedValue(0.5f).Range(3.0f, 3.0f), 3.0f);

    Random random(9);
    for (int i = 0; i < 10000; ++i)
    {
        const float v = random.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST(Random, GlobalCanBeReseededAndReplaced)
{
    Random::Global().Seed(5);
    const int first = Random::Global().Range(0, 1 << 30);
    Random::Global().Seed(5);
    EXPECT_EQ(Random::Global().Range(0, 1 << 30), first);

    ScriptedRandom scripted(3);
    scripted.PushInt(2);
    scripted.PushFloat(0.25f);
    scripted.PushFloat(1.0f);
    Random::Install(&scripted);
    EXPECT_EQ(Random::Global().Range(0, 10), 2);
    // A scripted float is returned as it is and not scaled to the range, which would give 0.25 * 8
    // = 2.
    EXPECT_EQ(Random::Global().Range(0.0f, 8.0f), 0.25f);
    EXPECT_EQ(Random::Global().Value(), 1.0f);
    // Once the script is used up, the seeded sequence answers.
    EXPECT_EQ(Random::Global().Range(0, 1000), Random(3).Range(0, 1000));
    // Install was given a pointer to a local object, so it has to be taken out before that object
    // goes out of scope.
    Random::Install(nullptr);
    EXPECT_NE(&Random::Global(), &scripted);
}
