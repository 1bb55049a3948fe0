#pragma once

#include "config/shared/SummonPossibility.h"

#include <cstdint>
#include <vector>

namespace Ostrand::Game
{

// The weighted pick every reward draw uses, from the engine's global random source: r is drawn
// from 1 to sum, and the result is the first position whose running sum of weights reaches r.
// A sum of 0 (or below) picks nothing.
class WeightedDraw
{
public:
    // Draw loops give up after this many tries per result they still need: unsuitable design data
    // (a weighted rarity without candidates, too few distinct candidates) would otherwise never end.
    static constexpr int TriesPerResult = 1000;

    // The picked position, or -1. `sum` is the caller's; a sum beyond the weights may pick nothing.
    template <class Range, class Weight>
    static int Pick(const Range& items, Weight weight, std::int64_t sum)
    {
        const int r = Draw(sum);
        if (r <= 0)
        {
            return -1;
        }
        std::int64_t running = 0;
        int position = 0;
        for (const auto& item : items)
        {
            running += weight(item);
            if (running >= r)
            {
                return position;
            }
            ++position;
        }
        return -1;
    }

    template <class Range, class Weight>
    static int Pick(const Range& items, Weight weight)
    {
        std::int64_t sum = 0;
        for (const auto& item : items)
        {
            sum += weight(item);
        }
        return Pick(items, weight, sum);
    }

    // A rarity by its Possibility; none when no weight is set.
    static const Cfg::SummonPossibility* RandomByWeight(const std::vector<Cfg::SummonPossibility>& list);

private:
    // random(1, sum + 1); 0 when the sum cannot be drawn (none, or beyond the source's range).
    static int Draw(std::int64_t sum);
};

}  // namespace Ostrand::Game
