// The blessing window and the ad VIP popup over a fixture record: free and gem blessings by
// packs bought, costs and their colours, value and duration texts, the level-up animation, the
// running countdown's battle events (also while closed), the pack offer, and the VIP texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgAdVip.h"
#include "core/l10n/L10nHelper.h"
#include <algorithm>
#include <cmath>
#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/ShopEvents.h"
#include "core/util/TimeHelper.h"
#include "liveops/GoodsMgr.h"
#include "ui/shop/UIAdBuffer.h"
#include "ui/shop/UIAdVip.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::AdType;
using Platform::Color;

// Taps through the blessing window and the VIP popup and compares texts, visibility, held gems and
// raised events with figures worked out from the config tables. Tests edit the record directly,
// open a window and act through the helpers, which run a few frames after each action. The
// listeners set up here append events to m_Tips, m_AdRewards and m_Buffs, so a test clears the
// list or notes its size before the step it checks. A blessing in progress hides its cell's
// button; clearing SeeTimes and calling RefLvAndExp stands in for the wait before the same cell is
// tapped again.
class AdBufferWindowsTest : public ShopDrawTest
{
protected:
    void SetUp() override
    {
        ShopDrawTest::SetUp();
        m_Net->SetToken("tok");
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { m_Tips.push_back(e.Tips); });
        m_Listeners.Add<Game::AdRewardEvent>([this](Game::AdRewardEvent& e) { m_AdRewards.push_back(e.AdType); });
        m_Listeners.Add<Game::BattleBufferEvent>([this](Game::BattleBufferEvent& e)
                                                 { m_Buffs.emplace_back(e.AdType, e.Addition); });
    }
    static const Cfg::Global::CfgCommon& Common() { return Cfg::Global::TbCommon::Instance()->Data(); }
    // Dereferences the lookup without a check, so the type must have a row in the ad table.
    static const Cfg::Output::CfgAdConfig& Ad(AdType type)
    {
        return *Cfg::Output::TbAdConfig::Instance()->GetByAdType(type);
    }
    // Books the pack's shop item straight through GoodsMgr instead of tapping through a purchase,
    // then runs three frames so that an open window can follow. The index into AdBuffShopIds is
    // unchecked; the tests pass 0 to 2.
    void BuyPack(int pack)
    {
        m_Goods->RecordItem(Cfg::Purchase::TbShopItem::Instance()->Get(Common().AdBuffShopIds[size_t(pack)]), false);
        Frames(3);
    }
    // Cell 0 is the gold blessing and cell 1 the attack one, as the tests below rely on.
    AdBufferCellComps& Cell(UIAdBuffer* w, int i) { return w->Comps.mAdBufferCellCompsItemList[size_t(i)]; }
    void Take(UIAdBuffer* w, int i)
    {
        Tap(Cell(w, i).mBtnSeeAd->GetGameObject());
        Frames(3);
    }
    // The counts are keyed by the ad row's Id, not by the AdType, and a type without an entry
    // counts as 0.
    int DayCount(AdType type) { return Record().AdData->SeeDays->contains(Ad(type).Id) ? Record().AdData->SeeDays->at(Ad(type).Id) : 0; }

    Game::GoodsMgr* m_Goods = nullptr;
    std::vector<std::string> m_Tips;
    std::vector<AdType> m_AdRewards;
    std::vector<std::pair<AdType, int>> m_Buffs;
};

// Each case starts from cleared counts and packs and a set number of gems, then makes one take on
// cell 0 per entry of freeBeforeEachTake, so the length of that list is also the number of takes.
TEST_F(AdBufferWindowsTest, BlessingsAreFreeByTheDaysCountAndPacksThenCostGems)
{
    const int price = Common().AdBuffProp.Num.ToInt32();
    struct Case
    {
        const char* name;
        std::vector<int> packs;
        int gems;
        std::vector<bool> freeBeforeEachTake;  // one take per entry, on cell 0
        int cost;
        bool afterEnough;
    };
    // The discount is a percentage of the full price, and nearbyint rounds halves to the even
    // number by default. With 25 percent of a price of 10, 0.25 * 10 = 2.5 gives 2, so the cost is
    // 8.
    const int off0 = int(std::nearbyint(float(Common().AdBuffCostGemSub[0]) / 100.0f * float(price)));
    const int off1 = int(std::nearbyint(float(Common().AdBuffCostGemSub[1]) / 100.0f * float(price)));
    // With packs 0 and 1 the cost drops by off1 alone; the discounts do not add up. Where
    // afterEnough is true, the 300 gems have to cover two payments, the one made in the loop and
    // the one checked after it.
    const Case cases[] = {
        {"no pack: the first is free, the second costs the full price", {}, 300, {true, false}, price, true},
        {"the first pack: two free a day", {0}, 300, {true, true, false}, price - off0, true},
        {"packs 0 and 1: one take counts twice", {0, 1}, 300, {true, false}, price - off1, true},
        {"exactly the cost held: white and payable", {}, price, {true, false}, price, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record().AdData->SeeDays->clear();
        Record().AdData->SeeTimes->clear();
        Record().AdData->SeeTotals->clear();
        // Packs booked by the case before would otherwise still lower the cost and add free takes.
        Record().ShopData->Shops->clear();
        for (int pack : c.packs)
            BuyPack(pack);
        Hold(Cfg::PropsType::Gem, c.gems);
        UIAdBuffer* w = Open<UIAdBuffer>();
        ASSERT_NE(w, nullptr);
        for (size_t n = 0; n < c.freeBeforeEachTake.size(); ++n)
        {
            SCOPED_TRACE(n);
            const bool free = c.freeBeforeEachTake[n];
            EXPECT_EQ(w->IsFree(0), free);
            EXPECT_EQ(Shown(Cell(w, 0).mTransFree), free);
            EXPECT_EQ(Shown(Cell(w, 0).mTransProp), !free);
            // The cost is compared in the free state too, so the window has to fill in the text
            // while that part of the cell is hidden. The second price text shows just when a pack
            // has lowered the cost.
            EXPECT_EQ(Cell(w, 0).mTmpPropNum->GetText(), std::to_string(c.cost));
            EXPECT_EQ(Shown(Cell(w, 0).mTmpPropNumOrg), c.cost != price);
            const int gems = Held(Cfg::PropsType::Gem).ToInt32();
            // Shortage is tested first, so red wins over the discount colour. The comparison is
            // strict: with exactly the cost held, the last case stays white.
            const Color colour = gems < c.cost ? Color{1, 0, 0, 1}
                                 : c.cost != price ? Color::FromBytes(0xFF, 0xF2, 0x13)
                                                   : Color::White();
            EXPECT_EQ(Cell(w, 0).mTmpPropNum->GetColor(), colour);
            // Earlier takes stay in the list, so the check compares with this size instead of
            // expecting one event.
            const size_t events = m_AdRewards.size();
            Take(w, 0);
            EXPECT_EQ(Held(Cfg::PropsType::Gem).ToInt32(), free ? gems : gems - c.cost);
            EXPECT_EQ(m_AdRewards.size(), events + 1) << "free or for gems, the blessing counts as an ad seen";
            EXPECT_FALSE(Shown(Cell(w, 0).mBtnSeeAd)) << "running";
            // Let it run out so the next take is possible.
            Record().AdData->SeeTimes->clear();
            // The record was changed without the window's knowledge, so it has to read it again to
            // bring the button back. SeeDays is left alone, which is why the free takes still run
            // out.
            w->RefLvAndExp();
            Frames(2);
        }
        // Paid takes count towards the day as well as free ones. Three takes with pack 0 give 3,
        // while two takes with packs 0 and 1 give 2 * 2 = 4.
        EXPECT_EQ(DayCount(AdType::BattleBuffGold),
                  int(c.freeBeforeEachTake.size()) * (c.packs.size() >= 2 ? 2 : 1));
        const int gems = Held(Cfg::PropsType::Gem).ToInt32();
        EXPECT_EQ(gems >= c.cost, c.afterEnough);
        if (!c.afterEnough)
        {
            // Emptied so that the count below belongs to the refused take alone.
            m_Tips.clear();
            Take(w, 0);
            EXPECT_EQ(Held(Cfg::PropsType::Gem).ToInt32(), gems);
            EXPECT_EQ(m_Tips.size(), 1u) << "the not-enough tip";
            EXPECT_TRUE(Shown(Cell(w, 0).mBtnSeeAd)) << "no blessing";
        }
        Stack().CloseWindow(w->WindowName());
        Frames(2);
    }
}

// Uses one window throughout, so the texts must follow the takes and the pack purchases without a
// new opening.
TEST_F(AdBufferWindowsTest, ValueDurationAndLevelTextsFollowTheLadder)
{
    const Cfg::Output::CfgAdConfig& gold = Ad(AdType::BattleBuffGold);
    ASSERT_GE(gold.AdRewards.size(), 2u);
    // Without a pack only the first take is free; the gems pay for the others needed to fill level
    // 1.
    Hold(Cfg::PropsType::Gem, 1000);
    UIAdBuffer* w = Open<UIAdBuffer>();
    ASSERT_NE(w, nullptr);
    AdBufferCellComps& cell = Cell(w, 0);
    EXPECT_EQ(cell.mTmplv->GetText(), "1");
    // The percentages here and after the level-up are written out, not derived, so changing the
    // first two gold rewards in the tables means changing these texts. The window's own
    // GetColorAddStr builds the coloured part, even for an empty addition.
    EXPECT_EQ(cell.mTmpbuffer->GetText(), "0.01%" + UIAdBuffer::GetColorAddStr(16, ""));
    EXPECT_EQ(cell.mTmptime->GetText(), Game::TimeHelper::Seconds2MaxUnit(gold.AdTime));
    EXPECT_EQ(cell.mTmpexpPercent->GetText(), "0/" + std::to_string(gold.AdRewards[0].Exp));
    EXPECT_FALSE(Shown(cell.mTmptitlelv10));
    // Nothing is bought yet, so pack 0 is on offer, and its line promises the one extra free
    // blessing a day.
    EXPECT_EQ(w->OfferedPack(), 0);
    EXPECT_EQ(w->Comps.mShopBuff3PackageCompsItemShopBuff3Package.mTmpt0->GetText(), "每天免费祝福次数+1");

    // Up to the next level: the animation ends on level 2, its value and the level-up tip.
    for (int n = 0; n < gold.AdRewards[0].Exp; ++n)
    {
        Take(w, 0);
        EXPECT_FALSE(Shown(cell.mBtnSeeAd));
        Record().AdData->SeeTimes->clear();
        w->RefLvAndExp();
        // Gives the level-up animation time to finish before the texts are read or the cell is
        // tapped again.
        Seconds(1);
    }
    EXPECT_EQ(cell.mTmplv->GetText(), "2");
    EXPECT_EQ(cell.mTmpbuffer->GetText(), "0.02%" + UIAdBuffer::GetColorAddStr(16, "(+0.01%)"));
    // Experience starts from 0 on the new level instead of carrying the total on.
    EXPECT_EQ(cell.mTmpexpPercent->GetText(), "0/" + std::to_string(gold.AdRewards[1].Exp));
    EXPECT_EQ(w->Comps.mTmpUpGradleTipLv->GetText(), "2");

    // A pack's longer blessings show their bonus; the third pack adds levels and its mark.
    BuyPack(0);
    BuyPack(1);
    BuyPack(2);
    // -1 means that no pack is left to offer, and the offer panel hides with it.
    EXPECT_EQ(w->OfferedPack(), -1);
    EXPECT_FALSE(Shown(w->Comps.mShopBuff3PackageCompsItemShopBuff3Package.mGameObject));
    EXPECT_TRUE(Shown(cell.mTmptitlelv10));
    std::int32_t exp = 0;
    const Cfg::GradeReward* grade = nullptr;
    // The level comes from the total of takes, which the purchases leave as it is; the third
    // pack's extra levels are added just for the text.
    gold.GetLvAndExp(Record().AdData->SeeTotals->at(gold.Id), exp, grade);
    EXPECT_EQ(cell.mTmplv->GetText(), std::to_string(grade->Level + Common().AdBuffHighAddLv));
    // Takes the third pack's percentage alone, not the sum of all three. For example, 10 percent
    // of 1800 seconds adds 180.
    const int bonus = int(std::nearbyint(float(Common().AdBuffTimeAddition[2]) / 100.0f * float(gold.AdTime)));
    EXPECT_EQ(cell.mTmptime->GetText(),
              Game::TimeHelper::Seconds2MaxUnit(gold.AdTime + bonus) +
                  UIAdBuffer::GetColorAddStr(16, "(+" + Game::TimeHelper::Seconds2MaxUnit(bonus) + ")"));
}

TEST_F(AdBufferWindowsTest, ARunningBlessingReportsItsValueAndItsEndAlsoWhileClosed)
{
    const Cfg::Output::CfgAdConfig& atk = Ad(AdType::BattleBuffAtk);
    UIAdBuffer* w = Open<UIAdBuffer>();
    ASSERT_NE(w, nullptr);
    // Drops whatever the opening reported, so the events below come from the take.
    m_Buffs.clear();
    Take(w, 1);
    ASSERT_FALSE(m_Buffs.empty());
    EXPECT_EQ(m_Buffs.back(), std::make_pair(AdType::BattleBuffAtk, atk.AdRewards[0].RewardNum));
    EXPECT_TRUE(Shown(Cell(w, 1).mTranstimebg));
    EXPECT_TRUE(Shown(Cell(w, 1).mImgFlag));
    EXPECT_TRUE(Shown(Cell(w, 0).mBtnSeeAd)) << "the other blessings are not running";
    Stack().CloseWindow(w->WindowName());
    Frames(2);
    m_Buffs.clear();
    // Runs two seconds past the duration with the window closed, so the end has to be noticed by
    // something other than the open window.
    Seconds(atk.AdTime + 2, 0.5);
    // The end is reported as an addition of 0. The list is searched, not read at its back, because
    // other events may follow.
    EXPECT_NE(std::find(m_Buffs.begin(), m_Buffs.end(), std::make_pair(AdType::BattleBuffAtk, 0)), m_Buffs.end());
}

TEST_F(AdBufferWindowsTest, TheVipTextsFollowTheAdsEverSeen)
{
    auto* table = Cfg::Global::TbAdVip::Instance();
    const auto& rows = table->DataList();
    // Adds up the experience of all levels; anything from this total on is past the last step.
    int all = 0;
    for (const auto* row : rows)
        all += row->Exp;
    const std::string atk = Game::L10nHelper::GetLanguage(Cfg::Battle::TbStats::Instance()->GetByStatsType(Cfg::StatsType::ATK)->Name);
    struct Case
    {
        const char* name;
        int seen;
        std::string level, progress;
        float bar;
        int addition;  // of the row shown
    };
    // Experience spent on a level is taken off the progress. If the first two rows asked for 5 and
    // 10, 5 ads seen would read VIP 2 and 0/10, not 5/10. The top case goes 7 beyond the total and
    // must still show the last row with a full bar.
    const Case cases[] = {
        {"no ad seen", 0, "VIP 1", "0/" + std::to_string(rows[0]->Exp), 0, rows[0]->Addition1},
        {"the first level's experience", rows[0]->Exp, "VIP 2", "0/" + std::to_string(rows[1]->Exp), 0,
         rows[1]->Addition1},
        {"the top", all + 7, "VIP " + std::to_string(rows.back()->Id), "Max", UIAdVip::BarWidth,
         rows.back()->Addition1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record().AdData->AllSeeAdCnt = c.seen;
        UIAdVip* vip = Open<UIAdVip>();
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->Comps.mTmpvipLv->GetText(), c.level);
        EXPECT_EQ(vip->Comps.mTmpexpPercent->GetText(), c.progress);
        EXPECT_FLOAT_EQ(vip->Comps.mRectbar1->SizeDelta().x, c.bar);
        EXPECT_EQ(vip->Comps.mTmpATK->GetText(),
                  atk + " <color=#BDFF87>+" + std::to_string(c.addition / 100) + "%</color>");
        UIAdBuffer* w = Open<UIAdBuffer>();
        EXPECT_EQ(w->Comps.mTmpvipLv->GetText(), c.level) << "the blessing window's summary agrees";
        Stack().CloseWindow(w->WindowName());
        Stack().CloseWindow(vip->WindowName());
        Frames(2);
    }
    // Additions are in hundredths of a percent and the fraction is cut off, not rounded: 2599 /
    // 100 is 25.
    EXPECT_EQ(UIAdVip::BonusText(int(Cfg::StatsType::ATK), 2599), atk + " <color=#BDFF87>+25%</color>");
    // The blessing window's info button opens the popup.
    UIAdBuffer* w = Open<UIAdBuffer>();
    // The loop closed its last popup, so the one found below was opened by this tap.
    Tap(w->Comps.mBtnInfo->GetGameObject());
    Frames(3);
    EXPECT_TRUE(Stack().HasWindow(Platform::TypeName<UIAdVip>()));
}

}  // namespace
}  // namespace Ostrand::UI
