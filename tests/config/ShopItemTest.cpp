/*
 * Checks that GetSdkPrice writes the shortest decimal text for a float price, followed by 元: no
 * trailing zeros, no stray digits from 0.1f + 0.2f, and no exponent for 1234567.
 */
#include "config/purchase/CfgShopItem.h"

#include <gtest/gtest.h>

using namespace Cfg;

TEST(ShopItem, GetSdkPriceWritesTheFloatInGeneralFormat)
{
    struct Case
    {
        float price;
        const char* text;
    } cases[] = {
        {0, "0元"},
        {6, "6元"},
        {0.99f, "0.99元"},
        {12.5f, "12.5元"},
        {328, "328元"},
        {1000, "1000元"},
        {648, "648元"},
        {1.1f, "1.1元"},
        {99.99f, "99.99元"},
        {1234567, "1234567元"},
        {0.1f + 0.2f, "0.3元"},
    };
    for (const auto& c : cases)
    {
        Purchase::CfgShopItem item;
        item.Price = c.price;
        EXPECT_EQ(item.GetSdkPrice(), c.text);
    }
}
