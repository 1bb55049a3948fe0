/*
 * Checks the quadratic curve for vectors and plain floats, with ratios outside 0 to 1 held at the
 * end points.
 */
#include <gtest/gtest.h>

#include "core/util/MathHelper.h"

namespace Ostrand::Game
{
namespace
{

using Platform::Vector2;
using Platform::Vector3;

TEST(MathHelperTest, BezierClampsItsRatioAndPullsTowardsTheTop)
{
    const Vector3 start(0, 0, 4);
    const Vector3 top(10, 20, 8);
    const Vector3 end(40, 0, 0);
    EXPECT_EQ(MathHelper::BezierFunc(start, top, end, -1.0f), start);
    EXPECT_EQ(MathHelper::BezierFunc(start, top, end, 2.0f), end);
    EXPECT_EQ(MathHelper::BezierFunc(start, top, end, 0.5f), (start + top * 2.0f + end) / 4.0f);
    EXPECT_EQ(MathHelper::BezierFunc(Vector2(0, 0), Vector2(2, 4), Vector2(4, 0), 0.5f), Vector2(2, 2));
    // At 0.25 the weights are 0.75², 2 * 0.75 * 0.25 and 0.25², so the result is 0.5625 + 1.125 +
    // 0.3125 = 2.
    EXPECT_FLOAT_EQ(MathHelper::BezierFunc(1.0f, 3.0f, 5.0f, 0.25f), 0.5625f + 2 * 0.1875f * 3 + 0.0625f * 5);
}

}  // namespace
}  // namespace Ostrand::Game
