/*
 * Draws repeatable pseudo-random numbers from a 256-bit state that Seed fills. The integer range
 * and the unit float both go through Below, which turns raw 64-bit draws into an unbiased number
 * under a bound; the float range scales Value. ScriptedRandom puts queues in front of these draws,
 * and Global hands out the installed source or a built-in one.
 */
#include "platform/Random.h"

#include <algorithm>
#include <cassert>

namespace Ostrand::Platform
{

namespace
{

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    // k must lie in 1..63, since a shift by 64 is undefined; the callers pass 7 and 45.
    return (x << k) | (x >> (64 - k));
}

Random* InstalledSource = nullptr;

}  // namespace

void Random::Seed(std::uint64_t seed)
{
    // SplitMix64 never yields an all-zero state for xoshiro.
    for (auto& word : m_State)
        word = SplitMix64(seed);
}

std::uint64_t Random::NextUInt64()
{
    // xoshiro256**
    const std::uint64_t result = Rotl(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    // Lemire's multiply-and-reject.
    unsigned __int128 product = static_cast<unsigned __int128>(NextUInt64()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    // A low half of at least bound can't be under the threshold, so the division below is mostly
    // spared.
    if (low < bound)
    {
        // This is 2^64 mod bound, the number of low values to redraw so that each result is
        // equally likely. For bound 3 it is 1, so only a low half of 0 is drawn again.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold)
        {
            product = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

int Random::Range(int a, int b)
{
    if (b <= a)
        return a;
    // Widened first, because b - a can overflow an int: from -2147483648 to 2147483647 the width
    // is 4294967295.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(Below(width)));
}

float Random::Range(float a, float b)
{
    const float result = a + (b - a) * Value();
    // The product can round just past an end.
    return std::clamp(result, std::min(a, b), std::max(a, b));
}

float Random::Value()
{
    constexpr std::uint64_t Steps = 1u << 24;  // a float holds every k / 2^24 exactly
    // Below excludes its bound, so Steps + 1 is what lets the draw reach Steps and the result
    // reach exactly 1.
    return static_cast<float>(Below(Steps + 1)) / static_cast<float>(Steps);
}

Random& Random::Global()
{
    static Random builtIn;
    return InstalledSource ? *InstalledSource : builtIn;
}

void Random::Install(Random* source)
{
    InstalledSource = source;
}

int ScriptedRandom::Range(int a, int b)
{
    if (m_Ints.empty())
        return Random::Range(a, b);
    const int value = m_Ints.front();
    m_Ints.pop_front();
    assert((b <= a && value == a) || (value >= a && value < b));
    return value;
}

float ScriptedRandom::Range(float a, float b)
{
    // This queue is shared with Value, so floats must be pushed in the order the two are called.
    // Once it is empty, the base calls the virtual Value, which finds it empty too and draws from
    // the sequence.
    if (m_Floats.empty())
        return Random::Range(a, b);
    const float value = m_Floats.front();
    m_Floats.pop_front();
    return value;
}

float ScriptedRandom::Value()
{
    if (m_Floats.empty())
        return Random::Value();
    const float value = m_Floats.front();
    m_Floats.pop_front();
    return value;
}

}  // namespace Ostrand::Platform
