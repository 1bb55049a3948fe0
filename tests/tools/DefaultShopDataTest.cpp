// The shop rows the default package ships, as the shop rules read them: a new account can reach
// every offer kind the goods rules grant.
#include "PackageDirectorySource.h"
#include "config/EnumTraits.h"
#include "config/TableMgr.h"
#include "config/global/CfgProps.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgShopItem.h"
#include "platform/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ostrand::Tools::PackageDirectorySource;
using namespace Cfg::Purchase;

// Loads the package anew for each test. The tests then read the tables through their Instance()
// calls, which rely on this load.
class DefaultShopData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        auto source = PackageDirectorySource::Open(OSTRAND_PACKAGE_DIR, &error);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
        // tables without checking them again.
        ASSERT_TRUE(source) << error;
        m_Mgr = m_Singletons.CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(std::make_shared<PackageDirectorySource>(std::move(*source))));
        auto loading = m_Mgr->LoadAllTables();
        loading.Result();
        ASSERT_NE(m_Mgr->GetTables(), nullptr);
    }
    // Keeps the order of the table, which the daily page's checks by position depend on.
    static std::vector<const CfgShopItem*> SecretRows(int subPage)
    {
        std::vector<const CfgShopItem*> rows;
        for (const CfgShopItem* row : TbShopItem::Instance()->DataList())
        {
            if (row->Page == Cfg::ShopItemPage::SecretShop && row->SubPage == subPage)
            {
                rows.push_back(row);
            }
        }
        return rows;
    }
    static bool HoldsKind(const CfgShopItem& row, Cfg::PropsType kind)
    {
        for (const Cfg::ShopItem& entry : row.ShopItems)
        {
            // The Index of an entry is used as a props Id here. An entry with no props row is
            // passed over, so it neither matches nor fails.
            const auto* props = Cfg::Global::TbProps::Instance()->GetOrDefault(entry.Index);
            if (props && props->Type == kind)
            {
                return true;
            }
        }
        return false;
    }

    Ostrand::Platform::SingletonRegistry m_Singletons;
    Cfg::TableMgr* m_Mgr = nullptr;
};

TEST_F(DefaultShopData, TheSecretShopHoldsThePacksThreeGiftsAndFreeRowsOnEachPage)
{
    const auto daily = SecretRows(1);
    // ASSERT, because the checks below index into the list. Positions 0 and 1 are the other gifts,
    // so the loop starts at 2 and covers 2, 3 and 4.
    ASSERT_EQ(daily.size(), 5u);  // two other gifts, then the pack's three
    EXPECT_EQ(daily[1]->Id, 90102);
    for (std::size_t i = 2; i < daily.size(); ++i)
    {
        EXPECT_EQ(daily[i]->BuyType, Cfg::ShopBuyType::Free) << daily[i]->Id;
        EXPECT_EQ(daily[i]->ShopLimitType, Cfg::ShopLimitType::Day) << daily[i]->Id;
        EXPECT_EQ(daily[i]->PurchaseLimit, 1) << daily[i]->Id;
    }
    // On these pages one free row anywhere is enough; its position and limits do not matter.
    for (int page : {2, 4})
    {
        bool free = false;
        for (const CfgShopItem* row : SecretRows(page))
        {
            free = free || row->BuyType == Cfg::ShopBuyType::Free;
        }
        EXPECT_TRUE(free) << "sub-page " << page;
    }
}

TEST_F(DefaultShopData, OffersCoverChestsIdleGoldAMonthLimitAndThreeFirstChargeGifts)
{
    // Each flag turns true at the first row that fits and stays so; one offer may set several of
    // them.
    bool chest = false;
    bool idleGold = false;
    bool month = false;
    for (const CfgShopItem* row : TbShopItem::Instance()->DataList())
    {
        chest = chest || HoldsKind(*row, Cfg::PropsType::ActivityChest);
        idleGold = idleGold || HoldsKind(*row, Cfg::PropsType::IdleGold);
        // A month limit with a count of 0 or less does not pass as one.
        month = month || (row->ShopLimitType == Cfg::ShopLimitType::Month && row->PurchaseLimit > 0);
    }
    EXPECT_TRUE(chest);
    EXPECT_TRUE(idleGold);
    EXPECT_TRUE(month);

    const auto& gifts = TbFirstChargeGift::Instance()->DataList();
    ASSERT_EQ(gifts.size(), 3u);
    // Each gift is followed along two links: its own Id must name a props row of kind
    // FirstChargeGift, and its ShopItemId an offer that holds a prop of that kind and has a store
    // id. The pointers are asserted before the lines that read through them.
    for (const CfgFirstChargeGift* gift : gifts)
    {
        const auto* props = Cfg::Global::TbProps::Instance()->GetOrDefault(gift->Id);
        ASSERT_NE(props, nullptr) << gift->Id;
        EXPECT_EQ(props->Type, Cfg::PropsType::FirstChargeGift);
        const CfgShopItem* offer = TbShopItem::Instance()->GetOrDefault(gift->ShopItemId);
        ASSERT_NE(offer, nullptr) << gift->Id;
        EXPECT_TRUE(HoldsKind(*offer, Cfg::PropsType::FirstChargeGift));
        EXPECT_FALSE(offer->Sku.empty());
    }
}

TEST_F(DefaultShopData, ChapterGiftsUnlockByStage)
{
    // Without this flag the test would pass when no row unlocks the type at all, since the check
    // inside the loops would never run.
    bool found = false;
    for (const auto* row : Cfg::Global::TbSystemUnLock::Instance()->DataList())
    {
        // A row can unlock several types at once, so the whole list is searched. Every row that
        // names this type has to unlock by stage, not just the first.
        for (const auto type : row->SystemUnLockTypes)
        {
            if (type == Cfg::SystemUnLockType::DogAdvGuide)
            {
                found = true;
                EXPECT_EQ(row->Condition, Cfg::SystemUnLockConditionType::Stage);
            }
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace

namespace
{

// The get-more popup of a mine tool finds a daily and a weekly pack holding one.
TEST_F(DefaultShopData, ADailyAndAWeeklyPackHoldAMineTool)
{
    // Each page is judged by itself and needs one pack with any of the three tools; the two pages
    // may offer different ones.
    for (Cfg::ShopItemPage page : {Cfg::ShopItemPage::Daily, Cfg::ShopItemPage::Weekly})
    {
        bool tool = false;
        for (const CfgShopItem* row : TbShopItem::Instance()->DataList())
        {
            if (row->Page == page)
            {
                tool = tool || HoldsKind(*row, Cfg::PropsType::Pickaxe) || HoldsKind(*row, Cfg::PropsType::Drill) ||
                       HoldsKind(*row, Cfg::PropsType::Bomb);
            }
        }
        EXPECT_TRUE(tool) << Cfg::EnumToString(page);
    }
}

}  // namespace
