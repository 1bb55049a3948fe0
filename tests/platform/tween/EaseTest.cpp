/*
 * Walks one table of curves and compares what EaseValue returns at the quarter points with known
 * values, within a small tolerance. The same loop then asks for exact results at both ends and for
 * progress outside 0 to 1.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Ostrand::Platform;

namespace
{

struct EaseCase
{
    Ease ease;
    double quarter;
    double half;
    double threeQuarters;
};

// Expected values of the standard curves at t = 0.25, 0.5 and 0.75.
const EaseCase Cases[] = {
    {Ease::Default, 0.25, 0.5, 0.75},
    {Ease::Linear, 0.25, 0.5, 0.75},
    {Ease::InSine, 0.076120, 0.292893, 0.617317},
    {Ease::OutSine, 0.382683, 0.707107, 0.923880},
    {Ease::OutQuad, 0.4375, 0.75, 0.9375},
    {Ease::OutCubic, 0.578125, 0.875, 0.984375},
    {Ease::OutQuart, 0.683594, 0.9375, 0.996094},
    {Ease::OutBack, 0.817410, 1.087697, 1.064137},
    {Ease::InBack, -0.064137, -0.087698, 0.182590},
    {Ease::OutBounce, 0.472656, 0.765625, 0.972656},
    {Ease::OutElastic, 0.911612, 1.015625, 1.005524},
};

}  // namespace

TEST(Ease, EachCurveMatchesItsFormulaAndKeepsItsEnds)
{
    for (const auto& c : Cases)
    {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The table holds six decimals, so the tolerance covers its rounding: OutQuart at 0.25 is
        // 0.68359375 and is listed as 0.683594.
        EXPECT_NEAR(EaseValue(c.ease, 0.25), c.quarter, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.5), c.half, 1e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.75), c.threeQuarters, 1e-6);
        // The ends are compared exactly, even for curves that overshoot between them, such as
        // OutBack with 1.087697 at the half.
        EXPECT_EQ(EaseValue(c.ease, 0.0), 0.0);
        EXPECT_EQ(EaseValue(c.ease, 1.0), 1.0);
        // Out-of-range and broken progress is clamped, never propagated.
        EXPECT_EQ(EaseValue(c.ease, -3.0), 0.0);
        EXPECT_EQ(EaseValue(c.ease, 7.0), 1.0);
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<double>::quiet_NaN()), 0.0);
    }
}
