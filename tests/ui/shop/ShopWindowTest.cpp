// The purchase entry and the shop window over a fixture record: what each kind of offer costs and
// where it goes, the tab codes, the gem page's first-purchase bonus and the rule's pages.
#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgShopSummon.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/GoodsMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UITips.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopRule.h"
#include "ui/shop/UIShopTicketTip.h"

#include "Protocols.pb.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::Purchase::CfgShopItem;
using Platform::BigInteger;

constexpr int GemId = 2;

// Adds the goods manager to the window fixture and records the tips shown. Purchases go in through
// ShopItemExt, RecordItem or a tap, and come out as amounts held, delivery counts, tips and
// requests posted.
class ShopWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Net->SetToken("tok");
        // The engine's singleton store creates the manager; the fixture keeps a plain pointer and
        // does not delete it.
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
    }
    void TearDown() override
    {
        // The tip handler captures this fixture, so it goes before the base is torn down.
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }
    BigInteger Held(Cfg::PropsType type) { return m_Data->GetPropsNum(type, 0); }
    // Adds to the amount held instead of setting it. A test that needs an exact amount must bring
    // the old one to zero first, as the purchase cases do.
    void Give(Cfg::PropsType type, int amount)
    {
        m_Data->HandlePropsDelta(type, BigInteger(amount), 0, false, Game::PropsDeltaType::None);
    }
    // An id without an entry in the map counts as 0 deliveries.
    int Delivered(int id) const
    {
        const auto& map = m_Goods->DeliveredThisRun();
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }
    // Returns the table's own row by reference. Tests that need another price or id change a copy,
    // so the shared row stays as configured.
    static const CfgShopItem& Offer(int id) { return Cfg::Purchase::TbShopItem::Instance()->Get(id); }

    Game::GoodsMgr* m_Goods = nullptr;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
};

// Each case presses one offer and checks all outcomes together: deliveries, gems left, first tip,
// voucher popup and server request. Several cases sit on the two sides of a boundary. 50 gems pay
// a price of 50 and leave 0, while 49 bring the tip and stay 49. 6 vouchers cover a price of 6 and
// raise the popup, while 5 start a store order instead.
TEST_F(ShopWindowTest, ThePurchaseEntryDecidesByLimitPropsPriceSkuAndVouchers)
{
    struct Case
    {
        const char* name;
        Cfg::ShopBuyType buyType;
        bool sku;
        int propPrice;  // gems; -1 none configured, 0 not a Prop offer
        int gems;
        int vouchers;
        bool atLimit;
        const char* tip;  // null: none; "limit": text 700003
        int delivered;
        int gemsAfter;
        bool voucherPopup;
        int orders;
    };
    const Case cases[] = {
        {"free", Cfg::ShopBuyType::Free, false, 0, 0, 0, false, nullptr, 1, 0, false, 0},
        {"props exactly held", Cfg::ShopBuyType::Prop, false, 50, 50, 0, false, nullptr, 1, 0, false, 0},
        {"props one short", Cfg::ShopBuyType::Prop, false, 50, 49, 0, false, "道具不足", 0, 49, false, 0},
        {"props unset", Cfg::ShopBuyType::Prop, false, -1, 10, 0, false, "配置错误，购买道具未配置", 0, 10, false, 0},
        {"at its limit", Cfg::ShopBuyType::Prop, false, 50, 80, 0, true, "limit", 0, 80, false, 0},
        {"store, vouchers cover", Cfg::ShopBuyType::Iap, true, 0, 0, 6, false, nullptr, 0, 0, true, 0},
        {"store, one voucher short", Cfg::ShopBuyType::Iap, true, 0, 0, 5, false, nullptr, 0, 0, false, 1},
    };
    // Each case gets an id of its own, from 880001 up, so what is booked for one case does not
    // count against the next.
    int id = 880000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Tips.clear();
        CfgShopItem offer = Offer(2002);
        offer.Id = ++id;
        offer.BuyType = c.buyType;
        // Sku and price are overwritten in every case, so row 2002's own values cannot steer the
        // decision.
        offer.Sku = c.sku ? "test.offer." + std::to_string(id) : "";
        offer.Price = c.sku ? 6.0f : 0.0f;
        // Drops the price copied from the row. With -1 nothing is put back, which leaves a Prop
        // offer without a configured price.
        offer.PropPrice.clear();
        if (c.propPrice > 0)
        {
            offer.PropPrice.push_back(Cfg::Item{});
            offer.PropPrice[0].Id = GemId;
            offer.PropPrice[0].Num = BigInteger(c.propPrice);
        }
        // Taking away exactly what is held brings both amounts to zero, so the two Give calls
        // below set the case's amounts whatever the previous case left.
        m_Data->HandlePropsDelta(Cfg::PropsType::Gem, -Held(Cfg::PropsType::Gem), 0, false, Game::PropsDeltaType::None);
        m_Data->HandlePropsDelta(Cfg::PropsType::Cash, -Held(Cfg::PropsType::Cash), 0, false, Game::PropsDeltaType::None);
        Give(Cfg::PropsType::Gem, c.gems);
        Give(Cfg::PropsType::Cash, c.vouchers);
        if (c.atLimit)
        {
            // One recorded purchase uses up the offer's limit. It is booked before the delivery
            // count is read, so it is not mistaken for a delivery made by the press.
            m_Goods->RecordItem(offer, false);
        }
        const int before = Delivered(offer.Id);
        const size_t ordersBefore = m_Transport.Posts.size();
        ShopItemExt::HandlerShopItem(offer);
        Frames(3);
        EXPECT_EQ(Delivered(offer.Id) - before, c.delivered);
        EXPECT_EQ(Held(Cfg::PropsType::Gem), BigInteger(c.gemsAfter));
        const std::string want = c.tip == nullptr              ? ""
                                 : std::string(c.tip) == "limit" ? Game::L10nHelper::GetLanguage(700003)
                                                                 : c.tip;
        EXPECT_EQ(m_Tips.empty() ? "" : m_Tips.front(), want);
        auto* popup = Stack().GetWindow<UIShopTicketTip>();
        // The popup has to carry this case's offer id; one that is open for another offer does not
        // count.
        EXPECT_EQ(popup != nullptr && popup->Visible() && popup->Offer() != nullptr && popup->Offer()->Id == offer.Id,
                  c.voucherPopup);
        // A store order starts with a request to the server; nothing else here asks it anything.
        EXPECT_EQ(m_Transport.Posts.size() > ordersBefore, c.orders > 0);
        // Closed after every case, so that a popup raised here cannot stand over the next one.
        Stack().CloseWindow(Platform::TypeName<UIShopTicketTip>());
        Frames(2);
    }
}

TEST_F(ShopWindowTest, APressWhileAStoreOrderRunsIsIgnoredBeforeAnyPriceIsSpent)
{
    // The scripted server never answers: the first order keeps running.
    ShopItemExt::HandlerShopItem(Offer(1001));
    Frames(3);
    const size_t posts = m_Transport.Posts.size();
    // Without a request sent there would be no running order, and the checks below would prove
    // nothing.
    ASSERT_GT(posts, 0u);
    // 500 gems are given so that the props-priced press has gems to spend; an unchanged amount
    // then points to the running order.
    Give(Cfg::PropsType::Gem, 500);
    const BigInteger gems = Held(Cfg::PropsType::Gem);
    // Drops tips from the first press, so the final check sees just the two ignored ones, which
    // must not show a tip either.
    m_Tips.clear();
    ShopItemExt::HandlerShopItem(Offer(2002));  // a props-priced daily pack
    ShopItemExt::HandlerShopItem(Offer(1001));
    Frames(3);
    EXPECT_EQ(Held(Cfg::PropsType::Gem), gems);
    EXPECT_EQ(Delivered(2002), 0);
    EXPECT_EQ(m_Transport.Posts.size(), posts);
    EXPECT_TRUE(m_Tips.empty());
}

TEST_F(ShopWindowTest, TheVoucherPopupPaysTheIntegerPartAndGrantsOnce)
{
    CfgShopItem offer = Offer(1001);
    // A price with a fraction separates what is shown from what is paid: the label reads 7/6.5,
    // the charge takes 6 and 1 voucher is left. Rounding up would leave 0.
    offer.Price = 6.5f;
    Give(Cfg::PropsType::Cash, 7);
    ShopItemExt::HandlerShopItem(offer);
    Frames(3);
    UIShopTicketTip* popup = Stack().GetWindow<UIShopTicketTip>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Comps.mTmppropNum->GetText(), "<color=#00FF00>7</color>/6.5");
    Tap(popup->Comps.mBtnuse->GetGameObject());
    Frames(2);
    EXPECT_EQ(Held(Cfg::PropsType::Cash), BigInteger(1));
    EXPECT_EQ(Delivered(1001), 1);
    // Paying with vouchers delivers the offer without a store order being sent to the server.
    EXPECT_EQ(Sent(ProtoBuf::Msg_C2S_PayOrder).size(), 0u);
}

TEST_F(ShopWindowTest, TabCodesPressTheirTabAtTheEndOfTheOpeningFrame)
{
    struct Case
    {
        int code;
        int before;  // the tab shown before this opening
        int tab;
    };
    // Codes 10 to 13 give tabs 0 to 3, that is, the code minus 10; -1, 0 and 9 end on tab 0. Code
    // 14 has to end on tab 2, which is also the tab shown before. All other cases start from a tab
    // different from the expected one, so the old tab left standing would fail them.
    const Case cases[] = {{-1, 2, 0}, {0, 1, 0}, {9, 3, 0}, {10, 2, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}, {14, 2, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        // This first opening only puts the shop on the earlier tab, through the code that belongs
        // to it: tab 3 is opened with 13.
        UIShop* shop = Open<UIShop>(Platform::UserData{c.before + 10, std::any()});
        ASSERT_NE(shop, nullptr);
        Frames(2);
        ASSERT_EQ(shop->SelectIndex(), c.before);
        Stack().CloseWindow(Platform::TypeName<UIShop>());
        Frames(2);
        Open<UIShop>(Platform::UserData{c.code, std::any()});
        Frames(2);
        // The pointer still comes from the first opening, so the test relies on the closed window
        // being kept and shown again as the same object.
        EXPECT_EQ(shop->SelectIndex(), c.tab);
        const UIShopComps& comps = shop->Comps;
        // The pages of tabs 1 and 2 are checked by their active state; for tabs 0 and 3 both must
        // be inactive.
        EXPECT_EQ(comps.mUISubShopGiftCompsShopPageGift.mGameObject->GetGameObject().ActiveSelf(), c.tab == 1);
        EXPECT_EQ(comps.mUISubShopPageDayWeekCompsShopPageDayWeek.mGameObject->GetGameObject().ActiveSelf(), c.tab == 2);
        Stack().CloseWindow(Platform::TypeName<UIShop>());
        Frames(2);
    }
}

TEST_F(ShopWindowTest, TheCheapestGemPackLosesItsBonusOnceBoughtAndSpareCellsHide)
{
    UIShop* shop = Open<UIShop>(Platform::UserData{12, std::any()});
    ASSERT_NE(shop, nullptr);
    Frames(2);
    auto& cells = shop->Comps.mUISubShopPageDayWeekCompsShopPageDayWeek.mItemShopWeekGemPackageCompsGemItemList;
    ItemShopWeekGemPackageComps& first = cells[0];
    EXPECT_TRUE(first.mTransDisCountBg->GetGameObject().ActiveSelf());
    EXPECT_EQ(first.mTmpNum3->GetText(), "+60");
    EXPECT_EQ(first.mTmpNum1->GetText(), "x60");
    EXPECT_FALSE(first.mTmpNum2->GetGameObject().ActiveSelf());
    // Read before the purchase is recorded, because RecordItem itself grants the pack: 60 gems
    // plus the first-purchase bonus of 60 make the 120 expected below.
    const BigInteger gems = Held(Cfg::PropsType::Gem);
    m_Goods->RecordItem(Offer(1001), false);  // as a paid order ends
    Frames(2);
    // The same cell is read again without reopening the shop, so the page has to refresh itself
    // when the purchase is recorded.
    EXPECT_FALSE(first.mTransDisCountBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.mTmpNum3->GetGameObject().ActiveSelf());
    EXPECT_EQ(Held(Cfg::PropsType::Gem), gems + BigInteger(120));
}

TEST_F(ShopWindowTest, TheFreeDailyOfferIsTakenByItsButtonOnceADay)
{
    UIShop* shop = Open<UIShop>(Platform::UserData{11, std::any()});
    ASSERT_NE(shop, nullptr);
    Frames(2);
    ItemShopDayFreeComps& free = shop->Comps.mUISubShopGiftCompsShopPageGift.mItemShopDayFreeCompsDayFree;
    EXPECT_FALSE(free.mTransBuyGray->GetGameObject().ActiveSelf());
    // Gold is compared with what was held before the tap, so the record's starting amount does not
    // matter.
    const BigInteger gold = Held(Cfg::PropsType::Gold);
    Tap(free.mBtnBuy->GetGameObject());
    Frames(3);
    EXPECT_EQ(Delivered(2001), 1);
    EXPECT_EQ(Held(Cfg::PropsType::Gold), gold + BigInteger(10000));
    EXPECT_TRUE(free.mTransBuyGray->GetGameObject().ActiveSelf());
    // The window showing what was received is closed first, so that the second tap can land on the
    // shop's button.
    Stack().CloseWindow("Ostrand.UI.UICommGet");
    Frames(2);
    m_Tips.clear();
    // The greyed button still answers a tap: it shows the limit text, the same 700003 as in the
    // purchase cases, exactly once, and delivers nothing more.
    Tap(free.mBtnBuy->GetGameObject());
    Frames(3);
    EXPECT_EQ(Delivered(2001), 1);
    EXPECT_EQ(m_Tips, std::vector<std::string>{Game::L10nHelper::GetLanguage(700003)});
}

TEST_F(ShopWindowTest, TheSpecialPageBuildsItsCellsOnce)
{
    UIShop* shop = Open<UIShop>(Platform::UserData{13, std::any()});
    ASSERT_NE(shop, nullptr);
    Tap(shop->Comps.mBtntab3->GetGameObject());  // a second press while building
    // The cells are built over several frames and state 100 marks the end. One press falls into
    // the build and another comes after it; neither may add cells to the two expected.
    ASSERT_TRUE(FramesUntil([&] { return shop->StarAshBuildState() == 100; }));
    Tap(shop->Comps.mBtntab3->GetGameObject());
    Frames(2);
    EXPECT_EQ(shop->StarAshCells().size(), 2u);
    // The grid's children are counted besides the list, which would reveal cell objects created
    // twice even if the list held two.
    EXPECT_EQ(shop->Comps.mUISubShopSpecialCompsShopPageSpecial.mTransGrid->ChildCount(), 2u);
    EXPECT_EQ(shop->StarAshCells()[0].mTmpBuyTxt->GetText(), "20");
}

TEST_F(ShopWindowTest, TheRulePagesFromTheFirstToTheLastLevel)
{
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    // The bounds come from the table, so the test follows its length. The loop below taps last
    // minus first times, which relies on levels rising by one: levels 1 to 10 would take 9 taps.
    const int first = levels->DataList().front()->Level;
    const int last = levels->DataList().back()->Level;
    UIShopRule* rule = Open<UIShopRule>(Platform::UserData{first});
    ASSERT_NE(rule, nullptr);
    Frames(20);
    EXPECT_FALSE(rule->Comps.mBtnLeft->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rule->Comps.mBtnRight->GetGameObject().ActiveSelf());
    // Possibilities are parts per million, so dividing by 10000 gives a percentage: 750000 is
    // shown as 75.0000%.
    const auto& entry = levels->DataList().front()->SummonPossibilities[0];
    EXPECT_EQ(rule->Comps.mShopProbabilityRuleCompsItemList[0].mTmprand->GetText(),
              Platform::Format::Composite("{0:#0.0000}%", float(entry.Possibility) / 10000.0f));
    for (int lv = first; lv < last; ++lv)
    {
        Tap(rule->Comps.mBtnRight->GetGameObject());
        // A frame after each tap lets the page change before the next tap.
        Frame();
    }
    EXPECT_EQ(rule->Level(), last);
    EXPECT_FALSE(rule->Comps.mBtnRight->GetGameObject().ActiveSelf());
    EXPECT_EQ(rule->Comps.mBtnLeft->GetGameObject().ActiveSelf(), last != first);
}

TEST_F(ShopWindowTest, EachMachineCardShowsTheLevelOfItsOwnExp)
{
    const auto& rows = Cfg::Output::TbShopSummon::Instance()->DataList();
    // The cases read the first two rows; a third keeps the second level from also being the last.
    ASSERT_GE(rows.size(), 3u);
    const int first = rows[0]->Exp;
    const int second = rows[1]->Exp;
    int total = 0;  // the exp that reaches the last level
    for (const auto* row : rows)
    {
        // A row's Exp is the amount needed within that level, so the stored exp that fills all
        // levels is the sum of the rows.
        total += row->Exp;
    }
    const std::string max = Game::L10nHelper::GetLanguage(ShopGetCompsExt::MaxTextId);
    struct Case
    {
        int machine;  // 0 skills, 1 pets, 2 gear
        int exp;
        int lv;
        std::string progress;
        float bar;  // share of the full bar
    };
    // The cases walk the boundaries of a level. One exp below the first row's amount still shows
    // the first level, and exactly that amount shows the second at 0. If the rows asked for 100
    // and then 200, a stored 200 would read 100/200 with half a bar. At the full sum and beyond
    // it, the last level shows the maximum text and a full bar.
    const Case cases[] = {
        {0, 0, rows[0]->Level, "0/" + std::to_string(first), 0},
        {1, first - 1, rows[0]->Level, std::to_string(first - 1) + "/" + std::to_string(first),
         float(first - 1) / float(first)},
        {2, first, rows[1]->Level, "0/" + std::to_string(second), 0},
        {0, first + second / 2, rows[1]->Level, std::to_string(second / 2) + "/" + std::to_string(second),
         float(second / 2) / float(second)},
        {1, total, rows.back()->Level, max, 1},
        {2, total + 12345, rows.back()->Level, max, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.machine) + " at " + std::to_string(c.exp));
        // One machine gets the case's exp and the other two get 0, so a card that read another
        // machine's exp would show the wrong level.
        const int exps[3] = {c.machine == 0 ? c.exp : 0, c.machine == 1 ? c.exp : 0, c.machine == 2 ? c.exp : 0};
        Record().SkillData->ShopSkillExp = exps[0];
        Record().PetData->ShopPetExp = exps[1];
        Record().EquipData->EquipShopExp = exps[2];
        UIShop* shop = Open<UIShop>(Platform::UserData{10, std::any()});
        ASSERT_NE(shop, nullptr);
        Frames(2);
        for (int m = 0; m < 3; ++m)
        {
            SCOPED_TRACE(m);
            const ShopGetComps& card = shop->Comps.mShopGetCompsItemList[size_t(m)];
            const bool mine = m == c.machine;
            // The cards of the other machines must stay at the first level with no progress and an
            // empty bar.
            const std::string lv = Game::L10nHelper::GetLanguage(ShopGetCompsExt::LevelTextId) +
                                   std::to_string(mine ? c.lv : rows[0]->Level);
            EXPECT_EQ(card.mTmpLv->GetText(), lv);
            EXPECT_EQ(card.mTmpLvProgress->GetText(), mine ? c.progress : "0/" + std::to_string(first));
            // The bar is measured by its width in proportion to the full one; the tolerance
            // absorbs float rounding.
            EXPECT_NEAR(card.mRectlvbar->SizeDelta().x, (mine ? c.bar : 0.0f) * ShopGetComps::BarWidth, 0.01f);
        }
        Stack().CloseWindow(Platform::TypeName<UIShop>());
        Frames(2);
    }
}

TEST_F(ShopWindowTest, TheAdDrawShowsItsStateAndCountsDownToReady)
{
    const Cfg::Output::CfgAdConfig* ad = Cfg::Output::TbAdConfig::Instance()->GetByAdType(Cfg::AdType::ShopSkill);
    ASSERT_NE(ad, nullptr);
    const std::string exhausted = "次数耗尽";
    struct Case
    {
        const char* name;
        bool weekCard;
        int seen;      // ads seen today
        int cooldown;  // seconds left
        bool gray, normal, free, time, interactable;
    };
    // Without a week card the grey and normal parts show together and the button still takes
    // presses. At the day's limit the normal part stays, but the button is disabled. During a
    // cooldown the time replaces both the normal and the free part, and the button remains
    // interactable.
    const Case cases[] = {
        {"no week card", false, 0, 0, true, true, false, false, true},
        {"ready", true, 0, 0, false, true, true, false, true},
        {"second of the day", true, 1, 0, false, true, true, false, true},
        {"at the day's limit", true, ad->AdTimesLimit, 0, false, true, false, false, false},
        {"cooling down", true, 1, 90, false, false, false, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& times = Record().ShopData->ShopTimes;
        // The map is optional and is created just when absent, so other entries survive; the week
        // card's own entry is removed next, since an earlier case may have set it.
        if (!times)
        {
            times.emplace();
        }
        times->erase(Game::DataMgrShop::WeekCardId);
        if (c.weekCard)
        {
            (*times)[Game::DataMgrShop::WeekCardId] = int(Game::TimeHelper::GetTimeStamp()) + 7 * 86400;
        }
        Game::AdData& seen = *Record().AdData;
        // Both maps are replaced by empty ones, which clears the counts and any cooldown left by
        // the previous case.
        seen.SeeDays.emplace();
        seen.SeeTimes.emplace();
        (*seen.SeeDays)[ad->Id] = c.seen;
        // The stored value is the time at which the cooldown ends, in seconds, not its length.
        if (c.cooldown > 0)
        {
            (*seen.SeeTimes)[ad->Id] = int(Game::TimeHelper::GetTimeStamp()) + c.cooldown;
        }
        UIShop* shop = Open<UIShop>(Platform::UserData{10, std::any()});
        ASSERT_NE(shop, nullptr);
        Frames(2);
        const ShopGetComps& card = shop->Comps.mShopGetCompsItemList[0];
        EXPECT_EQ(card.mTransAdGray->GetGameObject().ActiveSelf(), c.gray);
        EXPECT_EQ(card.mTransAdNormal->GetGameObject().ActiveSelf(), c.normal);
        EXPECT_EQ(card.mTmpAdGetFree->GetGameObject().ActiveSelf(), c.free);
        EXPECT_EQ(card.mTmpAdTime->GetGameObject().ActiveSelf(), c.time);
        EXPECT_EQ(card.mBtnAdGet11->IsInteractable(), c.interactable);
        // The first ad of the day gives reward 0 and later ones reward 1, held to the last entry
        // when the list is shorter. With one reward configured, the second ad shows reward 0
        // again.
        const size_t reward = std::min<size_t>(c.seen == 0 ? 0 : 1, ad->AdRewards.size() - 1);
        // The exhausted text needs both the limit reached and a week card; in all other cases the
        // label gives the number of items the next ad brings.
        EXPECT_EQ(card.mTmpAdGetNum->GetText(),
                  c.seen >= ad->AdTimesLimit && c.weekCard
                      ? exhausted
                      : Platform::Format::Composite(Game::L10nHelper::GetLanguage(UIShop::CountTextId),
                                                    ad->AdRewards[reward].RewardNum));
        if (c.cooldown > 0)
        {
            const std::string start = card.mTmpAdTime->GetText();
            EXPECT_EQ(start, Game::TimeHelper::Seconds2ClockTime(c.cooldown));
            Seconds(30);
            EXPECT_NE(card.mTmpAdTime->GetText(), start);
            // 30 seconds have already run, so a cooldown of 90 needs 61 more: 91 in all, one
            // second past its end. The free label must then replace the time while the shop stays
            // open.
            Seconds(c.cooldown - 30 + 1);
            EXPECT_TRUE(card.mTmpAdGetFree->GetGameObject().ActiveSelf());
            EXPECT_FALSE(card.mTmpAdTime->GetGameObject().ActiveSelf());
        }
        Stack().CloseWindow(Platform::TypeName<UIShop>());
        Frames(2);
    }
}

}  // namespace
}  // namespace Ostrand::UI
