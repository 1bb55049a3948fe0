/*
 * Turns a sum of weights into the random number that Pick compares its running sum with, and
 * applies that pick to summon rarities.
 */
#include "core/reward/WeightedDraw.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <limits>

namespace Ostrand::Game
{

int WeightedDraw::Draw(std::int64_t sum)
{
    if (sum <= 0)
    {
        return 0;
    }
    // The largest int is refused as well, because the upper bound sum + 1 must still fit in an
    // int.
    if (sum >= std::numeric_limits<int>::max())
    {
        Platform::Log::Error("Weights sum to " + std::to_string(sum) + ", more than a draw can cover");
        return 0;
    }
    return Platform::Random::Global().Range(1, static_cast<int>(sum) + 1);
}

const Cfg::SummonPossibility* WeightedDraw::RandomByWeight(const std::vector<Cfg::SummonPossibility>& list)
{
    const int i = Pick(list, [](const Cfg::SummonPossibility& s) { return s.Possibility; });
    return i < 0 ? nullptr : &list[static_cast<std::size_t>(i)];
}

}  // namespace Ostrand::Game
