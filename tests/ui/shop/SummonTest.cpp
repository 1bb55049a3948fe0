// The summon result window over a fixture record: draws scripted through the game's random source,
// the price buttons and the auto draw tapped through the raycaster.
#include "ShopTestSupport.h"

#include <algorithm>

#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgShopSummon.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/tween/TweenEngine.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopGet.h"
#include "ui/shop/UIShopGetAd.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;
using Cfg::RarityType;

class SummonTest : public ShopDrawTest
{
protected:
    void SetUp() override
    {
        ShopDrawTest::SetUp();
        ItemShopGreenBtn::IsLastUseTicket = false;
        m_Listeners.Add<Game::UIShopGetCloseEvent>([this](Game::UIShopGetCloseEvent& m) { m_Closed.push_back(m.Type()); });
    }

    static const Cfg::Global::CfgCommon& Common() { return Cfg::Global::TbCommon::Instance()->Data(); }
    int Exp(int machine) const
    {
        const Game::AccountData& r = *m_Data->Data();
        return machine == 0 ? r.SkillData->ShopSkillExp : machine == 1 ? r.PetData->ShopPetExp : r.EquipData->EquipShopExp;
    }

    // Opens the window for a draw and lets its reveal run out.
    UIShopGet& Draw(int machine, int count)
    {
        UIShopGet* window = Open<UIShopGet>({machine, count});
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // The draw window once its open is done.
    UIShopGet* Opened()
    {
        UIShopGet* window = Stack().GetWindow<UIShopGet>();
        return window != nullptr && window->Opens() > m_OpensSeen ? window : nullptr;
    }
    bool RevealEnds(UIShopGet& window) { return FramesUntil([&] { return window.IsComplete(); }, 60 * 60); }
    void Press(UIButtonSuper* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }

    // The valid, unlocked gear of a rarity in props order: weapons, then armors.
    static std::vector<int> Gear(RarityType rarity)
    {
        std::vector<int> weapons, armors;
        for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
        {
            if (row->Type == PropsType::Weapon)
                if (const auto* w = Cfg::Gear::TbWeapon::Instance()->GetOrDefault(row->Index); w && w->Valid && w->Rarity == rarity)
                    weapons.push_back(w->Id);
            if (row->Type == PropsType::Armor)
                if (const auto* a = Cfg::Gear::TbArmor::Instance()->GetOrDefault(row->Index); a && a->Valid && a->Rarity == rarity)
                    armors.push_back(a->Id);
        }
        weapons.insert(weapons.end(), armors.begin(), armors.end());
        return weapons;
    }

    std::vector<int> m_Closed;
    int m_OpensSeen = 0;
};

TEST_F(SummonTest, RandomByWeightPicksTheFirstRunningSumThatReachesTheDraw)
{
    std::vector<Cfg::SummonPossibility> weights(3);
    const std::pair<RarityType, int> entries[] = {{RarityType::Common, 60}, {RarityType::Rare, 30}, {RarityType::Epic, 10}};
    for (size_t i = 0; i < 3; ++i)
    {
        weights[i].Rarity = entries[i].first;
        weights[i].Possibility = entries[i].second;
    }
    struct Case
    {
        int r;
        int index;
    } cases[] = {{1, 0}, {60, 0}, {61, 1}, {90, 1}, {91, 2}, {100, 2}};
    for (const Case& c : cases)
    {
        m_Random.PushInt(c.r);
        EXPECT_EQ(UIShopGet::RandomByWeight(weights), c.index) << c.r;
    }
    weights[1].Possibility = 0;
    m_Random.PushInt(61);
    EXPECT_EQ(UIShopGet::RandomByWeight(weights), 2) << "a weight of 0 is never picked";
    EXPECT_EQ(UIShopGet::RandomByWeight({}), -1);
    for (auto& w : weights)
        w.Possibility = 0;
    EXPECT_EQ(UIShopGet::RandomByWeight(weights), -1);
}

// The level (weights) is read before the draw's exp is added, the exact rarity is drawn, gear lists
// weapons before armors, everything is granted and booked before the reveal, exp = items.
TEST_F(SummonTest, DrawGrantsAndBooksBeforeTheRevealFromTheLevelItStartedAt)
{
    const auto& levels = *Cfg::Output::TbShopSummon::Instance();
    const int levelOneExp = const_cast<Cfg::Output::TbShopSummon&>(levels).DataList().front()->Exp;
    m_Data->Data()->EquipData->EquipShopExp = levelOneExp - 1;
    const std::vector<int> common = Gear(RarityType::Common);
    ASSERT_GE(common.size(), 3u);
    const int firstArmor = common[common.size() / 2];
    // 750000 is Common on level 1 and Uncommon on level 2; then the first armor of the list.
    m_Random.PushInt(750000);
    m_Random.PushInt(static_cast<int>(common.size() / 2));
    m_Random.PushInt(1);
    m_Random.PushInt(0);
    const Platform::BigInteger before = m_Data->GetPropsNum(PropsType::Armor, firstArmor);

    UIShopGet& window = Draw(2, 2);
    ASSERT_EQ(window.LastDraw().size(), 2u);
    EXPECT_EQ(window.LastDraw()[0].Kind, PropsType::Armor);
    EXPECT_EQ(window.LastDraw()[0].Id, firstArmor);
    EXPECT_EQ(window.LastDraw()[1].Id, common[0]);
    EXPECT_EQ(window.LastDraw()[1].Kind, PropsType::Weapon);
    EXPECT_FALSE(window.IsComplete());
    EXPECT_EQ(m_Data->GetPropsNum(PropsType::Armor, firstArmor), before + Platform::BigInteger(1));
    EXPECT_EQ(Exp(2), levelOneExp + 1);

    // The reveal fills the first two cells in grid order; the badge named after the kind shows.
    ASSERT_TRUE(RevealEnds(window));
    const auto& cells = window.Comps.mPropShopGetCompsItemList;
    EXPECT_TRUE(Shown(cells[0].mTransRNode));
    EXPECT_TRUE(Shown(cells[1].mTransRNode));
    EXPECT_FALSE(Shown(cells[2].mTransRNode));
    Platform::Transform& badges = cells[0].mTranssmallEquipIcon->GetTransform();
    for (size_t i = 0; i < badges.ChildCount(); ++i)
    {
        const bool armor = badges.GetChild(i).GetGameObject().Name() == "Armor";
        EXPECT_FLOAT_EQ(badges.GetChild(i).LocalScale().x, armor ? 0.3f : 0) << badges.GetChild(i).GetGameObject().Name();
    }
    Press(window.Comps.mBtnClose);
    EXPECT_EQ(m_Closed, std::vector<int>{2});
}

// A new high item gets the special reveal and holds the routine 1 s; its second copy in the same draw
// is not new and gets the normal reveal with the glow.
TEST_F(SummonTest, OnlyTheFirstCopyOfANewHighItemGetsTheSpecialReveal)
{
    const auto& weights = Cfg::Output::TbShopSummon::Instance()->DataList().front()->SummonPossibilities;
    int epicStart = 1;
    for (const auto& w : weights)
    {
        if (w.Rarity == RarityType::Epic)
            break;
        epicStart += w.Possibility;
    }
    m_Data->Data()->SkillData->SkillsLevel.clear();
    for (int i = 0; i < 2; ++i)
    {
        m_Random.PushInt(epicStart);
        m_Random.PushInt(0);
    }
    UIShopGet& window = Draw(0, 2);
    ASSERT_EQ(window.LastDraw().size(), 2u);
    EXPECT_EQ(window.LastDraw()[0].Rarity, RarityType::Epic);
    EXPECT_EQ(window.ShowRarityType(), RarityType::Epic);
    const auto& cells = window.Comps.mPropShopGetCompsItemList;
    Seconds(0.5);
    EXPECT_FALSE(Shown(cells[1].mTransRNode)) << "the new high result holds the reveal";
    EXPECT_FLOAT_EQ(cells[0].mImgFront->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(cells[0].mTmpNum->GetTransform().LocalScale().x, 0) << "the special reveal shows no amount";
    ASSERT_TRUE(RevealEnds(window));
    EXPECT_FLOAT_EQ(cells[1].mTmpNum->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(cells[1].mImgHigh->GetTransform().LocalScale().x, 1) << "a high result glows";
    EXPECT_EQ(std::count(m_Sounds.begin(), m_Sounds.end(), Cfg::SoundType::StoreRareItemAppear), 1);
}

// Tickets first (at most those held), the gem tip only after a ticket summon and only on the again
// buttons, a refused payment draws nothing.
TEST_F(SummonTest, AgainButtonsPayTicketsThenGemsAfterTheTip)
{
    const Cfg::ConsumeValue large = Common().ShopGetGemBtn2;
    Hold(PropsType::SkillTicket, 1);
    Hold(PropsType::Gem, large.Consume);
    UIShopGet& window = Draw(0, 1);
    ASSERT_TRUE(RevealEnds(window));
    EXPECT_EQ(window.Comps.mItemShopGreenBtnGet35.SummCnt(), 1) << "the plan covers the one ticket held";

    Press(window.Comps.mItemShopGreenBtnGet35.mGameObject);
    EXPECT_EQ(Held(PropsType::SkillTicket), Platform::BigInteger(0));
    EXPECT_EQ(window.Count(), 1);
    EXPECT_TRUE(ItemShopGreenBtn::IsLastUseTicket);
    ASSERT_TRUE(RevealEnds(window));

    const int exp = Exp(0);
    Press(window.Comps.mItemShopGreenBtnGet35.mGameObject);
    EXPECT_TRUE(Shown(window.Comps.mTransConfirmTips));
    EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(large.Consume)) << "nothing is spent before the confirm";
    Press(window.Comps.mBtnConfirmTipsClose);
    EXPECT_FALSE(Shown(window.Comps.mTransConfirmTips));
    EXPECT_EQ(Exp(0), exp);

    Press(window.Comps.mItemShopGreenBtnGet35.mGameObject);
    Press(window.Comps.mBtnConfirmTipsConfirm);
    EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(0));
    EXPECT_EQ(Exp(0), exp + large.Count);
    EXPECT_FALSE(ItemShopGreenBtn::IsLastUseTicket);
    ASSERT_TRUE(RevealEnds(window));

    // A bar count ahead of the gems held: the plan says gems, the record refuses, nothing is drawn.
    m_Data->UIGemNum = large.Consume;
    Press(window.Comps.mItemShopGreenBtnGet35.mGameObject);
    EXPECT_TRUE(window.IsComplete());
    EXPECT_EQ(Exp(0), exp + large.Count);

    // A ticket plan never asks for more tickets than are held, on the smaller size too.
    Hold(PropsType::SkillTicket, 2);
    Cfg::ConsumeValue five;
    five.Count = 5;
    five.Consume = 100;
    window.Comps.mItemShopGreenBtnGet11.PlanB(0, five);
    EXPECT_EQ(window.Comps.mItemShopGreenBtnGet11.SummCnt(), 2);
    EXPECT_EQ(window.Comps.mItemShopGreenBtnGet11.ConsumeTicket, Platform::BigInteger(2));
}

// The first cycle pays at the press (tickets when held, capped), every later one the larger gem
// price checked against the held gems; no tip on the auto button.
TEST_F(SummonTest, AutoDrawRunsWhileGemsLastThenStops)
{
    const Cfg::ConsumeValue large = Common().ShopGetGemBtn2;
    UIShopGet& window = Draw(1, 1);
    ASSERT_TRUE(RevealEnds(window));
    ItemShopGreenBtn::IsLastUseTicket = true;
    Hold(PropsType::PetTicket, 3);
    Hold(PropsType::Gem, large.Consume * 2);
    const int exp = Exp(1);
    Press(window.Comps.mBtnGet35Auto);
    EXPECT_FALSE(Shown(window.Comps.mTransConfirmTips));
    EXPECT_TRUE(window.IsLoop());
    EXPECT_EQ(window.Count(), 3);
    EXPECT_TRUE(Shown(window.Comps.mTransAutoBtn));
    EXPECT_FALSE(Shown(window.Comps.mTransBtns));
    ASSERT_TRUE(FramesUntil([&] { return !window.IsLoop(); }, 60 * 60));
    EXPECT_EQ(Exp(1), exp + 3 + 2 * large.Count);
    EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(0));
    EXPECT_EQ(Held(PropsType::PetTicket), Platform::BigInteger(0));
    EXPECT_TRUE(Shown(window.Comps.mTransBtns));
    EXPECT_FALSE(Shown(window.Comps.mTransAutoBtn));
}

// Stop lets the running reveal finish and starts no cycle; closing in the pause between cycles ends
// the loop, so no gems go while no window shows the draw.
TEST_F(SummonTest, StopAndCloseEndTheAutoDraw)
{
    const Cfg::ConsumeValue large = Common().ShopGetGemBtn2;
    for (bool close : {false, true})
    {
        UIShopGet& window = Draw(2, 1);
        ASSERT_TRUE(RevealEnds(window));
        Hold(PropsType::MagicGearTicket, 0);
        Hold(PropsType::Gem, large.Consume * 5);
        Press(window.Comps.mBtnGet35Auto);
        ASSERT_TRUE(window.IsLoop());
        const int exp = Exp(2);
        if (close)
        {
            ASSERT_TRUE(RevealEnds(window));
            Press(window.Comps.mBtnClose);
            EXPECT_FALSE(Stack().GetWindow<UIShopGet>() != nullptr && Shown(window.Comps.mTransPanel));
        }
        else
        {
            Press(window.Comps.mBtnStop);
            EXPECT_FALSE(window.IsComplete()) << "the running reveal goes on";
        }
        Seconds(10);
        EXPECT_FALSE(window.IsLoop());
        EXPECT_EQ(Exp(2), exp) << (close ? "close" : "stop");
        EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(large.Consume * 4)) << close;
    }
}

TEST_F(SummonTest, CloseIsRefusedWhileTheRevealRuns)
{
    UIShopGet& window = Draw(0, 10);
    Press(window.Comps.mBtnClose);
    EXPECT_NE(Stack().GetWindow<UIShopGet>(), nullptr);
    EXPECT_TRUE(m_Closed.empty());
    ASSERT_TRUE(RevealEnds(window));
    Press(window.Comps.mBtnClose);
    EXPECT_EQ(m_Closed, std::vector<int>{0});
}

// The shop's paid draw spends, then opens this window with [machine, count]; closing the result
// prices the shop's buttons again for what is held now.
TEST_F(SummonTest, TheShopOpensTheDrawAndTheCloseRepricesTheShopsButtons)
{
    const Cfg::ConsumeValue small = Common().ShopGetGemBtn1;
    Hold(PropsType::PetTicket, 0);
    Hold(PropsType::Gem, small.Consume);
    UIShop* shop = Open<UIShop>();
    ASSERT_NE(shop, nullptr);
    ItemShopGreenBtn& card = shop->Comps.mShopGetCompsItemList[1].mItemShopGreenBtnGet11;
    ASSERT_TRUE(card.IsAllowConsume());
    card.mGameObject->OnClick().Invoke();
    FramesUntil([&] { return Opened() != nullptr; });
    UIShopGet* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Type(), 1);
    EXPECT_EQ(window->Count(), small.Count);
    EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(0));
    EXPECT_FALSE(card.IsAllowConsume());
    ASSERT_TRUE(RevealEnds(*window));

    Hold(PropsType::Gem, small.Consume);
    EXPECT_FALSE(card.IsAllowConsume()) << "priced before the gems came";
    Press(window->Comps.mBtnClose);
    EXPECT_TRUE(card.IsAllowConsume());
    EXPECT_EQ(m_Closed, std::vector<int>{1});
}

// The closed draw starts its card's exp animation in the shop: the bar, then on a new level the
// banner. The shop closed and dropped from the cache while either still plays ends it, so neither
// writes into the freed card.
TEST_F(SummonTest, AnExpAnimationPlayingWhenTheShopIsDroppedEndsWithIt)
{
    const int levelOneExp = Cfg::Output::TbShopSummon::Instance()->DataList().front()->Exp;
    const Cfg::ConsumeValue small = Common().ShopGetGemBtn1;
    ASSERT_GE(small.Count, 1);
    struct Case
    {
        const char* name;
        int exp;        // the pets' exp before the draw
        double played;  // seconds the animation plays before the shop closes
        bool banner;    // the level-up banner plays by then, else the bar
    };
    const Case cases[] = {
        {"the bar", 0, 0, false},
        {"the level-up banner", levelOneExp - 1, 0.5, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Data->Data()->PetData->ShopPetExp = c.exp;
        m_OpensSeen = 0;
        Hold(PropsType::PetTicket, 0);
        Hold(PropsType::Gem, small.Consume);
        UIShop* shop = Open<UIShop>();
        ASSERT_NE(shop, nullptr);
        Frames(2);
        const ShopGetComps& card = shop->Comps.mShopGetCompsItemList[1];
        ASSERT_NE(Tap(card.mItemShopGreenBtnGet11.mGameObject->GetGameObject()), nullptr);
        FramesUntil([&] { return Opened() != nullptr; });
        UIShopGet* window = Opened();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RevealEnds(*window));
        Press(window->Comps.mBtnClose);
        Seconds(c.played);
        const void* playing = c.banner ? static_cast<const void*>(card.mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip.mGameObject)
                                       : static_cast<const void*>(card.mRectlvbar);
        ASSERT_TRUE(Platform::TweenEngine::Current().IsTweening(playing));
        Press(shop->Comps.mBtnClose);
        ASSERT_EQ(Stack().GetWindow<UIShop>(), nullptr);
        Stack().DiscardCachedWindows();
        Seconds(4);
    }
    EXPECT_NE(Open<UIShop>(), nullptr);
}

// A watched video books the machine's ad, refreshes that card of the shop it came from and opens
// the draw with the ad level's count; without a shop it still draws.
TEST_F(SummonTest, TheAdSummonRefreshesItsShopCardAndOpensTheDraw)
{
    UIShop* shop = Open<UIShop>();
    ASSERT_NE(shop, nullptr);
    Platform::Text& label = *shop->Comps.mShopGetCompsItemList[1].mTmpAdGetNum;
    const auto countText = [](int n) { return Platform::Format::Composite(Game::L10nHelper::GetLanguage(512001), n); };
    EXPECT_EQ(label.GetText(), countText(5));
    for (bool withShop : {true, false})
    {
        SCOPED_TRACE(withShop);
        Platform::UserData data = withShop ? Platform::UserData{1, static_cast<Platform::UIWindow*>(shop)} : Platform::UserData{1};
        UIShopGetAd* ad = Open<UIShopGetAd>(std::move(data));
        ASSERT_NE(ad, nullptr);
        const int count = ad->RewardCount();
        ad->OnAdSimulateComplete();
        FramesUntil([&] { return Opened() != nullptr; });
        EXPECT_EQ(Stack().GetWindow<UIShopGetAd>(), nullptr);
        UIShopGet* window = Opened();
        ASSERT_NE(window, nullptr);
        m_OpensSeen = window->Opens();
        EXPECT_EQ(window->Type(), 1);
        EXPECT_EQ(window->Count(), count);
        ASSERT_TRUE(RevealEnds(*window));
        Press(window->Comps.mBtnClose);
    }
    EXPECT_EQ(label.GetText(), countText(10)) << "the second ad of the day gives the second reward";
}

// Data a draw cannot work with ends the draw after a bounded number of tries: no weight at all, or a
// weighted rarity without a candidate. What was found is granted, the rest is logged.
TEST_F(SummonTest, ADrawThatFindsNothingEndsAndGrantsWhatItFound)
{
    auto& level = const_cast<Cfg::Output::CfgShopSummon&>(*Cfg::Output::TbShopSummon::Instance()->DataList().front());
    for (auto& w : level.SummonPossibilities)
        w.Possibility = w.Rarity == RarityType::Mythic ? 1 : 0;
    UIShopGet& window = Draw(0, 3);
    EXPECT_TRUE(window.LastDraw().empty());
    EXPECT_EQ(Exp(0), 0);
    EXPECT_EQ(Logged("UIShopGet: 0 of 3 items found a candidate"), 1);
    ASSERT_TRUE(RevealEnds(window));
    Press(window.Comps.mBtnClose);

    for (auto& w : level.SummonPossibilities)
        w.Possibility = 0;
    UIShopGet& again = Draw(1, 2);
    EXPECT_TRUE(again.LastDraw().empty());
    EXPECT_EQ(Logged("UIShopGet: 0 of 2 items found a candidate"), 1);
}

// Every level of the default data weighs seven rarities in parts per million, and the level-up
// banner has a rarity to name: the one before the first unweighted entry.
TEST_F(SummonTest, DefaultLevelsNameABannerRarity)
{
    for (const Cfg::Output::CfgShopSummon* row : Cfg::Output::TbShopSummon::Instance()->DataList())
    {
        const auto& w = row->SummonPossibilities;
        ASSERT_EQ(w.size(), 7u) << row->Level;
        const auto zero = std::find_if(w.begin(), w.end(), [](const auto& s) { return s.Possibility == 0; });
        EXPECT_NE(zero, w.begin()) << row->Level;
        EXPECT_TRUE(std::all_of(zero, w.end(), [](const auto& s) { return s.Possibility == 0; })) << row->Level;
    }
}

}  // namespace
}  // namespace Ostrand::UI::Testing
