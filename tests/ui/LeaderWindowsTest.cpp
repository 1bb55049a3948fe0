// The leader windows over a fixture record: the leader skill block's effect locks and tips, the
// leader window's list, buttons, feeds (taps and holds), buys and ad crystals, and the new-leader
// and new-effect popups.

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "config/global/CfgProps.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrLeader.h"
#include "ui/hero/UILeaderNewEff.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "platform/ui/WindowStack.h"
#include "ui/hero/UILeaderSelect.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;
using Platform::BigInteger;

// Expected wording comes from the language table by id, so rewording an entry does not break a
// test.
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// A null node counts as hidden. An EXPECT_FALSE on this therefore also passes for a component that
// is null, while an EXPECT_TRUE needs it both present and active.
bool Shown(const Platform::Component* node) { return node != nullptr && node->GetGameObject().ActiveSelf(); }

// The lookup result is dereferenced unchecked, so the id must have a row in the leader table.
const Cfg::Battle::CfgLeader& LeaderRow(int id) { return *Cfg::Battle::TbLeader::Instance()->GetOrDefault(id); }
// The cast allows a test to edit the loaded settings in place. Every later reader of this row sees
// the new value, so the edit belongs before the step that reads it.
Cfg::Global::CfgCommon& Common() { return const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data()); }

// The tests drive real windows with taps and holds, then compare what is drawn with the record and
// the config tables. Two listeners note tips and window openings, because either can be over by
// the time a test looks.
class LeaderWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        // The get-more popup closes itself at once when no pack offers the prop: its opening counts.
        m_Listeners.Add<Platform::UIWindowOpened>([this](Platform::UIWindowOpened& m) { m_Opened.push_back(m.WindowName); });
        Record().MaxMainStageId = 4;
    }
    // The listeners hold a pointer to this fixture and go first, so window events raised while the
    // base tears down no longer reach the vectors.
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }
    Game::DataMgrLeader& Leaders() { return *m_Leaders.WithRecord(); }
    Game::DataMgrCore& Core() { return *Game::DataMgrCore::Instance(); }
    // Sets an absolute amount by applying the difference to what is held: going from 2 crystals to
    // 0 sends a delta of -2, and asking for the amount already held sends 0.
    void SetHeld(PropsType type, int amount)
    {
        const BigInteger now = Core().GetPropsNum(type, 0);
        Core().HandlePropsDelta(type, BigInteger(amount) - now, 0, false, Game::PropsDeltaType::None);
    }
    int Held(PropsType type) { return Core().GetPropsNum(type, 0).ToInt32(); }
    // The two frames give the window time to settle before its nodes are read. The result may be
    // null, so callers assert on it first.
    UILeaderSelect* OpenLeaders()
    {
        UILeaderSelect* window = Open<UILeaderSelect>();
        Frames(2);
        return window;
    }
    // Takes the bare class name and adds the namespace; a name that is already qualified would not
    // match.
    bool IsOpen(const char* name) { return UniWindowHelper::HasWindow(std::string("Ostrand.UI.") + name); }
    // The top level of the leader in use (level 1 of a new record) at a level and exp.
    void SetLevel(int id, int level, int exp = 0) { Record().Leaders[id] = {level, exp}; }

    Game::FamilyRef<Game::DataMgrLeader> m_Leaders;
    Platform::ListenerGroup m_Listeners;
    // Tip texts in the order they were raised. Tests clear this just before the step whose tips
    // they count.
    std::vector<std::string> m_Tips;
    // Full window names with their namespace, kept even after the window has closed again.
    std::vector<std::string> m_Opened;
};

// Each case reopens the window at a level that sits exactly on an unlock level, so the boundary
// itself is tested: an effect is open once the level equals its unlock level.
TEST_F(LeaderWindowsTest, TheBlockLocksEffectsAboveTheLevelAndPreviewsUnlockEverything)
{
    const Cfg::Battle::CfgLeader& leader = LeaderRow(Record().LeaderId);
    // With these levels a leader at level 10 has effects 0 and 1 open (1 and 10 are reached) and
    // effect 2 locked (20 is not), which gives the second case's false, false, true.
    Common().LeaderEffectUnlockLevels = {1, 10, 20};
    // This one is read from the tables, not set. The cases expect the skill tip at level 1 and not
    // at 10, so the value has to lie from 2 to 10.
    const int skillLevel = Common().LeaderSkillUnlockLevel;
    struct Case
    {
        int level;
        std::vector<bool> locked;
        bool skillTip;
    };
    const Case cases[] = {
        {1, {false, true, true}, true},
        {10, {false, false, true}, false},
        {20, {false, false, false}, false},
    };
    // The case table and the unlock levels hold three entries each and are indexed by effect, so
    // the count has to match before the loop runs.
    ASSERT_EQ(leader.Effects.size(), 3u);
    UILeaderSelect* window = OpenLeaders();
    ASSERT_NE(window, nullptr);
    // This reference comes from the first window and is read after each reopening, so it counts on
    // the stack handing the same window instance back.
    const LeaderSkillInfoComps& block = window->Comps.mLeaderSkillInfoCompsSkillInfo2;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The level is written while the old window is still up; closing and opening again makes
        // the block draw from the new value.
        SetLevel(leader.Id, c.level);
        UniWindowHelper::CloseWindow<UILeaderSelect>();
        Frames(2);
        window = OpenLeaders();
        for (size_t i = 0; i < block.mSlimeEffectCompsEffList.size(); ++i)
        {
            const SlimeEffectComps& cell = block.mSlimeEffectCompsEffList[i];
            // The block may have more cells than the leader has effects. The surplus cells have no
            // entry in the case table, so the loop leaves them before indexing it.
            if (i >= leader.Effects.size())
            {
                EXPECT_FALSE(cell.mGameObject->ActiveSelf()) << "cells past the effects are hidden";
                continue;
            }
            const bool locked = c.locked[i];
            // Four nodes carry the lock state as two opposite pairs: coloured icon and active
            // background when open, grey icon and level label when locked.
            EXPECT_EQ(Shown(cell.mImgIcon), !locked) << i;
            EXPECT_EQ(Shown(cell.mImgGrayIcon), locked) << i;
            EXPECT_EQ(Shown(cell.mTransActiveBg), !locked) << i;
            EXPECT_EQ(Shown(cell.mTmpLevel), locked) << i;
            // The label's text is checked for open effects too, so it has to be filled in even
            // where the label is hidden.
            EXPECT_EQ(cell.mTmpLevel->GetText(), Text(10001) + std::to_string(Common().LeaderEffectUnlockLevels[i]));
        }
        EXPECT_EQ(Shown(block.mTransUnlockTips), c.skillTip);
        EXPECT_EQ(block.mTmpSkillUnlockLevel->GetText(), Text(10001) + std::to_string(skillLevel));
    }

    // The preview of a new leader: all unlocked and the skill's unlock tip shown, whatever the level.
    UILeaderNewObtain* popup = Open<UILeaderNewObtain>(Platform::UserData{leader.Id});
    ASSERT_NE(popup, nullptr);
    const LeaderSkillInfoComps& preview = popup->Comps.mLeaderSkillInfoCompsSkillInfo;
    for (size_t i = 0; i < leader.Effects.size(); ++i)
    {
        EXPECT_TRUE(Shown(preview.mSlimeEffectCompsEffList[i].mImgIcon)) << i;
        EXPECT_FALSE(Shown(preview.mSlimeEffectCompsEffList[i].mTmpLevel)) << i;
    }
    // The last case left the leader at level 20, where the window's own block hides this tip.
    // Seeing it here shows that the preview ignores the level.
    EXPECT_TRUE(Shown(preview.mTransUnlockTips));
}

// One tip is shared by the effect cells, and the arrow marks which of them it belongs to.
TEST_F(LeaderWindowsTest, EffectTapsMoveTheArrowAndASecondTapClosesTheTip)
{
    const Cfg::Battle::CfgLeader& leader = LeaderRow(Record().LeaderId);
    SetLevel(leader.Id, 10);
    UILeaderSelect* window = OpenLeaders();
    ASSERT_NE(window, nullptr);
    const LeaderSkillInfoComps& block = window->Comps.mLeaderSkillInfoCompsSkillInfo2;
    // There is one arrow per effect cell under a common parent, so the effect's index is also the
    // child index.
    ASSERT_EQ(block.mTransTipsArrows->ChildCount(), size_t(LeaderSkillInfoComps::EffectCount));
    const auto arrowShown = [&](size_t i) { return block.mTransTipsArrows->GetChild(i).GetGameObject().ActiveSelf(); };
    const auto tapEffect = [&](size_t i)
    {
        Tap(*block.mSlimeEffectCompsEffList[i].mGameObject);
        Frame();
    };
    // Rebuilds the expected tip from the tables: the stat's name and the effect's value as a
    // percentage, placed into the text template.
    const auto tipFor = [&](size_t i)
    {
        const Cfg::Battle::CfgStats& stat = *Cfg::Battle::TbStats::Instance()->GetByStatsType(leader.Effects[i].Type);
        return Platform::Format::Composite(Text(432003), Text(stat.Name),
                                           Game::BigIntegerFormatter::AAFormatPercent(leader.Effects[i].Value) + "%");
    };
    // These are the loaded levels. The checks below need the second to be above 10, so that effect
    // 1 is locked for a level 10 leader.
    const std::vector<int>& unlocks = Common().LeaderEffectUnlockLevels;

    tapEffect(0);
    EXPECT_TRUE(Shown(block.mTransSkillTips));
    EXPECT_TRUE(arrowShown(0));
    EXPECT_EQ(block.mTmpSkillTipsDesc->GetText(), tipFor(0));
    EXPECT_EQ(Shown(block.mTransSkillTipsUnlockLevel), 10 < unlocks[0]);

    // Tapping another effect does not close the tip; it moves the arrow and rewrites the text in
    // place.
    tapEffect(1);
    EXPECT_FALSE(arrowShown(0));
    EXPECT_TRUE(arrowShown(1));
    EXPECT_EQ(block.mTmpSkillTipsDesc->GetText(), tipFor(1));
    EXPECT_EQ(block.mTmpSkillTipslUnlockLevel->GetText(), Text(10001) + std::to_string(unlocks[1]));
    EXPECT_TRUE(Shown(block.mTransSkillTipsUnlockLevel)) << "effect 1 unlocks above level 10";
    // A locked effect's description is drawn in grey.
    EXPECT_EQ(block.mTmpSkillTipsDesc->GetColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1}));

    tapEffect(1);
    EXPECT_FALSE(Shown(block.mTransSkillTips));
    EXPECT_FALSE(arrowShown(1));

    // A refresh hides the tip and keeps the arrow: the next tap on that effect only hides the arrow.
    tapEffect(2);
    // The refresh is called directly with the same leader, with effect 2's tip open.
    window->Comps.mLeaderSkillInfoCompsSkillInfo2.Refresh(leader.Id, false);
    EXPECT_FALSE(Shown(block.mTransSkillTips));
    EXPECT_TRUE(arrowShown(2));
    tapEffect(2);
    EXPECT_FALSE(arrowShown(2));
    EXPECT_FALSE(Shown(block.mTransSkillTips));
    // The arrow decides what a tap does, not the tip: with the arrow gone, this tap opens the tip
    // again.
    tapEffect(2);
    EXPECT_TRUE(Shown(block.mTransSkillTips));
}

// The leader in use is at level 1 and without crystals, so the upgrade cost is drawn as short from
// the start.
TEST_F(LeaderWindowsTest, TheListAndButtonsShowOwnershipPricesAndTheTopMark)
{
    // The amount has to lie between two prices: at least the second leader's, which is then drawn
    // white, and below the third's, which is drawn red.
    SetHeld(PropsType::Gem, 2500);
    SetHeld(PropsType::Crystal, 0);
    UILeaderSelect* window = OpenLeaders();
    ASSERT_NE(window, nullptr);
    const UILeaderSelectComps& c = window->Comps;
    const auto& rows = Cfg::Battle::TbLeader::Instance()->DataList();
    for (size_t k = 0; k < c.mLeaderInfoCompsLeaderList.size(); ++k)
    {
        SCOPED_TRACE(k);
        const LeaderInfoComps& cell = c.mLeaderInfoCompsLeaderList[k];
        ASSERT_EQ(cell.mGameObject->ActiveSelf(), k < rows.size());
        if (k >= rows.size())
            continue;
        const bool owned = Leaders().IsLeaderOwned(rows[k]->Id);
        EXPECT_EQ(Shown(cell.mTransGrayBg), !owned);
        EXPECT_EQ(Shown(cell.mTransUsing), rows[k]->Id == Record().LeaderId);
        // An owned leader shows its level, which is 1 on this record; one not owned shows a fixed
        // text instead.
        EXPECT_EQ(cell.mTmpLevel->GetText(), owned ? Text(10001) + "1" : Text(440002));
    }
    // The use button stays visible for the leader already in use, together with the mark that says
    // so.
    EXPECT_TRUE(Shown(c.mBtnUse));
    EXPECT_TRUE(Shown(c.mTransBtnUsing));
    EXPECT_FALSE(Shown(c.mBtnBuy));
    // The label reads held over needed, and turns red when the held amount does not cover one
    // feed.
    EXPECT_EQ(c.mTmpCost->GetText(), "0/1");
    EXPECT_EQ(c.mTmpCost->GetColor(), (Platform::Color{1, 0, 0, 1}));

    struct Case
    {
        size_t cell;
        int gems;
        Platform::Color price;
    };
    const Case cases[] = {{1, 2500, {1, 1, 1, 1}}, {2, 2500, {1, 0, 0, 1}}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.cell);
        Tap(*c.mLeaderInfoCompsLeaderList[test.cell].mGameObject);
        Frame();
        EXPECT_EQ(window->SelectedLeaderId(), rows[test.cell]->Id);
        EXPECT_FALSE(Shown(c.mBtnUse));
        EXPECT_FALSE(Shown(c.mBtnUpgrade));
        EXPECT_TRUE(Shown(c.mBtnBuy));
        EXPECT_EQ(c.mTmpBuyCost->GetText(), std::to_string(rows[test.cell]->UnlockGem));
        EXPECT_EQ(c.mTmpBuyCost->GetColor(), test.price);
        EXPECT_TRUE(Shown(c.mLeaderInfoCompsLeaderList[test.cell].mTransSelected));
    }

    // The top mark at level 100 exactly, whatever the top level says.
    Common().LeaderMaxLevel = 120;
    // With the top level raised to 120, 99 and 101 on either side of 100 show that the mark
    // follows neither the configured top nor "100 or more".
    for (const auto& [level, mark] : std::vector<std::pair<int, bool>>{{99, false}, {100, true}, {101, false}})
    {
        SetLevel(Record().LeaderId, level);
        // Tapping the first cell redraws the buttons from the level just written, so the first
        // table row has to be the leader in use.
        Tap(*c.mLeaderInfoCompsLeaderList[0].mGameObject);
        Frame();
        EXPECT_EQ(Shown(c.mTransBtnMax), mark) << level;
    }
}

TEST_F(LeaderWindowsTest, FeedsByTapAndHoldStopAtTheTopOrTheLastCrystalWithOneTip)
{
    const int id = Record().LeaderId;
    const int top = Common().LeaderMaxLevel;
    struct Case
    {
        const char* name;
        int level;
        int crystals;
        double holdSeconds;  // 0: one tap
        int crystalsLeft;
        int tips;
        bool resPop;
    };
    // From 50 crystals, a 1.0 s hold feeds six times, at 0.4 s through 0.9 s, and leaves 44. From
    // 2, the repeats at 0.4 s and 0.5 s use both up, and the next one tips and ends the hold's
    // effect, so the 1.5 s hold still gives a single tip.
    const Case cases[] = {
        {"a tap feeds one", 1, 3, 0, 2, 0, false},
        {"a tap with none", 1, 0, 0, 0, 1, true},
        {"a tap at the top", top, 3, 0, 3, 1, false},
        {"a hold feeds one a repeat", 1, 50, 1.0, 44, 0, false},  // repeats at 0.4 s, then each 0.1 s
        {"a hold past the last crystal tips once", 1, 2, 1.5, 0, 1, true},
        {"a hold at the top tips once", top, 5, 1.5, 5, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Windows left from the previous case would cover or reuse this one's, so both are closed
        // before the record is changed.
        UniWindowHelper::CloseWindow("Ostrand.UI.UIShopResPop");
        UniWindowHelper::CloseWindow<UILeaderSelect>();
        Frames(2);
        SetLevel(id, c.level);
        SetHeld(PropsType::Crystal, c.crystals);
        UILeaderSelect* window = OpenLeaders();
        ASSERT_NE(window, nullptr);
        // Cleared only after the window is open, since opening it is itself recorded; what remains
        // comes from the tap or hold.
        m_Tips.clear();
        m_Opened.clear();
        if (c.holdSeconds > 0)
        {
            Pointer().Hold(window->Comps.mBtnUpgrade->GetGameObject(), c.holdSeconds);
            Frames(2);
        }
        else
        {
            // The button waits out the double-click gap before it clicks.
            Tap(window->Comps.mBtnUpgrade->GetGameObject());
            Seconds(0.2);
        }
        EXPECT_EQ(Held(PropsType::Crystal), c.crystalsLeft);
        EXPECT_EQ(m_Tips.size(), size_t(c.tips));
        EXPECT_EQ(std::count(m_Opened.begin(), m_Opened.end(), "Ostrand.UI.UIShopResPop") > 0, c.resPop);
        EXPECT_EQ(window->Comps.mTmpCost->GetText(), std::to_string(c.crystalsLeft) + "/1");
    }
}

// Each case leaves the leader a chosen distance below the next level and feeds one crystal, so the
// level reached is known beforehand.
TEST_F(LeaderWindowsTest, AFeedThatEndsOnAnUnlockLevelAnnouncesIt)
{
    const int id = Record().LeaderId;
    const Cfg::Battle::CfgLeader& leader = LeaderRow(id);
    // The exp one crystal gives, and so the unit for placing the leader just below a level.
    const int exp = int(Common().CrystalExp);
    struct Case
    {
        int level;
        int expToTop;  // exp short of the next level before the feed
        bool announced;
    };
    const int skill = Common().LeaderSkillUnlockLevel;
    const int effect0 = Common().LeaderEffectUnlockLevels[0];
    // A shortfall of exactly one crystal levels up; one exp more leaves the leader 1 short and
    // nothing is announced. The last case goes from the first effect's level to the one after,
    // which must not be an unlock level itself.
    const Case cases[] = {
        {skill - 1, exp, true},       // reaches the skill level
        {effect0 - 1, exp, true},     // reaches the first effect's level
        {effect0 - 1, exp + 1, false},  // stays below it
        {effect0, exp, false},          // an ordinary level
    };
    // One crystal is spent per case, so this supply covers the whole table without a refill.
    SetHeld(PropsType::Crystal, 20);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // A popup left from an earlier case would be found by the lookup below and pass for this
        // case's own.
        UniWindowHelper::CloseWindow<UILeaderNewEff>();
        UniWindowHelper::CloseWindow<UILeaderSelect>();
        Frames(2);
        const int need = int(Common().LeaderUpgrade.GetValue(c.level));
        SetLevel(id, c.level, need - c.expToTop);
        UILeaderSelect* window = OpenLeaders();
        ASSERT_NE(window, nullptr);
        Tap(window->Comps.mBtnUpgrade->GetGameObject());
        Seconds(0.2);
        Frames(2);
        const UILeaderNewEff* popup = Stack().GetWindow<UILeaderNewEff>();
        EXPECT_EQ(popup != nullptr, c.announced);
        // No popup is the right outcome for the cases without an announcement, and there is no
        // payload to check.
        if (popup == nullptr)
            continue;
        // The popup is handed the leader and the level reached, not the level before the feed.
        EXPECT_EQ((popup->UserDatas().Get<std::pair<int, int>>(0, {})), (std::pair<int, int>{id, c.level + 1}));
        EXPECT_EQ(popup->Comps.mTmpLevelName->GetText(),
                  Text(10001) + " " + std::to_string(c.level + 1) + " " + Text(leader.Name));
    }
}

TEST_F(LeaderWindowsTest, TheNewEffectPopupShowsTheSkillOrTheEffectOfItsLevel)
{
    const Cfg::Battle::CfgLeader& leader = LeaderRow(Record().LeaderId);
    const Cfg::Battle::CfgSkill& skill = *Cfg::Battle::TbSkill::Instance()->GetOrDefault(leader.Skill);
    const auto effectText = [&](size_t e)
    {
        const Cfg::Battle::CfgStats& stat = *Cfg::Battle::TbStats::Instance()->GetByStatsType(leader.Effects[e].Type);
        return Platform::Format::Composite(Text(432003), Text(stat.Name),
                                           Game::BigIntegerFormatter::AAFormatPercent(leader.Effects[e].Value) + "%");
    };
    const std::vector<int> unlocks = Common().LeaderEffectUnlockLevels;
    struct Case
    {
        int level;
        int skillLevel;
        std::string desc;
    };
    // The popup picks its text by exact level. Keeping the skill at 5 separates it from the first
    // and third effect levels, which must differ from 5; the last case moves it onto the second
    // effect's level to force a tie.
    const Case cases[] = {
        {unlocks[0], 5, effectText(0)},
        {unlocks[2], 5, effectText(2)},
        {5, 5, Text(skill.Des)},
        {unlocks[1], unlocks[1], Text(skill.Des)},  // both: the skill wins
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // Set before the popup opens, because the description is chosen from it.
        Common().LeaderSkillUnlockLevel = c.skillLevel;
        UniWindowHelper::CloseWindow<UILeaderNewEff>();
        Frames(2);
        UILeaderNewEff* popup = Open<UILeaderNewEff>(Platform::UserData{std::pair<int, int>{leader.Id, c.level}});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Comps.mTmpDesc->GetText(), c.desc);
        EXPECT_TRUE(Shown(popup->Comps.mBtnConfirm));
    }
    // The loop closes a popup only at the start of the next case, so the last one is still open
    // here.
    UILeaderNewEff* popup = Stack().GetWindow<UILeaderNewEff>();
    Tap(popup->Comps.mBtnConfirm->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return !IsOpen("UILeaderNewEff"); }, 10));
}

TEST_F(LeaderWindowsTest, BuyingUsingAndAdCrystals)
{
    const auto& rows = Cfg::Battle::TbLeader::Instance()->DataList();
    const Cfg::Battle::CfgLeader& second = *rows[1];
    const int first = Record().LeaderId;
    // One gem below the price, the nearest amount that must still be refused.
    SetHeld(PropsType::Gem, second.UnlockGem - 1);
    UILeaderSelect* window = OpenLeaders();
    ASSERT_NE(window, nullptr);
    const UILeaderSelectComps& c = window->Comps;
    Tap(*c.mLeaderInfoCompsLeaderList[1].mGameObject);
    Frame();

    // Too few gems: the tip and nothing else.
    m_Tips.clear();
    Tap(c.mBtnBuy->GetGameObject());
    Frame();
    // Comparing the whole list also rules out a second tip.
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(442004)});
    EXPECT_FALSE(Leaders().IsLeaderOwned(second.Id));

    // Exactly the price, so the balance of 0 checked below shows that the full price was taken
    // once.
    SetHeld(PropsType::Gem, second.UnlockGem);
    Tap(c.mBtnBuy->GetGameObject());
    UILeaderNewObtain* obtained = nullptr;
    // The condition stores the popup as it polls. It waits for the prepared state as well, because
    // the name and button are read straight afterwards.
    ASSERT_TRUE(FramesUntil([&] { return (obtained = Stack().GetWindow<UILeaderNewObtain>()) && obtained->IsPrepared(); }, 10));
    EXPECT_TRUE(Leaders().IsLeaderOwned(second.Id));
    EXPECT_EQ(Held(PropsType::Gem), 0);
    EXPECT_EQ(obtained->UserDatas().Get<int>(0, 0), second.Id);
    EXPECT_EQ(obtained->Comps.mTmpname->GetText(), Text(second.Name));
    // Its confirm grows in, then closes it.
    Seconds(0.5);
    // The exact comparison holds once the growing has finished on full scale, which is why half a
    // second passes first.
    EXPECT_EQ(obtained->Comps.mBtnConfirm->GetTransform().LocalScale().x, 1.0f);
    Tap(obtained->Comps.mBtnConfirm->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen("UILeaderNewObtain"); }, 10));
    // The leader window stayed open under the popup and switched from buy to use without the cell
    // being tapped again.
    EXPECT_TRUE(Shown(c.mBtnUse));
    EXPECT_FALSE(Shown(c.mBtnBuy));

    // The ad: its prompt asks for this window; its reward is ten crystals and a counted view.
    SetHeld(PropsType::Crystal, 0);
    Tap(c.mBtnExpAd->GetGameObject());
    const Platform::UIWindow* prompt = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (prompt = Stack().GetWindow("Ostrand.UI.UICommAdTip")) != nullptr; }, 10));
    IAdAction* asker = prompt->UserDatas().Get<IAdAction*>(0, nullptr);
    // The cast gives the window's IAdAction base, whose address can differ from that of the window
    // object itself.
    ASSERT_EQ(asker, static_cast<IAdAction*>(window));
    Game::FamilyRef<Game::DataMgrAd> ads;
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int before = 0, total = 0, next = 0;
    // Fills its arguments by reference; the count before the reward is the one kept for
    // comparison.
    ads.WithRecord()->GetAd(Cfg::AdType::LeaderExp, cfg, before, total, next);
    UniWindowHelper::CloseWindow("Ostrand.UI.UICommAdTip");
    // The reward is called directly on the window, with the prompt already closed and no ad
    // played.
    asker->OnAdReward(Cfg::AdType::LeaderExp);
    int after = 0;
    ads.WithRecord()->GetAd(Cfg::AdType::LeaderExp, cfg, after, total, next);
    EXPECT_EQ(after, before + 1);
    EXPECT_EQ(Held(PropsType::Crystal), UILeaderSelect::AdCrystals);
    // Both labels follow the reward from 0 to 10 while the window stays open.
    EXPECT_EQ(c.mTmpCost->GetText(), "10/1");
    EXPECT_EQ(c.mTmpCrystalNum->GetText(), "10");

    // Use on the leader in use changes nothing; on the new one it changes and closes.
    Tap(*c.mLeaderInfoCompsLeaderList[0].mGameObject);
    Frame();
    Tap(c.mBtnUse->GetGameObject());
    Frames(2);
    EXPECT_TRUE(IsOpen("UILeaderSelect"));
    // The purchase did not switch leaders either: the first one is still in use until the new one
    // is chosen with the use button.
    EXPECT_EQ(Record().LeaderId, first);
    Tap(*c.mLeaderInfoCompsLeaderList[1].mGameObject);
    Frame();
    Tap(c.mBtnUse->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return !IsOpen("UILeaderSelect"); }, 10));
    EXPECT_EQ(Record().LeaderId, second.Id);
}

}  // namespace
}  // namespace Ostrand::UI::Testing

namespace Ostrand::UI::Testing
{
namespace
{

TEST_F(LeaderWindowsTest, ALeaderInUseTheTablesLackDrawsEmptyAndLogs)
{
    std::vector<std::string> errors;
    // The hook writes into a local vector by reference, so it has to be removed before that vector
    // goes out of scope.
    const int hook = Platform::Log::AddHook(
        [&](std::string_view text, std::string_view, Platform::LogType type)
        {
            if (type == Platform::LogType::Error)
                errors.emplace_back(text);
        });
    Record().LeaderId = 99;
    UILeaderSelect* window = OpenLeaders();
    // Removed before the first fatal assertion, because a failing ASSERT returns at once and would
    // leave the hook pointing at a dead vector.
    Platform::Log::RemoveHook(hook);
    ASSERT_NE(window, nullptr);
    const UILeaderSelectComps& c = window->Comps;
    EXPECT_EQ(c.mTmpName->GetText(), "");
    EXPECT_EQ(c.mImgQuality->GetSprite(), nullptr);
    // Without a table row the leader can be neither used nor bought, so neither button is offered.
    EXPECT_FALSE(Shown(c.mBtnUse));
    EXPECT_FALSE(Shown(c.mBtnBuy));
    for (const SlimeEffectComps& cell : c.mLeaderSkillInfoCompsSkillInfo2.mSlimeEffectCompsEffList)
    {
        EXPECT_FALSE(cell.mGameObject->ActiveSelf());
    }
    // Only that something was logged is required; the wording and the number of errors are left
    // open.
    EXPECT_FALSE(errors.empty());
    // The list still offers the leaders the tables have.
    EXPECT_TRUE(c.mLeaderInfoCompsLeaderList[0].mGameObject->ActiveSelf());
}

TEST_F(LeaderWindowsTest, TheCellsBadgesLeaveWithTheWindowSoADestroyedCacheLogsNothing)
{
    ASSERT_NE(OpenLeaders(), nullptr);
    // Closing keeps the window in the cache; discarding the cache then destroys it with its cells.
    // Both have to be done before the badges are touched.
    Stack().CloseWindow<UILeaderSelect>();
    Frames(2);
    Stack().DiscardCachedWindows();
    Frames(2);
    // Errors are gathered only from here on, so the check covers the badge updates and not the
    // closing.
    std::vector<std::string> errors;
    const int hook = Platform::Log::AddHook(
        [&](std::string_view text, std::string_view, Platform::LogType type)
        {
            if (type == Platform::LogType::Error)
                errors.emplace_back(text);
        });
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    ASSERT_NE(redDots, nullptr);
    for (const Cfg::Battle::CfgLeader* leader : Cfg::Battle::TbLeader::Instance()->DataList())
    {
        for (const Cfg::Global::CfgProps* props : Cfg::Global::TbProps::Instance()->DataList())
        {
            // A leader's badge hangs on its prop, found by the prop type together with an index
            // equal to the leader's id.
            if (props->Type == PropsType::Leader && props->Index == leader->Id)
            {
                // Showing the node notifies whatever is still bound to it, so a cell that had not
                // let go would be reached after its destruction.
                redDots->ShowRedDotNode(Game::RedDotMgr::GetPropsRedDotName(*props));
            }
        }
    }
    Platform::Log::RemoveHook(hook);
    // Comparing with an empty list, rather than testing for emptiness, prints the logged texts
    // when the check fails.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::UI::Testing
