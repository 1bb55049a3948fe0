#pragma once

#include <cstdint>
#include <deque>

namespace Ostrand::Platform
{

// Seedable pseudo-random source with the engine's semantics. The same seed always gives the same
// sequence. Besides the process-wide source, any number of separately seeded instances can exist
// (the shuffle seeds its own from the clock's millisecond). The draws are virtual so a test can
// script exact values (see ScriptedRandom).
class Random
{
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    void Seed(std::uint64_t seed);

    // Uniform in [a, b): b itself is never drawn; a when b <= a.
    virtual int Range(int a, int b);
    // Uniform in [a, b], both ends included (the ends may be given in either order).
    virtual float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    virtual float Value();

    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }
    std::uint64_t NextUInt64();

    // The process-wide source: the engine seeds it at start-up, tests reseed it. `Install` puts
    // another source in its place (nullptr restores the built-in one); the caller keeps ownership.
    static Random& Global();
    static void Install(Random* source);

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint64_t Below(std::uint64_t bound);

    std::uint64_t m_State[4];
};

// A source that answers from queued values first, then from its seeded sequence.
// Queued integers must lie in the range asked for; they are returned as they are.
class ScriptedRandom : public Random
{
public:
    using Random::Random;

    void PushInt(int value) { m_Ints.push_back(value); }
    void PushFloat(float value) { m_Floats.push_back(value); }

    int Range(int a, int b) override;
    float Range(float a, float b) override;
    float Value() override;

private:
    std::deque<int> m_Ints;
    std::deque<float> m_Floats;
};

}  // namespace Ostrand::Platform
