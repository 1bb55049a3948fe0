#pragma once

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Ostrand::Game
{

class ExtensionsClass
{
public:
    // The millisecond of the engine clock's current second, 0 without an engine.
    static std::uint64_t CurrentMillisecond()
    {
        const Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr)
        {
            return 0;
        }
        const double ms = std::floor(engine->Clock().UtcNow() * 1000.0);
        return static_cast<std::uint64_t>(std::fmod(ms, 1000.0));
    }

    // Shuffles in place with a generator of its own, seeded from the current millisecond: from the end,
    // each item swaps with one at a random position at or before it.
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        Platform::Random random(CurrentMillisecond());
        for (int n = static_cast<int>(list.size()); n > 1; --n)
        {
            const int k = random.Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }
};

}  // namespace Ostrand::Game
