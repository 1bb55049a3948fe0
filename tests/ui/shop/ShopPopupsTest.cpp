// The shop's offer popups over a fixture record: the get-more popup's sections by prop, the
// auto-merge and chapter packs closing on their own purchase only, the cumulative recharge rows,
// and the pop-up gift's cards after purchases (a purchase of an offer without a card is ignored).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "config/ranking/CfgTotalChargeRewards.h"
#include "core/events/ShopEvents.h"
#include "liveops/GoodsMgr.h"
#include "ui/shop/UIAutoMergeAdvPack.h"
#include "ui/shop/UIChapterGiftReward.h"
#include "ui/shop/UIShopPopGift.h"
#include "ui/shop/UIShopResPop.h"
#include "ui/shop/UITotalRechargeRewards.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::Purchase::CfgShopItem;
using Platform::BigInteger;

// Opens the shop popups and records purchases straight in the goods manager, then checks which
// windows stay open and which parts are visible. Buy() records an offer and runs a few frames, in
// which an open popup can react. Expected prices and slot counts come from the same config rows
// that the popups are opened for. Visibility here counts the parents too, so a part inside a
// hidden section is not shown, and neither is a null component.
bool Shown(const Platform::Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveInHierarchy();
}

class ShopPopupsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Net->SetToken("tok");
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
    }
    // Offer gives a reference, so its id must exist in the table. Prop gives a pointer that can be
    // null for an unknown id.
    static const CfgShopItem& Offer(int id) { return Cfg::Purchase::TbShopItem::Instance()->Get(id); }
    static const Cfg::Global::CfgProps* Prop(int id) { return Cfg::Global::TbProps::Instance()->GetOrDefault(id); }
    // Open on the stack, whether or not a reward popup covers it.
    bool IsOpen(const Platform::UIWindow* window)
    {
        // Looks the window up by name. The name is read from the window itself, so the object must
        // still exist after it has closed.
        return window != nullptr && Stack().HasWindow(window->WindowName());
    }
    void Buy(int id)
    {
        // Records the purchase directly, with no payment step, and the frames after it let open
        // windows respond.
        m_Goods->RecordItem(Offer(id), false);
        Frames(3);
    }
    void Press(const Platform::Component& control)
    {
        Tap(control.GetGameObject());
        Frame();
    }

    Game::GoodsMgr* m_Goods = nullptr;
};

TEST_F(ShopPopupsTest, TheGetMorePopupShowsTheFirstBuyablePacksHoldingTheProp)
{
    struct Case
    {
        const char* name;
        int prop;
        bool open, day, week;
        int dayPack, weekPack;  // offers shown
    };
    // The zero pack ids in the closed case are never looked up, because the loop continues before
    // it reaches Offer.
    const Case cases[] = {
        {"a mine tool: a daily and a weekly pack", 27, true, true, true, 2005, 2103},
        {"a skill ticket: both pages", 20, true, true, true, 2002, 2103},
        {"the auto-merge prop: no pack, closed at once", 34, false, false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UIShopResPop* pop = Open<UIShopResPop>({Prop(c.prop)});
        Frames(2);
        EXPECT_EQ(IsOpen(pop), c.open);
        if (!c.open)
        {
            continue;
        }
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->ShowCfgPropId(), c.prop);
        EXPECT_EQ(Shown(pop->Comps.mTransDay), c.day);
        EXPECT_EQ(Shown(pop->Comps.mTransWeek), c.week);
        EXPECT_EQ(pop->Comps.mItemShopDayPackageCompsDayItem.mTmpBuyTxt->GetText(), Offer(c.dayPack).GetSdkPrice());
        EXPECT_EQ(pop->Comps.mItemShopWeekPackageCompsWeekItem.mTmpBuyTxt->GetText(),
                  Offer(c.weekPack).GetSdkPrice());
        const auto& slots = pop->Comps.mItemShopDayPackageCompsDayItem.mItemShopQualityPropCompsItemList;
        // Slots fill from the front: a pack of 2 items shows slots 0 and 1 and hides the rest.
        for (size_t i = 0; i < slots.size(); ++i)
        {
            EXPECT_EQ(Shown(slots[i].mGameObject), i < Offer(c.dayPack).ShopItems.size());
        }
        // Closed so that the next case opens the popup afresh with its own prop.
        Stack().CloseWindow(pop->WindowName());
        Frames(2);
    }

    // The daily pack bought out: the popup shows the week section alone.
    UIShopResPop* pop = Open<UIShopResPop>({Prop(27)});
    Frames(2);
    ASSERT_NE(pop, nullptr);
    // Bought while the popup is open, so the day section has to disappear without a reopening.
    Buy(2005);
    EXPECT_TRUE(IsOpen(pop));
    EXPECT_FALSE(Shown(pop->Comps.mTransDay));
    EXPECT_TRUE(Shown(pop->Comps.mTransWeek));
    UIShopResPop* none = Open<UIShopResPop>();
    Frames(2);
    EXPECT_FALSE(IsOpen(none)) << "without a prop it closes";
}

TEST_F(ShopPopupsTest, PackPopupsCloseOnTheirOwnPurchaseOnly)
{
    UIAutoMergeAdvPack* merge = Open<UIAutoMergeAdvPack>();
    Frames(2);
    ASSERT_NE(merge, nullptr);
    const CfgShopItem& pack = Offer(UIAutoMergeAdvPack::PackId);
    // Counts the entries that are not the auto-merge prop, since the item slots leave that one
    // out. A pack of 3 entries with one such prop gives 2, so slots 0 and 1 are shown.
    size_t others = 0;
    for (const auto& entry : pack.ShopItems)
    {
        others += Prop(entry.Index)->Type == Cfg::PropsType::AutoMergeAdv ? 0 : 1;
    }
    ASSERT_GE(others, 1u) << "the pack holds more than the auto-merge prop";
    for (size_t i = 0; i < merge->Comps.mItemPropNumCompsItemsList.size(); ++i)
    {
        EXPECT_EQ(Shown(merge->Comps.mItemPropNumCompsItemsList[i].mTransroot), i < others);
    }
    EXPECT_EQ(merge->Comps.mTmpPrice->GetText(), pack.GetSdkPrice());
    // Another offer's purchase comes first, to prove that the popup does not close on just any
    // purchase.
    Buy(2001);
    EXPECT_TRUE(IsOpen(merge));
    Buy(UIAutoMergeAdvPack::PackId);
    EXPECT_FALSE(IsOpen(merge));

    const CfgShopItem& chapterPack = Offer(90102);
    UIChapterGiftReward* reward = Open<UIChapterGiftReward>({&chapterPack});
    Frames(2);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Shown(reward->Comps.mTransvaule), chapterPack.DiscountValue != 0);
    for (size_t i = 0; i < reward->Comps.mChapterGiftRewardCellCompsRewardsList.size(); ++i)
    {
        EXPECT_EQ(Shown(reward->Comps.mChapterGiftRewardCellCompsRewardsList[i].mGameObject),
                  i < chapterPack.ShopItems.size());
    }
    Buy(2001);
    EXPECT_TRUE(IsOpen(reward));
    Buy(90102);
    EXPECT_FALSE(IsOpen(reward));
}

TEST_F(ShopPopupsTest, RechargeRowsFollowTheTotalReadAtTheOpening)
{
    const auto& settings = Cfg::Ranking::TbTotalChargeRewards::Instance()->Data();
    // Bought before the window opens, because the total is read at the opening and must be above
    // zero.
    Buy(90303);  // a store offer of 30
    UITotalRechargeRewards* window = Open<UITotalRechargeRewards>();
    Frames(2);
    ASSERT_NE(window, nullptr);
    const int total = window->OpenTotal();
    ASSERT_GT(total, 0);
    const auto& rows = window->Comps.mRechargeRewardCompsRewardsList;
    // Pairs the reward steps with rows in order and lives past the loop, so the rows left over can
    // be checked as hidden.
    size_t k = 0;
    for (const auto& [amount, items] : settings.Rewards)
    {
        SCOPED_TRACE(amount);
        ASSERT_LT(k, rows.size());
        const RechargeRewardComps& row = rows[k++];
        EXPECT_TRUE(Shown(row.mGameObject));
        // The bar runs from 18 to 308. A total of 30 against an amount of 60 gives 18 + 290 * 0.5
        // = 163, and the cap holds it at 308 once the amount is reached.
        const float expected = 18 + 290 * std::min(float(total) / float(amount), 1.0f);
        EXPECT_FLOAT_EQ(row.mRectBar->SizeDelta().x, expected);
        EXPECT_EQ(Shown(row.mTransReceiveGray), total < amount);
        for (size_t j = 0; j < row.mItemPropNumCompsRewardsList.size(); ++j)
        {
            EXPECT_EQ(Shown(row.mItemPropNumCompsRewardsList[j].mTransroot), j < items.size());
        }
        if (total < amount)
        {
            EXPECT_EQ(row.mTmpProgress->GetText(), std::to_string(total) + "/" + std::to_string(amount));
            continue;
        }
        // Taken just before the press, so the difference is this row's reward alone, whatever
        // earlier rows gave.
        const BigInteger before = m_Data->GetPropsNum(items[0].Id);
        Press(*row.mBtnReceive);
        Frames(2);
        EXPECT_EQ(m_Data->GetPropsNum(items[0].Id) - before, items[0].Num);
        EXPECT_FALSE(Shown(row.mBtnReceive)) << "received once";
        // Closes the reward popup so that it does not cover the next row's button.
        Stack().CloseWindow("Ostrand.UI.UICommGet");
        Frames(2);
    }
    for (; k < rows.size(); ++k)
    {
        EXPECT_FALSE(Shown(rows[k].mGameObject));
    }
    // A purchase made with the window open shows at the next opening.
    Buy(90302);
    EXPECT_EQ(window->OpenTotal(), total);
}

TEST_F(ShopPopupsTest, PopGiftCardsFollowPurchasesAndIgnoreOffersWithoutACard)
{
    UIShopPopGift* gift = Open<UIShopPopGift>();
    ASSERT_NE(gift, nullptr);
    // Cards are added over several frames, so the count is trusted only when adding has ended.
    ASSERT_TRUE(FramesUntil([gift] { return !gift->IsAdding() && gift->Cards().size() == 3; }, 120));
    EXPECT_TRUE(FramesUntil([gift] { return Shown(gift->Comps.mBtnClose); }, 60)) << "after the last card";
    // The cards stay between openings, none twice.
    Stack().CloseWindow(gift->WindowName());
    Frames(2);
    gift = Open<UIShopPopGift>();
    ASSERT_NE(gift, nullptr);
    // Leaves time for a card added a second time to appear before the counts are read.
    Frames(30);
    EXPECT_EQ(gift->Cards().size(), 3u);
    // Counts the nodes as well as the card map, since a duplicate node need not show in the map.
    EXPECT_EQ(gift->Comps.mTransContent->GetTransform().ChildCount(), 3u);
    // Another offer's purchase (no card of it here) changes nothing.
    Buy(2001);
    // Hands the handler an id directly, without Offer(), which needs a row in the table.
    gift->OnShopItemBuySuccess(987654);
    EXPECT_EQ(gift->Cards().size(), 3u);
    EXPECT_TRUE(IsOpen(gift));
    // Each pack bought to its limit goes; with none left the window closes.
    std::vector<int> ids;
    // The ids are copied first because each purchase below removes a card from the map being
    // walked.
    for (const auto& [id, card] : gift->Cards())
    {
        ids.push_back(id);
    }
    for (size_t i = 0; i < ids.size(); ++i)
    {
        Buy(ids[i]);
        // With 3 cards the sizes after each purchase are 2, 1 and 0, so one purchase reaches each
        // pack's limit.
        EXPECT_EQ(gift->Cards().size(), ids.size() - i - 1);
    }
    EXPECT_FALSE(IsOpen(gift));
}

}  // namespace
}  // namespace Ostrand::UI
