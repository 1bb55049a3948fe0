// Rows written by hand in the documented field order and read back: a field of the wrong type or
// place in a record misreads every field after it.
#include "config/ConfigWriter.h"
#include "config/output/CfgMail.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgShopItem.h"
#include "config/relic/CfgRelic.h"

#include <gtest/gtest.h>

using namespace Cfg;

namespace
{

// Reads one record and expects it to use up the bytes exactly, so a field skipped at the end of a
// record fails here even if the values before it look right. The expectation does not stop the
// test: the row is returned and the caller's own checks still run. The bytes sit in a local
// variable so that they outlive the buffer reading them.
template <class R>
R ReadAll(ConfigWriter& writer)
{
    const auto bytes = writer.Take();
    ConfigBuffer buffer(bytes);
    R row = R::Deserialize(buffer);
    EXPECT_EQ(buffer.Remaining(), 0);
    return row;
}

// The amount goes out as text because it is read back as a BigInteger. The order of id, amount and
// possibility has to match the record.
void WriteDrops(ConfigWriter& w, int id, const char* num, int possibility)
{
    w.WriteInt(id);
    w.WriteString(num);
    w.WriteInt(possibility);
}

}  // namespace

// Runs the same mail with and without its condition. Without it the flag is the only byte written,
// and SendType must be read from the very next position; a reader that took a value regardless
// would shift the fields behind it.
TEST(RecordLayout, MailConditionIsAFlagThenTheValue)
{
    for (bool present : {false, true})
    {
        ConfigWriter w;
        w.WriteInt(3);         // Id
        w.WriteInt(1);         // MailType Free
        w.WriteBool(present);  // Condition
        if (present)
            w.WriteInt(39);  // CatBomb
        w.WriteInt(7);       // SendType
        w.WriteInt(0);       // SaveTime
        w.WriteInt(1001);    // Title
        w.WriteInt(1002);    // Content
        w.WriteSize(1);      // Rewards
        WriteDrops(w, 2, "50", 0);
        const auto mail = ReadAll<Output::CfgMail>(w);
        EXPECT_EQ(mail.MailType, MailType::Free);
        EXPECT_EQ(mail.Condition, present ? std::optional(SystemUnLockType::CatBomb) : std::nullopt);
        EXPECT_EQ(mail.SendType, 7);
        EXPECT_EQ(mail.Content, 1002);
        ASSERT_EQ(mail.Rewards.size(), 1u);
        EXPECT_EQ(mail.Rewards[0].Num, BigInteger(50));
    }
}

// Two values are chosen to overflow narrower types: Cost has 21 digits, more than 64 bits can
// hold, and MaxOwnedEffect is 2^33, more than 32 bits can hold. A field read with too small a type
// cannot return them.
TEST(RecordLayout, RelicOwnedEffectAtTheTopIsALong)
{
    ConfigWriter w;
    w.WriteInt(20101);                       // Id
    w.WriteInt(4);                           // Rarity Epic
    w.WriteString("123456789012345678901");  // Cost
    w.WriteInt(0);                           // LockCfg.FrontId
    w.WriteInt(1);                           // LockCfg.LockType Ad
    w.WriteSize(1);                          // LockCfg.LockParams
    w.WriteInt(12);
    w.WriteLong(100);                       // OwnedEffect.Base
    w.WriteLong(5);                         // OwnedEffect.Delta
    w.WriteLong(1);                         // OwnedEffect.Grade
    w.WriteLong(8589934592);                // MaxOwnedEffect, 2^33
    w.WriteString("Assets/Res/relic.png");  // IconPath
    w.WriteInt(6);                          // Class Cup
    w.WriteInt(2);                          // Type Pottery
    w.WriteInt(5001);                       // Name
    w.WriteInt(5002);                       // Desc
    // A count of two, then the two values. The -1 checks that the sign survives.
    w.WriteSize(2);                         // Params
    w.WriteInt(-1);
    w.WriteInt(300);
    // One element made of three longs, Base 1, Delta 2 and Grade 3. The check on Grade below
    // covers the last of them.
    w.WriteSize(1);  // GradeParams
    w.WriteLong(1);
    w.WriteLong(2);
    w.WriteLong(3);
    const auto relic = ReadAll<Relic::CfgRelic>(w);
    EXPECT_EQ(relic.Cost, BigInteger::Parse("123456789012345678901"));
    EXPECT_EQ(relic.LockCfg.LockParams, std::vector<std::int32_t>{12});
    // Base 100 plus Delta 5 for each full Grade step above level 1: level 3 is two steps of 1, so
    // 100 + 2 * 5 = 110.
    EXPECT_EQ(relic.OwnedEffect.GetValue(3), 110);
    EXPECT_EQ(relic.MaxOwnedEffect, 8589934592);
    EXPECT_EQ(relic.Class, RelicClass::Cup);
    EXPECT_EQ(relic.Type, RelicType::Pottery);
    EXPECT_EQ(relic.Params, (std::vector<std::int32_t>{-1, 300}));
    ASSERT_EQ(relic.GradeParams.size(), 1u);
    EXPECT_EQ(relic.GradeParams[0].Grade, 3);
}

// An outer count gives the days and each day starts with its own count. The three days hold two,
// zero and one item, so a reader that lost track of the nesting would put items on the wrong day.
// Items here are an id and an amount, without the possibility that drops carry.
TEST(RecordLayout, FirstChargeGiftDailyRewardsAreAListOfLists)
{
    ConfigWriter w;
    w.WriteInt(80001);  // Id
    w.WriteInt(501);    // ShopItemId
    w.WriteInt(39);     // SystemType
    w.WriteSize(3);     // DailyRewards: three days
    w.WriteSize(2);
    w.WriteInt(1);
    w.WriteString("100");
    w.WriteInt(2);
    w.WriteString("5");
    // An empty day is just its zero count; the next value is already the count of the third day.
    w.WriteSize(0);
    w.WriteSize(1);
    w.WriteInt(3);
    w.WriteString("1");
    w.WriteInt(870001);  // RewardsTitle
    const auto gift = ReadAll<Purchase::CfgFirstChargeGift>(w);
    ASSERT_EQ(gift.DailyRewards.size(), 3u);
    EXPECT_EQ(gift.DailyRewards[0].size(), 2u);
    EXPECT_EQ(gift.DailyRewards[0][1].Num, BigInteger(5));
    EXPECT_TRUE(gift.DailyRewards[1].empty());
    EXPECT_EQ(gift.DailyRewards[2][0].Id, 3);
    EXPECT_EQ(gift.RewardsTitle, 870001);
}

// Price sits between a list of records and a run of ints. If it were read as another type, the
// fields after it, down to the background path of the last bonus item, would no longer line up.
TEST(RecordLayout, ShopItemPriceIsAFloat)
{
    ConfigWriter w;
    w.WriteInt(101);      // Id
    w.WriteInt(2);        // Loc
    w.WriteInt(10);       // Page FirstCharge
    w.WriteInt(0);        // SubPage
    w.WriteSize(1);       // ShopItems
    w.WriteInt(0);        // .Type Props
    w.WriteInt(80001);    // .Index
    w.WriteInt(1);        // .Num
    // An empty text still has to be written, or the float behind it would be read as the text's
    // length.
    w.WriteString("");    // .BgPath
    w.WriteFloat(0.99f);  // Price
    w.WriteInt(4);        // BuyType Iap
    w.WriteInt(4);        // ShopLimitType Forever
    w.WriteSize(0);       // PropPrice
    w.WriteInt(1);        // PurchaseLimit
    w.WriteInt(50);       // DiscountValue
    w.WriteSize(3);       // PriceDes
    w.WriteInt(60);
    w.WriteInt(0);
    w.WriteInt(6);
    w.WriteInt(2);                        // Style
    w.WriteInt(700101);                   // Name
    w.WriteString("ostrand.first.gift");  // Sku
    // The bonus items have the layout of ShopItems above: type, index, amount and background path.
    w.WriteSize(1);                       // FirstBuyItems
    w.WriteInt(0);
    w.WriteInt(2);
    w.WriteInt(60);
    w.WriteString("bg");
    const auto item = ReadAll<Purchase::CfgShopItem>(w);
    EXPECT_EQ(item.Page, ShopItemPage::FirstCharge);
    EXPECT_EQ(item.ShopItems[0].Index, 80001);
    // Compares within a few units of float precision, as 0.99 has no exact binary form.
    EXPECT_FLOAT_EQ(item.Price, 0.99f);
    EXPECT_EQ(item.BuyType, ShopBuyType::Iap);
    EXPECT_EQ(item.ShopLimitType, ShopLimitType::Forever);
    EXPECT_EQ(item.PriceDes, (std::vector<std::int32_t>{60, 0, 6}));
    EXPECT_EQ(item.Sku, "ostrand.first.gift");
    ASSERT_EQ(item.FirstBuyItems.size(), 1u);
    EXPECT_EQ(item.FirstBuyItems[0].BgPath, "bg");
}
