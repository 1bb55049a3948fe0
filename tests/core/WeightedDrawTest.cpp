#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/reward/WeightedDraw.h"
#include "platform/Random.h"

namespace Ostrand::Game
{
namespace
{

constexpr int Draws = 60000;

// Each position is drawn with its share of the weights: within 1.5 percentage points over 60000 draws
// (more than 5 standard deviations for every share here), seed fixed.
TEST(WeightedDraw, FrequenciesFollowTheWeights)
{
    const std::vector<std::vector<int>> cases = {{1, 1}, {70, 20, 10}, {0, 5, 0, 15}, {1000000, 1, 999999}};
    for (const auto& weights : cases)
    {
        Platform::Random::Global().Seed(7);
        std::vector<int> counts(weights.size(), 0);
        for (int i = 0; i < Draws; ++i)
        {
            const int at = WeightedDraw::Pick(weights, [](int w) { return w; });
            ASSERT_GE(at, 0);
            ++counts[static_cast<std::size_t>(at)];
        }
        double sum = 0;
        for (int w : weights)
            sum += w;
        for (std::size_t i = 0; i < weights.size(); ++i)
        {
            EXPECT_NEAR(counts[i] / double(Draws), weights[i] / sum, 0.015) << "weight " << weights[i];
            if (weights[i] == 0)
            {
                EXPECT_EQ(counts[i], 0);
            }
        }
    }
}

TEST(WeightedDraw, EdgesOfTheRunningSum)
{
    Platform::ScriptedRandom scripted;
    Platform::Random::Install(&scripted);
    const std::vector<int> weights = {2, 0, 3};
    auto weight = [](int w) { return w; };
    // r in [1, 5]: 1..2 -> 0, 3..5 -> 2; a zero weight is never the first to reach r.
    for (const auto& [r, expected] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 2}, {5, 2}})
    {
        scripted.PushInt(r);
        EXPECT_EQ(WeightedDraw::Pick(weights, weight), expected) << "r=" << r;
    }
    // A caller's sum beyond the weights can draw past them: nothing is picked.
    scripted.PushInt(7);
    EXPECT_EQ(WeightedDraw::Pick(weights, weight, 8), -1);
    EXPECT_EQ(WeightedDraw::Pick(std::vector<int>{0, 0}, weight), -1);
    EXPECT_EQ(WeightedDraw::Pick(std::vector<int>{}, weight), -1);
    EXPECT_EQ(WeightedDraw::RandomByWeight({}), nullptr);
    Platform::Random::Install(nullptr);
}

}  // namespace
}  // namespace Ostrand::Game
