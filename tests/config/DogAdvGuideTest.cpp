/*
 * Builds small JSON sources into config files, loads them and checks that a gift row's ids have
 * become pointers to rows of other tables. The same sources with ids that lead nowhere must be
 * refused by the builder, with one message per bad field.
 */
#include "BuiltTables.h"

#include "config/output/CfgDogAdvGuide.h"

#include <gtest/gtest.h>

using namespace Cfg;
using nlohmann::json;

namespace
{

// Only the two ids under test vary. Num is a string in the source and is read back as a
// BigInteger.
json Gift(int stageId, int shopId)
{
    return {{"StageId", stageId},
            {"Title", 0},
            {"Reward", {{"DropsId", 2}, {"Num", "30"}, {"Possibility", 0}}},
            {"ChapterName", 960001},
            {"ShopId", shopId},
            {"ShopIdUnlockSystem", "CatBomb"}};
}

json Offer(int id)
{
    // The empty lists need json::array(), since empty braces would not make a JSON array.
    return {{"Id", id},
            {"Loc", 1},
            {"Page", "Package"},
            {"SubPage", 0},
            {"ShopItems", json::array()},
            {"Price", 6},
            {"BuyType", "Iap"},
            {"ShopLimitType", "Forever"},
            {"PropPrice", json::array()},
            {"PurchaseLimit", 1},
            {"DiscountValue", 0},
            {"PriceDes", json::array()},
            {"Style", 0},
            {"Name", 0},
            {"Sku", "gift." + std::to_string(id)},
            {"FirstBuyItems", json::array()}};
}

}  // namespace

TEST(DogAdvGuide, ResolvesItsGiftPackThroughTheRegistry)
{
    // The wanted pack is the second of two, so a lookup that just took the first row would fail.
    TestCfg::LoadedTables tables(
        TestCfg::BuildFiles({{"output_tbdogadvguide", TestCfg::Source({Gift(0, 501)})},
                             {"purchase_tbshopitem", TestCfg::Source({Offer(500), Offer(501)})}}));
    auto& gifts = tables->TbDogAdvGuide();
    const auto& first = gifts.Get(0);
    EXPECT_EQ(first.ShopId_Ref, tables->TbShopItem().GetOrDefault(501));
    ASSERT_NE(first.ShopId_Ref, nullptr);
    EXPECT_EQ(first.ShopId_Ref->Sku, "gift.501");
    // Stage 0 names no stage.
    EXPECT_EQ(first.StageId_Ref, nullptr);
    EXPECT_EQ(first.Reward.Num, BigInteger(30));
    EXPECT_EQ(first.ShopIdUnlockSystem, SystemUnLockType::CatBomb);
}

// Both problems of the row are reported, not just the first, and their order is part of the
// expectation.
TEST(DogAdvGuide, TheBuilderRefusesAGiftForAMissingStageOrPack)
{
    EXPECT_EQ(TestCfg::BuildProblems({{"output_tbdogadvguide", TestCfg::Source({Gift(12, 77)})}}),
              (std::vector<std::string>{
                  "output_tbdogadvguide.json: row 1: field StageId: no row 12 in battle_tbmainstage",
                  "output_tbdogadvguide.json: row 1: field ShopId: no row 77 in purchase_tbshopitem"}));
}
