// The purchase entry and the shop window over a fixture record: what each kind of offer costs and
// where it goes, the tab codes, the gem page's first-purchase bonus and the rule's pages.
#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgShopSummon.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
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

class ShopWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Net->SetToken("tok");
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }
    BigInteger Held(Cfg::PropsType type) { return m_Data->GetPropsNum(type, 0); }
    void Give(Cfg::PropsType type, int amount)
    {
        m_Data->HandlePropsDelta(type, BigInteger(amount), 0, false, Game::PropsDeltaType::None);
    }
    int Delivered(int id) const
    {
        const auto& map = m_Goods->DeliveredThisRun();
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }
    static const CfgShopItem& Offer(int id) { return Cfg::Purchase::TbShopItem::Instance()->Get(id); }

    Game::GoodsMgr* m_Goods = nullptr;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
};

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
    int id = 880000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Tips.clear();
        CfgShopItem offer = Offer(2002);
        offer.Id = ++id;
        offer.BuyType = c.buyType;
        offer.Sku = c.sku ? "test.offer." + std::to_string(id) : "";
        offer.Price = c.sku ? 6.0f : 0.0f;
        offer.PropPrice.clear();
        if (c.propPrice > 0)
        {
            offer.PropPrice.push_back(Cfg::Item{});
            offer.PropPrice[0].Id = GemId;
            offer.PropPrice[0].Num = BigInteger(c.propPrice);
        }
        m_Data->HandlePropsDelta(Cfg::PropsType::Gem, -Held(Cfg::PropsType::Gem), 0, false, Game::PropsDeltaType::None);
        m_Data->HandlePropsDelta(Cfg::PropsType::Cash, -Held(Cfg::PropsType::Cash), 0, false, Game::PropsDeltaType::None);
        Give(Cfg::PropsType::Gem, c.gems);
        Give(Cfg::PropsType::Cash, c.vouchers);
        if (c.atLimit)
        {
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
        EXPECT_EQ(popup != nullptr && popup->Visible() && popup->Offer() != nullptr && popup->Offer()->Id == offer.Id,
                  c.voucherPopup);
        // A store order starts with a request to the server; nothing else here asks it anything.
        EXPECT_EQ(m_Transport.Posts.size() > ordersBefore, c.orders > 0);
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
    ASSERT_GT(posts, 0u);
    Give(Cfg::PropsType::Gem, 500);
    const BigInteger gems = Held(Cfg::PropsType::Gem);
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
    const Case cases[] = {{-1, 2, 0}, {0, 1, 0}, {9, 3, 0}, {10, 2, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}, {14, 2, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        UIShop* shop = Open<UIShop>(Platform::UserData{c.before + 10, std::any()});
        ASSERT_NE(shop, nullptr);
        Frames(2);
        ASSERT_EQ(shop->SelectIndex(), c.before);
        Stack().CloseWindow(Platform::TypeName<UIShop>());
        Frames(2);
        Open<UIShop>(Platform::UserData{c.code, std::any()});
        Frames(2);
        EXPECT_EQ(shop->SelectIndex(), c.tab);
        const UIShopComps& comps = shop->Comps;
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
    const BigInteger gems = Held(Cfg::PropsType::Gem);
    m_Goods->RecordItem(Offer(1001), false);  // as a paid order ends
    Frames(2);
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
    const BigInteger gold = Held(Cfg::PropsType::Gold);
    Tap(free.mBtnBuy->GetGameObject());
    Frames(3);
    EXPECT_EQ(Delivered(2001), 1);
    EXPECT_EQ(Held(Cfg::PropsType::Gold), gold + BigInteger(10000));
    EXPECT_TRUE(free.mTransBuyGray->GetGameObject().ActiveSelf());
    Stack().CloseWindow("Ostrand.UI.UICommGet");
    Frames(2);
    m_Tips.clear();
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
    ASSERT_TRUE(FramesUntil([&] { return shop->StarAshBuildState() == 100; }));
    Tap(shop->Comps.mBtntab3->GetGameObject());
    Frames(2);
    EXPECT_EQ(shop->StarAshCells().size(), 2u);
    EXPECT_EQ(shop->Comps.mUISubShopSpecialCompsShopPageSpecial.mTransGrid->ChildCount(), 2u);
    EXPECT_EQ(shop->StarAshCells()[0].mTmpBuyTxt->GetText(), "20");
}

TEST_F(ShopWindowTest, TheRulePagesFromTheFirstToTheLastLevel)
{
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    const int first = levels->DataList().front()->Level;
    const int last = levels->DataList().back()->Level;
    UIShopRule* rule = Open<UIShopRule>(Platform::UserData{first});
    ASSERT_NE(rule, nullptr);
    Frames(20);
    EXPECT_FALSE(rule->Comps.mBtnLeft->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rule->Comps.mBtnRight->GetGameObject().ActiveSelf());
    const auto& entry = levels->DataList().front()->SummonPossibilities[0];
    EXPECT_EQ(rule->Comps.mShopProbabilityRuleCompsItemList[0].mTmprand->GetText(),
              Platform::Format::Composite("{0:#0.0000}%", float(entry.Possibility) / 10000.0f));
    for (int lv = first; lv < last; ++lv)
    {
        Tap(rule->Comps.mBtnRight->GetGameObject());
        Frame();
    }
    EXPECT_EQ(rule->Level(), last);
    EXPECT_FALSE(rule->Comps.mBtnRight->GetGameObject().ActiveSelf());
    EXPECT_EQ(rule->Comps.mBtnLeft->GetGameObject().ActiveSelf(), last != first);
}

}  // namespace
}  // namespace Ostrand::UI
