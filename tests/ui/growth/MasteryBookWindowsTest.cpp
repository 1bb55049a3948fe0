// The mastery page, its help, the collection book and its hub over a fixture record: node cells and
// their lines, the detail values, the held upgrade, the reset through the confirm dialog, the tree
// toggles; book rows, their level jump and bonus text, the tab hub's pages and locks.

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/battle/CfgStats.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "config/mastery/CfgMastery.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/growth/UIMastery.h"
#include "ui/growth/UIMasteryHelp.h"
#include "ui/growth/UIPictorialBook.h"
#include "ui/growth/UIPictorialBookTab.h"

namespace Ostrand::UI::Testing
{

using Cfg::Mastery::CfgMastery;
using Platform::BigInteger;
using Platform::Color;

namespace
{

// A null part counts as hidden, so a check on an unbound part fails as an expectation instead of
// crashing. ActiveInHierarchy also turns false when a parent is off; tests that care about the
// node's own flag alone use ActiveSelf instead.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
bool Shown(const Platform::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// Casts away const on the row inside the table, so a test's edit is what the page reads from the
// same table. Make such edits before the page draws the row.
CfgMastery& MNode(int id) { return const_cast<CfgMastery&>(Cfg::Mastery::TbMastery::Instance()->Get(id)); }
Cfg::Illustrated::CfgPictorialBook& BookRow(int id)
{
    return const_cast<Cfg::Illustrated::CfgPictorialBook&>(Cfg::Illustrated::TbPictorialBook::Instance()->Get(id));
}

}  // namespace

class MasteryBookWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use the record it prepares.
        WindowTest::SetUp();
        // Besides errors and exceptions, the missing-text message is caught by its wording,
        // whatever level it is logged at. A text id with no entry therefore fails the opening test
        // too.
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        // Keeps the whole event, including its OnConfirm callback, so a test can play the answer
        // itself and change the record between the question and the answer.
        m_Listeners.Add<Game::ShowComfirmTipsEvent>([this](Game::ShowComfirmTipsEvent& m) { m_Confirms.push_back(m); });
        // Far enough along the stages for the hub's tabs to be open; the hub test lowers it to 1
        // to see one locked.
        Record().MaxMainStageId = 200;
    }
    void TearDown() override
    {
        // The listeners and the hook capture this fixture, so they go before the base tear-down
        // and cannot be called while it runs.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    void Set(Cfg::PropsType type, const BigInteger& amount)
    {
        // Turns a wanted total into a change, since the data manager takes deltas: holding 5 and
        // asking for 3 sends -2.
        const BigInteger held = m_Data->GetPropsNum(type, 0);
        m_Data->HandlePropsDelta(type, amount - held, 0, false, Game::PropsDeltaType::None);
    }
    BigInteger Held(Cfg::PropsType type) { return m_Data->GetPropsNum(type, 0); }
    // Writes the level straight into the record, with no cost and no event. A page already open
    // needs a new Select or a reopen before its texts can be expected to follow.
    void SetLevel(int id, int level) { (*Record().MasteryLevels)[id] = level; }
    int Level(int id) { return m_Data->GetMasteryLevel(id); }
    // The cell showing a node (cells take the nodes in reverse table order).
    MasteryStatsComps* CellOf(UIMastery& page, int id)
    {
        // A cell out of use is passed over even if it still holds a node, hence the ActiveSelf
        // check. A node with no active cell, such as one of the tree not shown, gives null.
        for (MasteryStatsComps& cell : page.Comps.mMasteryStatsCompsStatsList)
            if (cell.CfgMastery != nullptr && cell.CfgMastery->Id == id && cell.mGameObject->ActiveSelf())
                return &cell;
        return nullptr;
    }
    UIMastery* OpenMastery()
    {
        // A new account may have no level map yet; creating it here lets SetLevel dereference it
        // once the page is open.
        if (!Record().MasteryLevels)
            Record().MasteryLevels.emplace();
        UIMastery* page = Open<UIMastery>({true});
        Frames(2);
        return page;
    }
    void Select(UIMastery& page, int id)
    {
        // Goes through the cell's own button as a player would. The node must belong to the tree
        // on show, because the result of CellOf is used unchecked.
        Tap(CellOf(page, id)->mBtnBg->GetGameObject());
        Frame();
    }
    void OwnSkill(int index, int level) { Record().SkillData->SkillsLevel[index] = level; }
    int BookLevel(int id) { return m_Data->GetPictorialBookLevel(id); }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Tips;
    std::vector<Game::ShowComfirmTipsEvent> m_Confirms;
};

TEST_F(MasteryBookWindowsTest, EachWindowOpensOverANewAccountWithEveryTextAndAsset)
{
    ASSERT_NE(OpenMastery(), nullptr);
    ASSERT_NE(Open<UIMasteryHelp>(), nullptr);
    ASSERT_NE(Open<UIPictorialBook>(), nullptr);
    ASSERT_NE(Open<UIPictorialBookTab>(), nullptr);
    // Long enough for delayed work to run as well: the help rows appear half a second apart and
    // the fifth needs about two seconds.
    Seconds(3);
    // The streamed front() is evaluated only when the expectation fails, so an empty list is never
    // read.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(MasteryBookWindowsTest, CellsTakeTheTreeInReverseOrderWithLinesToTheirFrontNodes)
{
    UIMastery* page = OpenMastery();
    ASSERT_NE(page, nullptr);
    auto& cells = page->Comps.mMasteryStatsCompsStatsList;
    // Nine nodes fill the cells backwards: node 9 in cell 0, node 1 in cell 8, and cell 9 is left
    // over and switched off.
    EXPECT_EQ(cells[0].CfgMastery->Id, 9);
    EXPECT_EQ(cells[8].CfgMastery->Id, 1);
    EXPECT_FALSE(cells[9].mGameObject->ActiveSelf());
    const auto pos = cells[0].mGameObject->GetRectTransform()->AnchoredPosition();
    EXPECT_FLOAT_EQ(pos.x, MNode(9).GetPosX());
    EXPECT_FLOAT_EQ(pos.y, MNode(9).Row * 160.0f - 70);
    // The row formula at row 5 gives 5 * 160 - 70 = 730, and 90 more on top makes a content height
    // of 820.
    EXPECT_FLOAT_EQ(page->Comps.mRectContent->SizeDelta().y, 5 * 160.0f - 70 + 90);
    // The first node not at its max is selected.
    EXPECT_EQ(page->Selected()->Id, 1);

    MasteryStatsComps& two = *CellOf(*page, 2);
    ASSERT_TRUE(two.mLineRLineList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(two.mLineRLineList[1]->GetGameObject().ActiveSelf());
    const auto& points = two.mLineRLineList[0]->Points;
    ASSERT_EQ(points.size(), 2u);
    // Line points are relative to the cell that owns the line, so x is the difference of the two
    // node positions. The negative y leads down to the front node, as higher rows have larger y.
    EXPECT_FLOAT_EQ(points[1].x, MNode(1).GetPosX() - MNode(2).GetPosX());
    EXPECT_FLOAT_EQ(points[1].y, -150);
    EXPECT_EQ(two.mLineRLineList[0]->GetColor(), (Color{0.1f, 0.1f, 0.1f, 1}));

    // Raising the front node to its top turns the lines above it white, through the button.
    SetLevel(1, MNode(1).MaxLevel - 1);
    // Node 1 is one level short of its top, and ten points are more than that level costs, so what
    // ends the raising is the maximum and not the purse.
    Set(Cfg::PropsType::CP, 10);
    Select(*page, 1);
    Tap(page->Comps.mBtnEnhance->GetGameObject());
    Seconds(0.2);  // a button that repeats when held clicks once the double-click wait is over
    EXPECT_EQ(Level(1), MNode(1).MaxLevel);
    EXPECT_EQ(two.mLineRLineList[0]->GetColor(), (Color{1, 1, 1, 1}));
    // The line of node 4 stays dark: a line takes its colour from its own front node, not from
    // progress elsewhere in the tree.
    EXPECT_EQ(CellOf(*page, 4)->mLineRLineList[0]->GetColor(), (Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_FALSE(Shown(page->Comps.mBtnEnhance));
}

TEST_F(MasteryBookWindowsTest, NodeLabelsAndTipsFollowTheMaxLevel)
{
    struct Case
    {
        int max, level;
        std::string label;
        int tip;  // 0: hidden
    };
    // With a maximum of 150 the label is the bare level and tip 800012 shows; with a maximum of 5
    // it reads level/maximum, and tip 800004 appears only at 5/5.
    const Case cases[] = {{150, 3, "3", 800012}, {150, 0, "0", 800012}, {5, 3, "3/5", 0}, {5, 5, "5/5", 800004}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Both the maximum and the level are set before the page opens, and the page is closed
        // after each case, so every case is drawn from its own values.
        MNode(5).MaxLevel = c.max;
        SetLevel(5, c.level);
        UIMastery* page = OpenMastery();
        MasteryStatsComps& cell = *CellOf(*page, 5);
        EXPECT_EQ(cell.mTmpLevel->GetText(), c.label);
        EXPECT_EQ(Shown(cell.mTmpMaxTips), c.tip != 0);
        if (c.tip != 0)
        {
            EXPECT_EQ(cell.mTmpMaxTips->GetText(), Text(c.tip));
        }
        // The grey backing depends on the level alone: it shows for 0 of 150 and not for 3 of 5.
        EXPECT_EQ(Shown(cell.mTransBgGray), c.level == 0);
        UniWindowHelper::CloseWindow<UIMastery>();
        Frame();
    }
}

TEST_F(MasteryBookWindowsTest, TheDetailTruncatesAndALockedNodePreviewsItsFirstLevel)
{
    // Chosen to leave a fraction: 250 hundredths are 2.5 percent and must read 2%, which rounding
    // up would turn into 3%. The time value uses a larger scale: two levels of 50000 read as 10S.
    MNode(2).StatsValue.Value = BigInteger(250);
    MNode(8).StatsValue.Value = BigInteger(50000);
    UIMastery* page = OpenMastery();
    ASSERT_NE(page, nullptr);
    auto& c = page->Comps;
    // Builds the expected line from the same language format the page uses, so the test does not
    // depend on the wording.
    auto line = [](int stat, const std::string& value)
    { return Platform::Format::Composite(Text(800005), {Text(stat), value}); };
    const int hp = Cfg::Battle::TbStats::Instance()->GetByStatsType(Cfg::StatsType::HP)->Name;
    const int time = Cfg::Battle::TbStats::Instance()->GetByStatsType(Cfg::StatsType::BattleTimeLimit)->Name;

    Select(*page, 2);  // locked: node 1 below its top
    // A locked node has no current bonus to show, so this line previews level one, and both the
    // next-level line and the button stay hidden.
    EXPECT_EQ(c.mTmpCurLevelInfo->GetText(), line(hp, "2%"));
    EXPECT_FALSE(Shown(c.mTransNextLevelInfo));
    EXPECT_FALSE(Shown(c.mBtnEnhance));

    SetLevel(1, MNode(1).MaxLevel);
    Select(*page, 2);
    // Once node 1 is at its top, node 2 is open at level 0: the current line drops to 0% and the
    // 2% moves to the green next line.
    EXPECT_EQ(c.mTmpCurLevelInfo->GetText(), line(hp, "0%"));
    EXPECT_EQ(c.mTmpNextLevelInfo->GetText(), line(hp, "<color=green>2%</color>"));

    // Node 8 is reached by filling 4, 7 and 2 directly. The order of these writes does not matter,
    // since nothing checks the prerequisites here.
    SetLevel(4, MNode(4).MaxLevel);
    SetLevel(7, MNode(7).MaxLevel);
    SetLevel(2, MNode(2).MaxLevel);
    SetLevel(8, 2);
    Select(*page, 8);
    EXPECT_EQ(c.mTmpCurLevelInfo->GetText(), line(time, "10S"));
    EXPECT_EQ(c.mTmpCostResName->GetText(), "CP");
}

TEST_F(MasteryBookWindowsTest, HoldingTheUpgradeRaisesUntilThePointsRunOut)
{
    Set(Cfg::PropsType::CP, 3);
    UIMastery* page = OpenMastery();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Comps.mRedPointCompsBtnEnhance.mGameObject));
    // Three points buy three levels, and the two-second hold goes on after that. The level must
    // stop at exactly 3 with nothing left, and the further attempt brings a tip.
    Pointer().Hold(page->Comps.mBtnEnhance->GetGameObject(), 2.0);
    Frames(2);
    EXPECT_EQ(Level(1), 3);
    EXPECT_EQ(Held(Cfg::PropsType::CP), BigInteger(0));
    EXPECT_FALSE(m_Tips.empty());
    EXPECT_TRUE(Shown(page->Comps.mTransEnhanceGray));
    EXPECT_EQ(page->Comps.mTmpEnhanceResNum->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(MasteryBookWindowsTest, TheResetClearsTheTreeShownAndPaysOnlyAtAConfirmThatCanPay)
{
    const std::int32_t fee = Cfg::Global::TbCommon::Instance()->Data().MasteryResetCost;
    SetLevel(1, 4);
    SetLevel(10, 3);
    // Exactly the fee, the lowest amount that opens the dialog; the later steps go one below it
    // and back to it.
    Set(Cfg::PropsType::Gem, fee);
    UIMastery* page = OpenMastery();
    ASSERT_NE(page, nullptr);
    auto& c = page->Comps;

    // The promotion toggle shows the promotion tree.
    Tap(c.mTglPromotion->GetGameObject());
    Frames(2);
    EXPECT_TRUE(page->ShowsPromotion());
    // The promotion tree is laid out in reverse too, so its last node, 13, takes cell 0. The
    // selection falls on node 10, which at level 3 is not at its top.
    EXPECT_EQ(c.mMasteryStatsCompsStatsList[0].CfgMastery->Id, 13);
    EXPECT_EQ(page->Selected()->Id, 10);
    EXPECT_EQ(c.mTmpCostResName->GetText(), "PP");

    Tap(c.mBtnReset->GetGameObject());
    Frame();
    ASSERT_EQ(m_Confirms.size(), 1u);
    EXPECT_FALSE(m_Confirms[0].MaskIsConfirm);
    // The gems went elsewhere while the dialog was up: nothing is paid or cleared.
    Set(Cfg::PropsType::Gem, fee - 1);
    // The callback checks the gems again when it is called, not just when the dialog opened. With
    // fee - 1 held it must leave both the levels and the gems alone.
    m_Confirms[0].OnConfirm();
    EXPECT_EQ(Level(10), 3);
    EXPECT_EQ(Held(Cfg::PropsType::Gem), BigInteger(fee - 1));
    EXPECT_EQ(m_Tips.back(), "钻石不足！");

    Set(Cfg::PropsType::Gem, fee);
    const BigInteger pp = Held(Cfg::PropsType::PP);
    // The refused answer changed nothing, so the same callback can be called again, and with the
    // full fee it now goes through.
    m_Confirms[0].OnConfirm();
    EXPECT_EQ(Level(10), 0);
    EXPECT_EQ(Level(1), 4);  // the common tree, not shown, keeps its levels
    EXPECT_EQ(Held(Cfg::PropsType::Gem), BigInteger(0));
    // The refund is the levels times the cost per level: node 10 at level 3 gives back three times
    // its cost, on top of the points held before.
    EXPECT_EQ(Held(Cfg::PropsType::PP), pp + BigInteger(3 * MNode(10).Cost));

    // Too few gems: the tip, no dialog.
    Tap(c.mBtnReset->GetGameObject());
    Frame();
    EXPECT_EQ(m_Confirms.size(), 1u);
    EXPECT_EQ(m_Tips.back(), "钻石不足！");
}

TEST_F(MasteryBookWindowsTest, TheMasteryHelpRevealsItsRowsHalfASecondApartOnEveryOpen)
{
    for (int round = 0; round < 2; ++round)
    {
        UIMasteryHelp* help = Open<UIMasteryHelp>();
        ASSERT_NE(help, nullptr);
        auto& rows = help->Comps.mHelpTipsCompsTipsList;
        EXPECT_TRUE(Shown(rows[0].mGameObject));
        EXPECT_FALSE(Shown(rows[1].mGameObject));
        // The first row is there at once and the others follow at 0.5, 1.0, 1.5 and 2.0 seconds.
        // At 0.55 the second is up and the third is not; 1.6 more makes 2.15, past the fifth.
        Seconds(0.55);
        EXPECT_TRUE(Shown(rows[1].mGameObject));
        EXPECT_FALSE(Shown(rows[2].mGameObject));
        Seconds(1.6);
        EXPECT_TRUE(Shown(rows[4].mGameObject));
        Tap(help->Comps.mBtnClose->GetGameObject());
        Frame();
        // Checks the row's own flag, because a closed window would hide it anyway. The rows must
        // be switched off on closing or the second round would start with all of them up.
        EXPECT_FALSE(rows[4].mGameObject->ActiveSelf());
    }
}

// A row's next level is the lowest level of its items, at least one above its own.
TEST_F(MasteryBookWindowsTest, BookRowsJumpToTheLevelTheirItemsShare)
{
    struct Case
    {
        const char* name;
        std::vector<int> itemLevels;  // skills 1-4, 0: not owned
        int rowLevel;
        int next;
        bool up;
    };
    // The next level is max(lowest item, row + 1). Items 7, 8, 9, 7 at row 2 give 7, and the row
    // can rise; 2, 2, 2, 2 at row 2 give 3, which the items do not reach. At row 10 the items
    // allow 12, but the row is at its cap.
    const Case cases[] = {
        {"one item not owned", {3, 3, 3, 0}, 0, 1, false},
        {"all at seven, row at two", {7, 8, 9, 7}, 2, 7, true},
        {"all below the next", {2, 2, 2, 2}, 2, 3, false},
        {"at the cap", {12, 12, 12, 12}, 10, 12, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record().SkillData->SkillsLevel.clear();
        // An item not owned is left out of the map instead of being stored as level 0. The map was
        // cleared above so that an entry of the previous case cannot fill the gap.
        for (size_t i = 0; i < c.itemLevels.size(); ++i)
            if (c.itemLevels[i] > 0)
                OwnSkill(int(i) + 1, c.itemLevels[i]);
        (*Record().PictorialBookLevels)[5] = c.rowLevel;
        UIPictorialBook* book = Open<UIPictorialBook>();
        ASSERT_NE(book, nullptr);
        Frames(2);
        EXPECT_EQ(book->Index(), 0);
        EXPECT_EQ(book->NextLevel(BookRow(5)), c.next);
        PictorialBookCellComps& cell = book->Comps.mPictorialBookCellCompsCellList[0];
        EXPECT_EQ(Shown(cell.mTransarrow), c.up);
        EXPECT_EQ(cell.mBtnIntensify->Interactable(), c.up);
        EXPECT_EQ(Shown(cell.mTransMaxLv), c.rowLevel >= 10);
        // Only the fourth item is ever missing in these cases, so back() tells whether the row
        // lacks an item.
        EXPECT_EQ(Shown(cell.mImgMask), c.itemLevels.back() == 0);
        const PictorialBookBoxComps& last = cell.mPictorialBookBoxCompsBoxList[3];
        if (c.itemLevels.back() == 0)
        {
            EXPECT_EQ(last.mTmpLv->GetText(), Platform::Format::Composite("{0}.{1}/{2}", {Text(10001), 0, c.next}));
            EXPECT_EQ(last.mTmpLv->GetColor(), (Color{1, 0, 0, 1}));
            EXPECT_FLOAT_EQ(last.mImgMask->GetColor().a, 0.65f);
        }
        // The row has four items, so the fifth box is spare and must be hidden.
        EXPECT_FALSE(Shown(cell.mPictorialBookBoxCompsBoxList[4].mGameObject));
        if (c.up)
        {
            // The green text is the gain of the whole jump, the value at level 7 less the value at
            // level 2, and not that of a single level.
            const auto value = [&](int level) { return BigInteger(BookRow(5).UpgradeValue.GetValue(level)); };
            EXPECT_NE(cell.mTmpaddition->GetText().find(
                          "<color=green>+" + Game::BigIntegerFormatter::AAFormatPercent(value(c.next) - value(c.rowLevel))),
                      std::string::npos);
            Tap(cell.mBtnIntensify->GetGameObject());
            Seconds(0.6);
            EXPECT_EQ(BookLevel(5), c.next);
            // At level 7 the next step would be 8, above the lowest item at 7, so the arrow must
            // go.
            EXPECT_FALSE(Shown(cell.mTransarrow));
        }
        else
        {
            Tap(cell.mBtnIntensify->GetGameObject());
            // Waits as long as the rising case does, so a raise that arrived late would be noticed
            // as well.
            Seconds(0.6);
            EXPECT_EQ(BookLevel(5), c.rowLevel);
        }
        UniWindowHelper::CloseWindow<UIPictorialBook>();
        Frames(2);
    }
}

TEST_F(MasteryBookWindowsTest, BookTabsShowTheirKindAndKeepTheTabSelected)
{
    UIPictorialBook* book = Open<UIPictorialBook>();
    ASSERT_NE(book, nullptr);
    Tap(book->Comps.mBtnTabPet->GetGameObject());
    Frame();
    EXPECT_EQ(book->Index(), 1);
    auto& cells = book->Comps.mPictorialBookCellCompsCellList;
    // The pet tab has two rows, so the third cell, filled or not under the skill tab, must be off.
    EXPECT_TRUE(cells[1].mGameObject->ActiveSelf());
    EXPECT_FALSE(cells[2].mGameObject->ActiveSelf());
    EXPECT_TRUE(book->Comps.mTransbottom->GetTransform().GetChild(1).GetChild(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(book->Comps.mTransbottom->GetTransform().GetChild(0).GetChild(1).GetGameObject().ActiveSelf());
    UniWindowHelper::CloseWindow<UIPictorialBook>();
    Frames(2);
    // Closing keeps the window object, and the next open returns the same one with its tab index
    // intact.
    EXPECT_EQ(Open<UIPictorialBook>(), book);
    EXPECT_EQ(book->Index(), 1);
    // Rows that can rise come first, then the ad-locked ones.
    OwnSkill(5, 3);
    OwnSkill(6, 3);
    BookRow(5).LockCfg.LockType = Cfg::LockType::Ad;
    BookRow(5).LockCfg.LockParams = {28};  // the book's ad
    // Coming back from the pet tab makes the list be worked out again with the levels and the lock
    // set above.
    Tap(book->Comps.mBtnTabSkill->GetGameObject());
    Frame();
    // These are row positions, not ids: row 5 is position 0 and, now locked behind an ad, falls
    // behind position 1.
    EXPECT_EQ(book->RewardIds(), (std::vector<int>{1, 0}));
}

TEST_F(MasteryBookWindowsTest, TheHubOpensOnePageAtATimeBehindItsUnlocks)
{
    UIPictorialBookTab* hub = Open<UIPictorialBookTab>();
    ASSERT_NE(hub, nullptr);
    Frames(2);
    EXPECT_TRUE(Stack().HasWindow(UIPictorialBookTab::Pages[0]));
    Tap(hub->Comps.mBtnTabBook->GetGameObject());
    Frames(3);
    EXPECT_FALSE(Stack().HasWindow(UIPictorialBookTab::Pages[0]));
    EXPECT_TRUE(Stack().HasWindow(UIPictorialBookTab::Pages[1]));
    EXPECT_EQ(hub->LastTabUIIndex(), 1);
    UniWindowHelper::CloseWindow<UIPictorialBookTab>();
    Frames(2);
    // The page belongs to the hub, so closing the hub must take its page along.
    EXPECT_FALSE(Stack().HasWindow(UIPictorialBookTab::Pages[1]));

    // A locked tab: its reason as a tip, the page and the selection stay.
    Record().MaxMainStageId = 1;
    Record().MainStageId = 1;
    // Asks for tab 1 directly while the stage is too low. The index 1 expected below is the one
    // kept from the earlier selection, since this request is refused.
    hub = Open<UIPictorialBookTab>({1});
    Frames(2);
    EXPECT_FALSE(Stack().HasWindow(UIPictorialBookTab::Pages[1]));
    EXPECT_FALSE(m_Tips.empty());
    EXPECT_EQ(hub->LastTabUIIndex(), 1);
    // The fourth child of the tab button is the part switched on while the tab is locked.
    EXPECT_TRUE(hub->Comps.mBtnTabBook->GetTransform().GetChild(3).GetGameObject().ActiveSelf());
}

}  // namespace Ostrand::UI::Testing
