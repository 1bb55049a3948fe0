// The secret shop and the first-charge gift over a fixture record: which page an opening shows,
// the day pack cells by limit and free-claim counter, the card blocks by kind, ownership and claim,
// the paying-day steps, and the first-charge tiers by lock, ownership and paid days.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgIapTotal.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/util/TimeHelper.h"
#include "liveops/GoodsMgr.h"
#include "platform/ui/Selectable.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UISecretShopInfo.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::Purchase::CfgShopItem;
using Platform::BigInteger;

constexpr int GemId = 2;
// These four are offer ids for Offer(), whereas GemId is a prop id. The two kinds are not
// interchangeable.
constexpr int SevenDayPackId = 90102;
constexpr int WeekCardId = 90304;
constexpr int MonthCardId = 90303;
constexpr int VipCardId = 90302;

// Searches depth first, the node itself before its children, and returns the first match or null.
// With repeated names the earliest in child order wins, so callers search inside one cell and not
// the whole window.
Platform::GameObject* FindNamed(Platform::Transform& root, const std::string& name)
{
    if (root.GetGameObject().Name() == name)
    {
        return &root.GetGameObject();
    }
    for (Platform::Transform* child : root.Children())
    {
        if (Platform::GameObject* found = FindNamed(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

// A null component counts as not shown. The whole chain of parents is considered, so a widget on a
// hidden page is not shown even if its own switch is on.
bool Shown(const Platform::Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveInHierarchy();
}

// Shared by the secret shop and first-charge tests. Purchases are booked straight through
// GoodsMgr, while button presses go through the real tap path, so that a covered button is
// noticed. Tips and purchase events are recorded for the tests to read.
class SecretShopTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: the lines below use its m_Net and m_Engine.
        WindowTest::SetUp();
        m_Net->SetToken("tok");
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        // Keeps the offer id of every successful purchase, whether a test booked it directly or a
        // tap caused it.
        m_Listeners.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent& m)
                                                       { m_Bought.push_back(m.CfgId); });
    }
    void TearDown() override
    {
        // The listeners capture this test object, so they are removed before the base takes the
        // engine down.
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }

    static const CfgShopItem& Offer(int id) { return Cfg::Purchase::TbShopItem::Instance()->Get(id); }
    // An offer that was never delivered has no entry in the map and counts as 0. The total runs
    // over the whole test, so tests with several purchases compare it with an earlier reading.
    int Delivered(int id) const
    {
        const auto& map = m_Goods->DeliveredThisRun();
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }
    BigInteger Gems() { return m_Data->GetPropsNum(GemId); }

    UISecretShop* OpenShop(Platform::UserData data = {})
    {
        // Opening goes on over several frames, and the pages cannot be read before it ends. If the
        // window could not be made, the check fails without touching the null pointer, and the
        // caller's own assertion stops the test.
        UISecretShop* shop = Open<UISecretShop>(std::move(data));
        // The pre-caches end, then the page is built.
        EXPECT_TRUE(shop != nullptr && FramesUntil([shop] { return !shop->IsOpening(); }));
        Frame();
        return shop;
    }
    // The reward popup of a purchase covers the window; the player takes it away.
    void CloseRewards()
    {
        // The popup may take a moment to appear, so the frames run before the look at the stack;
        // those afterwards let the window below come back.
        Frames(2);
        if (Stack().HasWindow(RewardWindow))
        {
            Stack().CloseWindow(RewardWindow);
        }
        Frames(2);
    }
    static constexpr const char* RewardWindow = "Ostrand.UI.UICommGet";

    // A button press lands the frame after the tap.
    void Press(const Platform::Component& control)
    {
        // Tap returns the object that was really hit. If a popup or another widget lies over the
        // button, the failure names it instead of surfacing later as a missing effect.
        Platform::GameObject* hit = Tap(control.GetGameObject());
        EXPECT_EQ(hit, &control.GetGameObject()) << "the tap on " << control.GetGameObject().Name() << " hit "
                                                 << (hit != nullptr ? hit->Name() : std::string("nothing"));
        Frame();
    }
    // Null is returned both for a cell out of view and for a name not found in it; the helpers
    // that read a node accept null.
    Platform::GameObject* DayCellNode(UISecretShop& shop, int idx, const std::string& name)
    {
        Platform::Transform* cell = shop.Comps.mLVSRectDays->CellOf(idx);
        return cell != nullptr ? FindNamed(*cell, name) : nullptr;
    }
    Platform::GameObject* TotalCellNode(UISecretShop& shop, int idx, const std::string& name)
    {
        Platform::Transform* cell = shop.Comps.mLVSRectTotalIap->CellOf(idx);
        return cell != nullptr ? FindNamed(*cell, name) : nullptr;
    }
    static std::string TextOf(Platform::GameObject* node)
    {
        const Platform::Text* text = node != nullptr ? node->GetComponentInChildren<Platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A missing node or control counts as not interactable. The tests pair this with checks that
    // the node exists or still shows its text.
    static bool Interactable(Platform::GameObject* node)
    {
        const auto* s = node != nullptr ? node->GetComponent<Platform::Selectable>() : nullptr;
        return s != nullptr && s->Interactable();
    }
    // Returns a reference into the live record, creating the two optional layers if they are
    // absent, so that tests can write the counters as well as read them.
    std::vector<int>& DayCounters()
    {
        Game::AccountData& record = Record();
        if (!record.SecretShopData)
        {
            record.SecretShopData.emplace();
        }
        if (!record.SecretShopData->IapSecretShopDayGifts)
        {
            record.SecretShopData->IapSecretShopDayGifts.emplace();
        }
        return *record.SecretShopData->IapSecretShopDayGifts;
    }

    // Created in SetUp and owned by the engine's singletons, so it is not deleted here.
    Game::GoodsMgr* m_Goods = nullptr;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<int> m_Bought;
};

TEST_F(SecretShopTest, AnOpeningShowsTheAskedPageAndTheFourthTabHidesThemAll)
{
    struct Case
    {
        const char* name;
        Platform::UserData data;
        int selected;
        bool day, total, cards;
    };
    // The order matters. The last case asks for a tab that does not exist and expects the page of
    // the case before it, so it must follow "[1]".
    const Case cases[] = {
        {"no user data: the day page", {}, 0, true, false, false},
        {"[2]: the card page", {2}, 2, false, false, true},
        {"[1]: the paying-days page", {1}, 1, false, true, false},
        {"[7]: no tab, the pages as they were", {7}, 1, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UISecretShop* shop = OpenShop(c.data);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->SelectIndex(), c.selected);
        EXPECT_EQ(Shown(shop->Comps.mTransPageDay), c.day);
        EXPECT_EQ(Shown(shop->Comps.mTransPageTotalIap), c.total);
        EXPECT_EQ(Shown(shop->Comps.mTransPagePrivilege), c.cards);
        Stack().CloseWindow(shop->WindowName());
        Frames(2);
        // The window is still read after closing, which relies on the stack keeping closed
        // instances.
        EXPECT_FALSE(shop->HasDayTimer()) << "the day countdown ends with the window";
    }
    UISecretShop* shop = OpenShop();
    // Index 3 can be selected but has no page behind it, so all three pages go off.
    Press(*shop->Comps.mBtntab3);
    EXPECT_EQ(shop->SelectIndex(), 3);
    EXPECT_FALSE(Shown(shop->Comps.mTransPageDay));
    EXPECT_FALSE(Shown(shop->Comps.mTransPageTotalIap));
    EXPECT_FALSE(Shown(shop->Comps.mTransPagePrivilege));
}

TEST_F(SecretShopTest, DayPackCellsClaimFreeWhileCountedAndSellOtherwise)
{
    struct Case
    {
        const char* name;
        // counter is the number of free claims left for this pack. A claim lowers it by one; a
        // sale leaves it alone.
        int counter;
        bool boughtToday;
        bool claimShown;  // "领取" with the red point
        bool interactable;
        int counterAfter;
        int deliveredAfterTap;
    };
    // First case traced: counter 3, the tap delivers the pack and leaves 2. At 0 the same tap goes
    // through the purchase and the counter stays 0. In the third case the button is dead and the 2
    // stays.
    const Case cases[] = {
        {"counted, not bought: a free claim", 3, false, true, true, 2, 1},
        {"counter used up: sold through the entry", 0, false, false, true, 0, 1},
        {"bought today: nothing to do", 2, true, false, false, 2, 1},
    };
    // One pack of the list per case, each with its own counter.
    int idx = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UISecretShop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // Case number idx uses pack number idx, so the list needs at least as many packs as there
        // are cases.
        ASSERT_GE(shop->DayPacks().size(), size_t(idx + 1));
        const CfgShopItem& pack = *shop->DayPacks()[size_t(idx)];
        // Guarantees that the index below exists; counters already there keep their values.
        DayCounters().resize(3, 0);
        DayCounters()[size_t(idx)] = c.counter;
        // Read before the set-up purchase. The 1 expected in the third case is thus that purchase
        // itself, and the tap adds nothing to it.
        const int before = Delivered(pack.Id);
        if (c.boughtToday)
        {
            m_Goods->RecordItem(pack, false);
            // The reward popup would otherwise take the tap meant for the button.
            CloseRewards();
        }
        // The counter was written behind the back of the open window, so the page must be rebuilt
        // before its cells are read.
        shop->RefPageData();
        Frame();
        Platform::GameObject* button = DayCellNode(*shop, idx, "mBtnBuy");
        ASSERT_NE(button, nullptr);
        Platform::GameObject* price = DayCellNode(*shop, idx, "mTmpPrice");
        // A free claim has its own word, a pack bought today reads as bought, and anything else
        // shows the store price.
        const std::string expectedPrice = c.claimShown ? "领取" : c.boughtToday ? "已购买" : pack.GetSdkPrice();
        EXPECT_EQ(TextOf(price), expectedPrice);
        Platform::GameObject* red = DayCellNode(*shop, idx, "mRedPointCompsItemRedPoint");
        EXPECT_EQ(red != nullptr && red->ActiveSelf(), c.claimShown);
        EXPECT_EQ(Interactable(button), c.interactable);
        // Drops the event of the set-up purchase, so what is found later stems from the tap.
        m_Bought.clear();
        Platform::GameObject* hit = Tap(*button);
        // The button must be hit even when it is disabled; that it then does nothing is checked by
        // the counts.
        EXPECT_EQ(hit, button) << (hit != nullptr ? hit->Name() : std::string("nothing"));
        Frame();
        CloseRewards();
        EXPECT_EQ(DayCounters()[size_t(idx)], c.counterAfter);
        EXPECT_EQ(Delivered(pack.Id) - before, c.deliveredAfterTap);
        // Both a free claim and a sale end in one purchase event for this pack, and the cell turns
        // to the bought state at once, without reopening the window.
        if (c.interactable)
        {
            ASSERT_EQ(m_Bought.size(), 1u) << "a free claim is booked as a purchase";
            EXPECT_EQ(m_Bought[0], pack.Id);
            EXPECT_EQ(TextOf(DayCellNode(*shop, idx, "mTmpPrice")), "已购买");
            EXPECT_FALSE(Interactable(DayCellNode(*shop, idx, "mBtnBuy")));
        }
        Stack().CloseWindow(shop->WindowName());
        Frames(2);
        // The pack just used is now bought for today, so the next case needs another one.
        ++idx;
    }
}

TEST_F(SecretShopTest, TheSevenDayPackSellsOnceAndItsFreeGiftIsTakenOnceADay)
{
    UISecretShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A reference to the window's own widgets, so the checks after the purchase see the rebuilt
    // state.
    auto& pack = shop->Comps.mSecretShopDayStyle2CompsItemSecretShopDayStyle2;
    EXPECT_EQ(pack.mTmpLimit->GetText(), "限购   (0/1)");
    EXPECT_EQ(pack.mTmpPrice->GetText(), Offer(SevenDayPackId).GetSdkPrice());
    EXPECT_TRUE(pack.mBtnBuy->Interactable());
    m_Goods->RecordItem(Offer(SevenDayPackId), false);
    CloseRewards();
    EXPECT_EQ(pack.mTmpPrice->GetText(), "已购买") << "rebuilt on the purchase event";
    EXPECT_FALSE(pack.mBtnBuy->Interactable());
    // The purchase grants 7 free claims for each of the three day packs; these are the counters
    // that the day pack cells count down.
    EXPECT_EQ(DayCounters(), (std::vector<int>{7, 7, 7}));

    auto& gift = shop->Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1;
    // 90101 is the free daily gift. Its first item is looked up in the offer table, so the test
    // follows the table's amount.
    const BigInteger before = m_Data->GetPropsNum(Offer(90101).ShopItems[0].Index);
    Press(*gift.mRewardPropCompsItemRewardProp.mOBtnroot);
    CloseRewards();
    EXPECT_EQ(m_Data->GetPropsNum(Offer(90101).ShopItems[0].Index) - before,
              BigInteger(Offer(90101).ShopItems[0].Num));
    EXPECT_TRUE(Shown(gift.mRewardPropCompsItemRewardProp.mTransRec)) << "taken today";
    // Still pressed through the same button: after the claim it stays live but leads to the
    // tooltip, so the delivered count must remain 1.
    Press(*gift.mRewardPropCompsItemRewardProp.mOBtnroot);
    EXPECT_EQ(Delivered(90101), 1) << "a second press opens the tooltip only";
    EXPECT_FALSE(gift.mTmpDayTime->GetText().empty());
    EXPECT_NE(gift.mTmpDayTime->GetText(), "00:00");
}

TEST_F(SecretShopTest, TheDayCountdownHoldsItsLastSecondAndNeverShowsZero)
{
    // Three seconds before the day boundary.
    m_Clock.Advance(double(Game::TimeHelper::GetDayInterval() - 3));
    // Makes sure the clock really stands 3 s before the boundary; the count of labels below
    // depends on it.
    ASSERT_EQ(Game::TimeHelper::GetDayInterval(), 3);
    UISecretShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const Platform::Text* label = shop->Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1.mTmpDayTime;
    // The text at opening is the first sample, so the initial drawing is checked for zero too.
    std::vector<std::string> shown{label->GetText()};
    // Six steps of one second, seven samples in all: enough to run out the 3 s and reach well into
    // the next day.
    for (int i = 0; i < 6; ++i)
    {
        Frames(60);  // one second of unscaled time
        shown.push_back(label->GetText());
    }
    for (const std::string& text : shown)
    {
        EXPECT_NE(text, "00:00");
    }
    const std::string one = Game::TimeHelper::Seconds2ClockTime(1);
    // One second is read twice: once on its own tick, and once more on the tick that would have
    // shown zero.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), one), 2) << "the last second is held one tick longer";
    // Just the first two characters are compared, so a shift of a few seconds after midnight does
    // not matter.
    EXPECT_EQ(Game::TimeHelper::Seconds2ClockTime(86400 - 2).substr(0, 2), shown.back().substr(0, 2))
        << "then the new day's length";
}

TEST_F(SecretShopTest, CardBlocksFollowKindOwnershipAndTheDayClaim)
{
    struct Case
    {
        const char* name;
        int card;  // 0 VIP, 1 month, 2 week
        int offer;
        bool owned;
        // A function and not a text, because the remaining time of an owned card is known only
        // after the purchase and must be computed at the moment of the check.
        std::function<std::string(Game::DataMgr&)> right;
    };
    // The unowned cases come first. All cases share one record, and a card bought in a later case
    // stays owned.
    const std::vector<Case> cases = {
        {"VIP not owned", 0, VipCardId, false, [](Game::DataMgr&) { return std::string("永久"); }},
        {"month not owned", 1, MonthCardId, false, [](Game::DataMgr&) { return std::string("30天"); }},
        {"week not owned", 2, WeekCardId, false, [](Game::DataMgr&) { return std::string("7天"); }},
        {"VIP owned", 0, VipCardId, true, [](Game::DataMgr&) { return std::string("永久"); }},
        {"month owned", 1, MonthCardId, true,
         [](Game::DataMgr& d) { return "剩余天数:" + Game::TimeHelper::Seconds2MaxUnit(d.GetMonthCardTime()); }},
        {"week owned", 2, WeekCardId, true,
         [](Game::DataMgr& d) { return "剩余天数:" + Game::TimeHelper::Seconds2MaxUnit(d.GetWeekCardTime()); }},
    };
    const auto& common = Cfg::Global::TbCommon::Instance()->Data();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.owned)
        {
            // Bought before the window opens, so the card page is built in the owned state.
            m_Goods->RecordItem(Offer(c.offer), false);
            CloseRewards();
        }
        UISecretShop* shop = OpenShop({2});
        ASSERT_NE(shop, nullptr);
        SecretShopPrivilegeStyle2Comps& block = *shop->Comps.Card(c.card);
        EXPECT_EQ(block.mTmprightTitle->GetText(), c.right(*m_Data));
        // The second icon belongs to a second item: an offer with any other number of items hides
        // it.
        EXPECT_EQ(Shown(block.mImgPropIcon2), Offer(c.offer).ShopItems.size() == 2);
        // The daily reward comes from the common table and not from the offer, and each kind of
        // card has its own list there.
        const std::vector<Cfg::Drops>& daily =
            c.card == 0 ? common.VipCardDayProp : c.card == 1 ? common.MonthDayProp : common.WeekCardDayProp;
        // Slots past the end of the daily list must be off: with two rewards, slots 0 and 1 show
        // and the others do not.
        for (size_t i = 0; i < block.mRewardPropCompsPropsList.size(); ++i)
        {
            EXPECT_EQ(Shown(block.mRewardPropCompsPropsList[i].mOBtnroot), i < daily.size());
        }
        if (!c.owned)
        {
            EXPECT_EQ(block.mTmpPrice->GetText(), Offer(c.offer).GetSdkPrice());
            EXPECT_TRUE(block.mBtnBuy->Interactable());
        }
        else
        {
            EXPECT_EQ(block.mTmpPrice->GetText(), "领取");
            ASSERT_TRUE(block.mBtnBuy->Interactable());
            // A card may have an empty daily list; then there is no first reward to measure, and
            // the label and button checks still apply.
            const BigInteger before = daily.empty() ? BigInteger(0) : m_Data->GetPropsNum(daily[0].DropsId);
            Press(*block.mBtnBuy);
            CloseRewards();
            if (!daily.empty())
            {
                EXPECT_EQ(m_Data->GetPropsNum(daily[0].DropsId) - before, daily[0].Num);
            }
            EXPECT_EQ(block.mTmpPrice->GetText(), "已领取");
            EXPECT_FALSE(block.mBtnBuy->Interactable());
            // The button is disabled by now. The press must hit it without paying, so the
            // difference from the same starting amount remains one reward.
            Press(*block.mBtnBuy);
            if (!daily.empty())
            {
                EXPECT_EQ(m_Data->GetPropsNum(daily[0].DropsId) - before, daily[0].Num) << "once a day";
            }
        }
        Stack().CloseWindow(shop->WindowName());
        Frames(2);
    }
}

TEST_F(SecretShopTest, PayingDayStepsShowTheClaimOnceReachedAndPayOnce)
{
    Record().SecretShopData.emplace();
    // Three paying days: steps asking for 1 to 3 days can be claimed, later ones cannot.
    Record().SecretShopData->IapTotal6Cnt = 3;
    UISecretShop* shop = OpenShop({1});
    ASSERT_NE(shop, nullptr);
    const auto& steps = Cfg::Purchase::TbIapTotal::Instance()->DataList();
    // The list must have one cell per table row, as the loop uses the same index for both.
    ASSERT_EQ(steps.size(), size_t(shop->Comps.mLVSRectTotalIap->TotalCount()));
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE("step of " + std::to_string(steps[i]->Day) + " days");
        const bool reached = steps[i]->Day <= 3;
        Platform::GameObject* claim = TotalCellNode(*shop, int(i), "mBtnBuy");
        Platform::GameObject* go = TotalCellNode(*shop, int(i), "mBtnGo");
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(claim->ActiveSelf(), reached);
        // The two buttons exclude each other: a step offers either its claim or the way to the day
        // page.
        EXPECT_EQ(go != nullptr && go->ActiveSelf(), !reached);
        if (!reached)
        {
            continue;
        }
        EXPECT_EQ(TextOf(TotalCellNode(*shop, int(i), "mTmpPrice")), "领取");
        // Read again for every step, so each reward is measured by itself. The comparison with
        // gems requires the first reward of a reached step to be gems.
        const BigInteger before = Gems();
        Tap(*claim);
        Frame();
        EXPECT_EQ(Gems() - before, steps[i]->Rewards[0].Num);
        EXPECT_EQ(TextOf(TotalCellNode(*shop, int(i), "mTmpPrice")), "已领取");
        EXPECT_FALSE(Interactable(TotalCellNode(*shop, int(i), "mBtnBuy")));
        // The record has to refuse as well, not just the button, or another path could pay the
        // step twice.
        EXPECT_FALSE(m_Data->IsAllowIapTotalDayReward(steps[i]->Day));
    }
    // "go" shows the day page.
    Platform::GameObject* go = TotalCellNode(*shop, int(steps.size()) - 1, "mBtnGo");
    ASSERT_NE(go, nullptr);
    // The last step must ask for more than 3 days, otherwise its "go" button would be hidden and
    // the tap would not reach it.
    Tap(*go);
    Frame();
    EXPECT_EQ(shop->SelectIndex(), UISecretShop::PageDay);
}

using FirstChargeTest = SecretShopTest;

TEST_F(FirstChargeTest, TiersLockUntilTheirSystemsAndTheShownTierPaysItsFirstDay)
{
    // Low enough to keep tiers 1 and 2 locked; tier 0 is open from the start.
    Record().MaxMainStageId = 1;
    UIFirstCharge* gift = Open<UIFirstCharge>();
    ASSERT_NE(gift, nullptr);
    Frames(2);
    EXPECT_EQ(gift->PackIndex(), 0);
    for (int tier : {1, 2})
    {
        SCOPED_TRACE(tier);
        EXPECT_TRUE(Shown(gift->Comps.mImgLockList[size_t(tier)])) << "locked below its stage";
        // A locked tab is drawn at half brightness, an open one at 1.0; the red channel stands for
        // the whole colour.
        EXPECT_FLOAT_EQ(gift->Comps.mTmptabList[size_t(tier)]->GetColor().r, 0.5f);
        // Cleared per tier, so that exactly one tip is counted for each press on a locked tab.
        m_Tips.clear();
        Press(*gift->Comps.mBtntabList[size_t(tier)]);
        EXPECT_EQ(m_Tips.size(), 1u);
        EXPECT_EQ(gift->PackIndex(), 0) << "a locked tier is not selected";
    }
    // The record is changed before the event is sent, because the open window reads the new stage
    // when it handles the event.
    Record().MaxMainStageId = 20;
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::FinalCharge);
    Frame();
    for (int tier : {1, 2})
    {
        EXPECT_FALSE(Shown(gift->Comps.mImgLockList[size_t(tier)]));
        EXPECT_FLOAT_EQ(gift->Comps.mTmptabList[size_t(tier)]->GetColor().r, 1.0f);
    }

    // The shown tier's purchase pays day 1; another offer's purchase changes nothing.
    const CfgShopItem* tier0 = gift->Offer(0);
    ASSERT_NE(tier0, nullptr);
    // The offer's first item carries the id of the gift, which is the key both for the table of
    // daily rewards and for the claims in the record.
    const int giftId = tier0->ShopItems[0].Index;
    const auto& gifts = Cfg::Purchase::TbFirstChargeGift::Instance()->Get(giftId);
    EXPECT_TRUE(Shown(gift->Comps.mBtnBuy));
    // An unrelated purchase sends the same kind of event; the window must compare the offer before
    // it pays day 1.
    m_Goods->RecordItem(Offer(90101), false);
    CloseRewards();
    EXPECT_FALSE(m_Data->DailyRewardsHasGot(giftId, 1));
    m_Goods->RecordItem(*tier0, false);
    CloseRewards();
    // Buying pays day 1 at once; day 2 has to stay open until its own day.
    EXPECT_TRUE(m_Data->DailyRewardsHasGot(giftId, 1));
    EXPECT_FALSE(m_Data->DailyRewardsHasGot(giftId, 2));
    // Stops at the shorter of the two lists, as the table and the window need not have the same
    // number of days. d is zero-based, so d == 0 is day 1.
    for (size_t d = 0; d < gifts.DailyRewards.size() && d < gift->Comps.mFirstChargeRewardsCompsRewardsList.size(); ++d)
    {
        EXPECT_EQ(Shown(gift->Comps.mFirstChargeRewardsCompsRewardsList[d].mTransMark), d == 0) << "day " << d + 1;
    }
    EXPECT_FALSE(Shown(gift->Comps.mBtnBuy)) << "owned";

    // The tier survives the next opening; a tier outside 0-2 keeps it.
    Press(*gift->Comps.mBtntabList[1]);
    EXPECT_EQ(gift->PackIndex(), 1);
    Stack().CloseWindow(gift->WindowName());
    Frames(2);
    // 5 is no valid tier, so the window keeps tier 1 from before the closing instead of going back
    // to 0.
    gift = Open<UIFirstCharge>({5});
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->PackIndex(), 1);
}

TEST_F(FirstChargeTest, ALeaderAmongTheRewardsShowsTheInformationButton)
{
    // At this stage all three tiers can be selected; a locked one would ignore the press.
    Record().MaxMainStageId = 20;
    UIFirstCharge* gift = Open<UIFirstCharge>();
    ASSERT_NE(gift, nullptr);
    auto* props = Cfg::Global::TbProps::Instance();
    for (int tier = 0; tier < 3; ++tier)
    {
        const CfgShopItem* offer = gift->Offer(tier);
        // A tier without an offer has nothing to show and is passed over.
        if (offer == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(tier);
        Press(*gift->Comps.mBtntabList[size_t(tier)]);
        ASSERT_EQ(gift->PackIndex(), tier);
        // Works out the expected leader from the tables alone: 0 means that no reward of any day
        // is a leader, and with several the last one found counts.
        int leader = 0;
        for (const auto& day : Cfg::Purchase::TbFirstChargeGift::Instance()->Get(offer->ShopItems[0].Index).DailyRewards)
        {
            for (const auto& item : day)
            {
                const auto* row = props->GetOrDefault(item.Id);
                if (row != nullptr && row->Type == Cfg::PropsType::Leader)
                {
                    leader = row->Index;
                }
            }
        }
        EXPECT_EQ(gift->PackRoleId(), leader);
        // The information button depends on there being a leader to describe, so it must go off
        // again when the next tier has none.
        EXPECT_EQ(Shown(gift->Comps.mBtnInfo), leader != 0);
    }
}

}  // namespace
}  // namespace Ostrand::UI
