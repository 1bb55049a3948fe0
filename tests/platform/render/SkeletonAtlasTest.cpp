/*
 * Parses small atlas texts and checks region lookup by name, and the exact error message for each
 * kind of malformed input.
 */
#include "platform/render/SkeletonAtlas.h"

#include <gtest/gtest.h>

#include <string>

using namespace Ostrand::Platform;

TEST(SkeletonAtlas, ReadsItsRegionsAndRejectsWhatIsNoAtlas)
{
    std::string error;
    auto atlas = SkeletonAtlas::FromJson(
        R"({"regions": [{"name": "weapon_1005", "width": 64, "height": 32.5}, {"name": "shield_1001"}]})", &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_TRUE(atlas->FindRegion("weapon_1005"));
    EXPECT_FLOAT_EQ(atlas->FindRegion("weapon_1005")->Height, 32.5f);
    // Sizes are optional and read as 0 when left out.
    EXPECT_FLOAT_EQ(atlas->FindRegion("shield_1001")->Width, 0.0f);
    EXPECT_EQ(atlas->FindRegion("weapon_1006"), nullptr);

    const struct
    {
        const char* text;
        const char* error;
    } broken[] = {
        {"not an atlas", "skeleton atlas: not valid JSON"},
        {"[]", "skeleton atlas: no \"regions\" list"},
        {R"({"slots": []})", "skeleton atlas: no \"regions\" list"},
        {R"({"regions": [{"width": 3}]})", "skeleton atlas: a region without a name"},
        {R"({"regions": [{"name": "a", "height": "tall"}]})", "skeleton atlas: region a: height is not a number"},
    };
    for (const auto& c : broken)
    {
        // Cleared each time because two neighbouring cases expect the same message, and a leftover
        // from the first would hide a missing one in the second.
        error.clear();
        EXPECT_FALSE(SkeletonAtlas::FromJson(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
