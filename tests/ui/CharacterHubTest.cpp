// The character hub and its first page over a fixture record: tabs behind their unlocks, the page
// each tab opens (and reopens) with its first-open flag, the panel's leader, worn gear and stats,
// and how the panel follows the record's changes while open.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/EnumTraits.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgStats.h"
#include "config/gear/CfgWeapon.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/StatsValueFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/Log.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrLeader.h"
#include "progression/DataMgrStats.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/hero/UISlime.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Platform::Color;
using Platform::UIWindow;

// Values of MaxMainStageId at which the tests expect one more tab to be open: tab 1 at 4, tab 3 at
// 15, tab 2 at 18 and tab 4 at 21. The tabs do not open in the order of their indexes.
constexpr int SkillStage = 4;
constexpr int MasteryStage = 15;
constexpr int RelicStage = 18;
constexpr int TraitStage = 21;

std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// True only if the node and all its parents are active; a null node counts as not shown. Where
// only the node's own flag matters, the tests read ActiveSelf instead.
bool Shown(const Platform::Component* node) { return node != nullptr && node->GetGameObject().ActiveInHierarchy(); }
std::string SpritePath(const Platform::Image& image) { return image.GetSprite() ? image.GetSprite()->Path : ""; }
// Reads x alone. Some marks and badges are hidden by a scale of 0 while their objects stay active,
// so Shown would not tell them apart.
float Scale(const Platform::Transform& t) { return t.LocalScale().x; }

// Gathers the tips and logged errors of a test and offers helpers to open the hub, tap its tabs
// and find the open pages. The helpers run frames after each action, so the state read afterwards
// includes the work of those frames.
class CharacterHubTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Keeps errors and exceptions only. The text arrives as a view and is copied into a
        // string, so it stays readable after the callback returns.
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception)
                    m_Errors.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
    }
    // Both callbacks capture this fixture, so they are taken off before the base class tears down
    // the windows and while m_Tips and m_Errors still exist.
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    UISlimeTab* OpenHub(int index)
    {
        UISlimeTab* hub = Open<UISlimeTab>(Platform::UserData{index});
        Frames(2);
        return hub;
    }
    // The page windows open now, by tab.
    std::vector<int> OpenPages()
    {
        // Goes through the tabs in ascending order. Comparing the result with a list of one index
        // therefore also proves that no second page was left open.
        std::vector<int> open;
        for (int i = 0; i < UISlimeTab::TabCount; ++i)
        {
            if (UniWindowHelper::HasWindow(UISlimeTab::TabWindows[size_t(i)]))
                open.push_back(i);
        }
        return open;
    }
    const UIWindow* Page(int index) { return Stack().GetWindow(UISlimeTab::TabWindows[size_t(index)]); }
    // The page receives the flag as its user data at index 0. Page(index) is dereferenced
    // unchecked, so the page has to be open; the tests look at OpenPages first.
    bool FirstOpenOf(int index) { return Page(index)->UserDatas().Get<bool>(0, false); }
    void ClickTab(UISlimeTab& hub, int index)
    {
        Tap(hub.Comps.Tab(index)->GetGameObject());
        Frames(2);
    }

    // Handle of the log hook, needed to remove it in TearDown.
    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<std::string> m_Errors;
};

// Opens the hub at five stages, from four locked tabs to none, and taps through the tabs each
// time. Locked tabs must be grey with a lock and must change nothing when tapped.
TEST_F(CharacterHubTest, TabsFollowTheirUnlocksAndALockedTabOnlyTips)
{
    struct Case
    {
        int stage;
        std::set<int> locked;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4}},
        {SkillStage, {2, 3, 4}},
        {MasteryStage, {2, 4}},
        {RelicStage, {4}},
        {TraitStage, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // Set before the hub opens, so that the tabs are drawn for this stage.
        Record().MaxMainStageId = c.stage;
        UISlimeTab* hub = OpenHub(0);
        ASSERT_NE(hub, nullptr);
        // Starts at 1, because tab 0 is the panel and is locked in no case.
        for (int i = 1; i < UISlimeTab::TabCount; ++i)
        {
            const bool locked = c.locked.contains(i);
            EXPECT_EQ(Shown(hub->Comps.Lock(i)), locked) << i;
            EXPECT_EQ(hub->Comps.Label(i)->GetColor(), (locked ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1, 1, 1, 1})) << i;
        }
        // Each tab in turn, then back to the panel: a locked one tips and leaves the open page.
        int current = 0;
        // At stage 15, for example, tab 1 opens, tab 2 tips and leaves page 1, tab 3 opens, tab 4
        // tips and leaves page 3, and tab 0 opens the panel again.
        for (int i : {1, 2, 3, 4, 0})
        {
            SCOPED_TRACE("tab " + std::to_string(i));
            // Emptied before each tap, so that the count belongs to this tap alone.
            m_Tips.clear();
            ClickTab(*hub, i);
            if (c.locked.contains(i))
            {
                EXPECT_EQ(m_Tips.size(), 1u);
                EXPECT_EQ(OpenPages(), std::vector<int>{current});
                EXPECT_EQ(hub->LastTabUIIndex(), current);
                continue;
            }
            EXPECT_TRUE(m_Tips.empty());
            EXPECT_EQ(OpenPages(), std::vector<int>{i});
            EXPECT_EQ(hub->LastTabUIIndex(), i);
            EXPECT_FALSE(FirstOpenOf(i)) << "a click opens its page with first open false";
            // The selection mark has to move along with the page; its anchor must match that of
            // the tapped tab.
            EXPECT_EQ(hub->Comps.mTransTabSelect->AnchorMin(),
                      hub->Comps.Tab(i)->GetGameObject().GetRectTransform()->AnchorMin());
            current = i;
        }
        // The next case changes the stage, so it starts from a newly opened hub.
        UniWindowHelper::CloseWindow<UISlimeTab>();
        Frames(2);
        EXPECT_TRUE(OpenPages().empty()) << "closing the hub closes its page";
    }
}

// Checks which page the hub picks for the index it is opened with, and that the first-open flag is
// true after an open and false after a click.
TEST_F(CharacterHubTest, ReopeningKeepsTheLastTabAndOnlyTheOpenHookSaysFirstOpen)
{
    Record().MaxMainStageId = TraitStage;
    struct Step
    {
        int index;         // the hub's user data; -2: a click on the selected tab
        int expectedPage;  // -1: none
        bool firstOpen;
    };
    // The steps run in order and build on the tab left by the one before. The 3 of the second step
    // is what the later -1 steps return to, and the last step shows that the invalid 7 did not
    // replace it.
    const Step steps[] = {
        {-1, 0, true},  // the first open ever opens the panel
        {3, 3, true},
        {-1, 3, true},   // reopened with -1: the tab opened last
        {-2, 3, false},  // the selected tab clicked: its page opens again
        {7, -1, false},  // an index outside the tabs opens no page
        {-1, 3, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE("user data " + std::to_string(step.index));
        UISlimeTab* hub = Stack().GetWindow<UISlimeTab>();
        // -2 is a mark for this loop only and is never handed to the hub. This step needs the hub
        // left open by the step before, while the others close it and open it anew.
        if (step.index == -2)
        {
            ASSERT_NE(hub, nullptr);
            ClickTab(*hub, hub->LastTabUIIndex());
        }
        else
        {
            UniWindowHelper::CloseWindow<UISlimeTab>();
            Frames(2);
            hub = OpenHub(step.index);
        }
        ASSERT_NE(hub, nullptr);
        if (step.expectedPage < 0)
        {
            EXPECT_TRUE(OpenPages().empty());
            continue;
        }
        EXPECT_EQ(OpenPages(), std::vector<int>{step.expectedPage});
        EXPECT_EQ(FirstOpenOf(step.expectedPage), step.firstOpen);
    }

    // A locked tab asked for at open: the tip, no page, the last tab kept.
    Record().MaxMainStageId = 1;
    UniWindowHelper::CloseWindow<UISlimeTab>();
    Frames(2);
    m_Tips.clear();
    UISlimeTab* hub = OpenHub(2);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(m_Tips.size(), 1u);
    EXPECT_TRUE(OpenPages().empty());
    // Tab 3 is still remembered, although stage 1 locks that tab as well: neither the refused open
    // nor the lower stage clears it.
    EXPECT_EQ(hub->LastTabUIIndex(), 3);
}

// Only a leaf node is switched on, yet the badge of the tab has to light up, so the state must
// travel up to the node the tab shows.
TEST_F(CharacterHubTest, TabBadgesShowTheirNodesWhileTheHubIsOpen)
{
    Record().MaxMainStageId = TraitStage;
    UISlimeTab* hub = OpenHub(0);
    ASSERT_NE(hub, nullptr);
    Game::RedDotMgr& redDots = *Game::RedDotMgr::Instance();
    // A leaf under the panel's tab: the leader upgrade.
    redDots.ResetRedDotNode(Game::RedDotMgr::LeaderUpgrade);
    ASSERT_TRUE(redDots.ShowRedDotNode(Game::RedDotMgr::LeaderUpgrade));
    Frame();
    EXPECT_TRUE(hub->Comps.mRedPointCompsSlime.mGameObject->ActiveInHierarchy());
    UniWindowHelper::CloseWindow<UISlimeTab>();
    Frames(2);
    // The removal serves as a query here: null means that no view was registered under the node
    // any more.
    EXPECT_EQ(redDots.RemoveRedDotView(Game::RedDotMgr::SlimeTabLeader), nullptr) << "the close unregisters the views";
}

// Opens the first page directly, without the hub around it, and lets the tests change the leaders
// through their manager.
class CharacterPanelTest : public CharacterHubTest
{
protected:
    UISlime* OpenPanel()
    {
        // True is the first-open flag that the hub would otherwise pass to its page.
        UISlime* panel = Open<UISlime>(Platform::UserData{true});
        Frames(2);
        return panel;
    }
    // Goes through WithRecord on each call instead of keeping the manager's reference.
    Game::DataMgrLeader& Leaders() { return *m_Leaders.WithRecord(); }
    Game::FamilyRef<Game::DataMgrLeader> m_Leaders;
};

TEST_F(CharacterPanelTest, ThePanelShowsTheLeaderTheGearWornAndTheStats)
{
    Record().MaxMainStageId = TraitStage;
    // Takes a weapon from the table instead of a fixed id, so the expected rarity comes from the
    // same data that the panel draws.
    const Cfg::Gear::CfgWeapon& weapon = *Cfg::Gear::TbWeapon::Instance()->DataList().back();
    Record().EquipData->WeaponsLevel[weapon.Id] = 7;
    Record().EquipData->UsingWeaponId = weapon.Id;
    // 0 stands for nothing worn, which gives one filled and one empty slot to compare.
    Record().EquipData->UsingArmorId = 0;
    UISlime* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const UISlimeComps& c = panel->Comps;

    const Cfg::Battle::CfgLeader& leader = *Cfg::Battle::TbLeader::Instance()->GetOrDefault(Record().LeaderId);
    EXPECT_EQ(c.mTmpLeaderName->GetText(), Text(leader.Name));
    EXPECT_EQ(c.mTmpLeaderLevel->GetText(), Text(10001) + " " + std::to_string(Leaders().GetLeaderLevel(leader.Id)));
    // The sprite need not be there right after opening, so the test waits up to 30 frames before
    // it reads the path.
    ASSERT_TRUE(FramesUntil([&] { return c.mImgLeaderQuality->GetSprite() != nullptr; }, 30));
    EXPECT_EQ(SpritePath(*c.mImgLeaderQuality), LeaderQualityPath(leader.Quality));

    // The weapon slot: its level, the mark of its rarity, the weapon badge, the light.
    const EquipSoltComps& slot = c.mEquipSoltCompsSoltWeapon;
    // The slot joins the text and the level with a dot, while the leader's label above uses a
    // space.
    EXPECT_EQ(slot.mTmpLevel->GetText(), Text(10001) + ".7");
    EXPECT_TRUE(Shown(slot.mTransBgLight));
    ASSERT_GT(slot.mTransquaily->ChildCount(), 0u);
    for (size_t k = 0; k < slot.mTransquaily->ChildCount(); ++k)
    {
        // The rarity counts from 1 and the children from 0: a rarity of value 3 leaves child 2 at
        // full size and the others at 0.
        EXPECT_EQ(Scale(slot.mTransquaily->GetChild(k)), int(weapon.Rarity) == int(k) + 1 ? 1.0f : 0.0f) << k;
    }
    for (size_t k = 0; k < slot.mTranssmallEquipIcon->ChildCount(); ++k)
    {
        const Platform::Transform& badge = slot.mTranssmallEquipIcon->GetChild(k);
        // The badge is picked by the name of its node, not by its position, and is drawn at 0.3 of
        // its size.
        EXPECT_EQ(Scale(badge), badge.GetGameObject().Name() == "Weapon" ? 0.3f : 0.0f);
    }
    // No armor worn: no marks, no light, no level.
    const EquipSoltComps& armor = c.mEquipSoltCompsSoltArmor;
    EXPECT_FALSE(Shown(armor.mTransquaily));
    EXPECT_FALSE(Shown(armor.mTranssmallEquipIcon));
    EXPECT_FALSE(Shown(armor.mTransBgLight));
    EXPECT_EQ(armor.mTmpLevel->GetText(), "");
    EXPECT_EQ(Scale(*armor.mTransunlock), 1.0f);

    // Stats: a row per table row, shown when it grows or has risen above its start.
    const auto& stats = Cfg::Battle::TbStats::Instance()->DataList();
    // Table row i is drawn in list row i, so the panel needs at least as many rows as the table
    // has.
    ASSERT_LE(stats.size(), c.mSlimeStatsCompsSlimeStatsList.size());
    Game::FamilyRef<Game::DataMgrStats> statsRef;
    Game::FamilyRef<Game::DataMgrCombine> combineRef;
    int hidden = 0;
    for (size_t i = 0; i < stats.size(); ++i)
    {
        SCOPED_TRACE(Cfg::EnumToString(stats[i]->StatsType));
        const SlimeStatsComps& row = c.mSlimeStatsCompsSlimeStatsList[i];
        const auto value = statsRef.WithRecord()->GetFinalStatsValue(stats[i]->StatsType);
        // A stat that does not grow is shown only once its value is above the starting one; with
        // both equal the row is hidden.
        const bool shown =
            stats[i]->Growth || value > combineRef.WithRecord()->GetInitialBaseStatsValue(stats[i]->StatsType);
        hidden += shown ? 0 : 1;
        EXPECT_EQ(MergeEquipmentView::RowNode(*row.mTmpName).ActiveSelf(), shown);
        if (shown)
        {
            EXPECT_EQ(row.mTmpName->GetText(), Text(stats[i]->Name));
            EXPECT_EQ(row.mTmpvalue->GetText(), Game::StatsValueFormatter::Format(stats[i]->StatsType, value));
        }
    }
    // Without a hidden row the loop would have checked only the shown half of the rule.
    EXPECT_GT(hidden, 0) << "the default data hides some rows on a new record";
    // The message after the check is evaluated only if it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// Changes the record under an open panel and checks the labels after each change, then taps
// through the stats toggle and closes the panel.
TEST_F(CharacterPanelTest, ThePanelFollowsTheRecordWhileOpenAndTheToggleResetsOnClose)
{
    Record().MaxMainStageId = TraitStage;
    UISlime* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const UISlimeComps& c = panel->Comps;
    const LeaderSkillInfoComps& block = c.mLeaderSkillInfoCompsSkillInfo;

    // Another leader in use: its name and its block.
    const Cfg::Battle::CfgLeader& other = *Cfg::Battle::TbLeader::Instance()->DataList().back();
    // If the last leader in the table were already the one in use, the change below would prove
    // nothing.
    ASSERT_NE(other.Id, Record().LeaderId);
    // The first number is the level that the label has to show.
    Record().Leaders[other.Id] = {3, 0};
    Leaders().ChangeUsingLeader(other.Id);
    Frame();
    EXPECT_EQ(c.mTmpLeaderName->GetText(), Text(other.Name));
    EXPECT_EQ(c.mTmpLeaderLevel->GetText(), Text(10001) + " 3");

    // A level-up of the leader in use: its level label follows.
    Game::LeaderUpgradeEvent::SendEventMessage(other.Id, 5);
    EXPECT_EQ(c.mTmpLeaderLevel->GetText(), Text(10001) + " 5");

    // An armor put on while the panel is open.
    const int armorId = 1;
    // Written before the event is sent, because the event names the armor but not its level; the 2
    // in the label has to come from the record.
    Record().EquipData->ArmorsLevel[armorId] = 2;
    Record().EquipData->UsingArmorId = armorId;
    Game::UsingEquipChangeEvent::SendEventMessage(false, armorId);
    Frame();
    EXPECT_EQ(c.mEquipSoltCompsSoltArmor.mTmpLevel->GetText(), Text(10001) + ".2");
    EXPECT_TRUE(Shown(c.mEquipSoltCompsSoltArmor.mTransquaily));

    // The stats toggle swaps the block for the stats; a close puts the block back.
    EXPECT_FALSE(Shown(c.mTransStatsInfo));
    Tap(c.mBtnStats->GetGameObject());
    Frame();
    EXPECT_TRUE(Shown(c.mTransStatsInfo));
    EXPECT_FALSE(Shown(block.mTransSkillInfo));
    Tap(c.mBtnStats->GetGameObject());
    Frame();
    EXPECT_FALSE(Shown(c.mTransStatsInfo));
    // The third tap shows the stats again, so that the close has something to put back.
    Tap(c.mBtnStats->GetGameObject());
    Frame();
    UniWindowHelper::CloseWindow<UISlime>();
    Frames(2);
    // ActiveSelf reads the node's own flag. Shown would also depend on the parents, which belong
    // to a window that is closed now.
    EXPECT_FALSE(c.mTransStatsInfo->GetGameObject().ActiveSelf());
    EXPECT_TRUE(block.mTransSkillInfo->GetGameObject().ActiveSelf());

    // Closed and cached, it still hears the record: reopened, the new leader's level shows.
    Record().Leaders[other.Id] = {4, 0};
    Leaders().ChangeUsingLeader(other.Id);
    // Read without reopening the window or running a frame. The label goes from 5 to 4 while the
    // panel is closed, although the leader in use is the same as before. c still refers to the
    // cached panel.
    EXPECT_EQ(c.mTmpLeaderLevel->GetText(), Text(10001) + " 4");
}

// Starts at stage 1, where changing the leader is locked but the weapon slot already works, and
// then unlocks the change while the panel stays open.
TEST_F(CharacterPanelTest, TheSlotsAndTheChangeButtonWaitForTheirUnlocks)
{
    Record().MaxMainStageId = 1;
    UISlime* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const UISlimeComps& c = panel->Comps;
    EXPECT_TRUE(Shown(c.mOBtnChangeSlimeGray)) << "the leaders wait for the role skill";
    m_Tips.clear();
    // The grey button takes the tap itself: it has to answer with one tip and open no window.
    Tap(c.mOBtnChangeSlimeGray->GetGameObject());
    Frame();
    EXPECT_EQ(m_Tips.size(), 1u);
    EXPECT_FALSE(UniWindowHelper::HasWindow("Ostrand.UI.UILeaderSelect"));

    // Weapons are open from the start: the slot opens the collection with its kind.
    Tap(c.mEquipSoltCompsSoltWeapon.mBtnSolt->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return UniWindowHelper::HasWindow("Ostrand.UI.UIEquipment"); }, 10));
    // The fallback is Gem, a different kind from the expected one, so missing user data fails the
    // check too.
    EXPECT_EQ(Stack().GetWindow("Ostrand.UI.UIEquipment")->UserDatas().Get<Cfg::PropsType>(0, Cfg::PropsType::Gem),
              Cfg::PropsType::Weapon);
    UniWindowHelper::CloseWindow("Ostrand.UI.UIEquipment");
    Frames(2);

    // The stage is raised before the event goes out, so that a listener looking at the record
    // finds the skill unlocked.
    Record().MaxMainStageId = SkillStage;
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::RoleSkill);
    Frame();
    EXPECT_FALSE(Shown(c.mOBtnChangeSlimeGray));
    Tap(c.mBtnChangeSlime->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return UniWindowHelper::HasWindow("Ostrand.UI.UILeaderSelect"); }, 10));
}

// Ids that the tables do not hold must leave the panel usable: empty texts, no sprite, no marks
// and no skill cells.
TEST_F(CharacterPanelTest, ARecordNamingUnknownLeaderOrWeaponDrawsEmptyAndLogs)
{
    Record().LeaderId = 99;
    Record().EquipData->UsingWeaponId = 99;
    UISlime* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const UISlimeComps& c = panel->Comps;
    EXPECT_EQ(c.mTmpLeaderName->GetText(), "");
    EXPECT_EQ(c.mImgLeaderQuality->GetSprite(), nullptr);
    EXPECT_FALSE(Shown(c.mEquipSoltCompsSoltWeapon.mTransquaily));
    EXPECT_EQ(c.mEquipSoltCompsSoltWeapon.mTmpLevel->GetText(), "");
    for (const SlimeEffectComps& cell : c.mLeaderSkillInfoCompsSkillInfo.mSlimeEffectCompsEffList)
    {
        EXPECT_FALSE(cell.mGameObject->ActiveSelf());
    }
    // Two unknown ids were set, so at least two errors are expected; the lower bound leaves room
    // for further ones.
    EXPECT_GE(m_Errors.size(), 2u);
}

}  // namespace
}  // namespace Ostrand::UI::Testing
