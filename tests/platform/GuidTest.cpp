/*
 * Checks that identifier texts drawn from a seeded generator have the dashed lower-case form,
 * differ from one another and repeat with the seed.
 */
#include "platform/Guid.h"

#include <gtest/gtest.h>

#include <set>

using namespace Ostrand::Platform;

TEST(Guid, LowerCaseVersion4TextReproducibleFromSeed)
{
    Random random(11);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const std::string text = Guid::NewText(random);
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t p = 0; p < text.size(); ++p)
        {
            if (p == 8 || p == 13 || p == 18 || p == 23)
                ASSERT_EQ(text[p], '-') << text;
            else
                ASSERT_TRUE((text[p] >= '0' && text[p] <= '9') || (text[p] >= 'a' && text[p] <= 'f')) << text;
        }
        // Index 14 opens the third group with the version digit; index 19 opens the fourth, where
        // the variant bits allow only 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);

    Random again(11);
    EXPECT_EQ(seen.count(Guid::NewText(again)), 1u);
    Random a(12), b(12);
    EXPECT_EQ(Guid::NewText(a), Guid::NewText(b));
}
