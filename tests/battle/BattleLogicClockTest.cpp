#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/BattleLogicClock.h"

namespace Ostrand::Battle
{
namespace
{

#if defined(__SANITIZE_ADDRESS__)
// Instrumented builds run a few rebases, not the whole way.
constexpr double RunSeconds = 3.0 * BattleLogicClock::RebaseAt;
#else
// Past 2^20 s of frames: single-precision clocks stop advancing at 2^19 s.
constexpr double RunSeconds = 1100000.0;
#endif

// Frames of 1/60 s for more than 2^20 s, at both speeds and in power saving: after the first frame
// (which also runs the step due at 0) the steps run so far are exactly floor(frames x scaled time /
// step time) + 1, frame by frame, and the clocks stay small.
TEST(BattleLogicClock, EveryFrameRunsTheStepsExactArithmeticGivesPastTwoToTheTwenty)
{
    struct Case
    {
        const char* name;
        float ratio;
        int stepsPerSecond;
        // Steps per frame as a fraction: numerator / denominator.
        std::int64_t numerator;
        std::int64_t denominator;
    };
    const float frame = 1.0f / 60.0f;
    for (const Case& c : {Case{"ratio 1", 1.0f, 60, 1, 1}, Case{"ratio 2", 2.0f, 60, 2, 1},
                          Case{"power saving", 1.0f, 15, 1, 4}, Case{"power saving at ratio 2", 2.0f, 15, 1, 2}})
    {
        BattleLogicClock clock;
        const float step = 1.0f / static_cast<float>(c.stepsPerSecond);
        const auto frames = static_cast<std::int64_t>(RunSeconds * 60.0);
        std::int64_t total = 0;
        std::int64_t wrong = 0;
        std::int64_t firstWrong = -1;
        double largest = 0.0;
        for (std::int64_t i = 1; i <= frames; ++i)
        {
            total += clock.Frame(c.ratio * frame, step, [](float) { return true; });
            if (total != i * c.numerator / c.denominator + 1)
            {
                if (firstWrong < 0)
                {
                    firstWrong = i;
                }
                ++wrong;
                total = i * c.numerator / c.denominator + 1;
            }
            largest = std::max(largest, clock.NextTime);
        }
        EXPECT_EQ(wrong, 0) << c.name << ": first at frame " << firstWrong;
        EXPECT_LE(largest, BattleLogicClock::RebaseAt + 1.0) << c.name;
        EXPECT_LE(clock.NextTime - clock.PassTime, static_cast<double>(step)) << c.name;
        EXPECT_GT(clock.NextTime - clock.PassTime, 0.0) << c.name;
    }
}

// A step may end the frame (a pause) or build a new battle, which restarts both clocks: no further
// step runs in that frame, and the next is due one step after the restart.
TEST(BattleLogicClock, AStepThatStopsOrRestartsTheClocksEndsTheFrame)
{
    BattleLogicClock paused;
    EXPECT_EQ(paused.Frame(0.5f, 0.125f, [](float) { return false; }), 1);
    EXPECT_EQ(paused.NextTime, 0.125);

    BattleLogicClock rebuilt;
    int steps = 0;
    EXPECT_EQ(rebuilt.Frame(0.5f, 0.125f,
                            [&](float)
                            {
                                if (++steps == 2)
                                {
                                    rebuilt.Reset();
                                }
                                return true;
                            }),
              2);
    EXPECT_EQ(rebuilt.PassTime, 0.0);
    EXPECT_EQ(rebuilt.NextTime, 0.125);
}

}  // namespace
}  // namespace Ostrand::Battle
