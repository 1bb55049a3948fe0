// The relic windows over a fixture record: the relics page and its cells, the class detail with its
// enhance, equip and ad routes, the collection with its folding headers, and the new-relic popup,
// driven by taps, holds and ticks.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/global/CfgProps.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "config/relic/CfgRelicEnhance.h"
#include "core/data/LocalDataKeys.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/growth/UINewRelic.h"
#include "ui/growth/UIRelic.h"
#include "ui/growth/UIRelicCollect.h"
#include "ui/growth/UIRelicSelect.h"
#include "ui/shell/UICommAdTip.h"

namespace Ostrand::UI::Testing
{

using Cfg::RelicClass;
using Platform::BigInteger;
using Platform::Color;

namespace
{

// Null counts as hidden, and so does an active part under an inactive parent. An EXPECT_FALSE on
// this therefore passes for a part that was never bound as well.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// The result is dereferenced without a null check throughout, so pass only classes that have a
// row.
const Cfg::Relic::CfgRelicClass* ClassRow(RelicClass relicClass)
{
    return Cfg::Relic::TbRelicClass::Instance()->GetOrDefault(relicClass);
}
// The cast writes into the loaded table row itself, so code reading that row sees the edit. It
// notifies nobody: edit before opening the window, or send an event that redraws it.
Cfg::Relic::CfgRelicClass& EditClass(RelicClass relicClass)
{
    return const_cast<Cfg::Relic::CfgRelicClass&>(*ClassRow(relicClass));
}
Cfg::Relic::CfgRelic& EditRelic(int id)
{
    return const_cast<Cfg::Relic::CfgRelic&>(*Cfg::Relic::TbRelic::Instance()->GetOrDefault(id));
}
const BigInteger& DrawCost(int id) { return Cfg::Relic::TbRelic::Instance()->GetOrDefault(id)->Cost; }
// `level` is the level being bought, not the one held: a relic at level 5 pays the row of level 6.
const BigInteger& EnhanceCost(RelicClass relicClass, int level)
{
    return Cfg::Relic::TbRelicEnhance::Instance()->GetOrDefault(relicClass, level)->Cost;
}
// Builds the label that both the grid cell and the detail show: text 10001, a space and the
// number, so level 3 ends in " 3".
std::string LevelText(int level) { return Platform::Format::Composite("{0} {1}", {Text(10001), level}); }

// A cell as it shows: M lock mask, L lock mark, E equipped mark, S selection frame, C class icon,
// T class badge, R relic icon, and its level label ('-' without one).
std::string Look(const RelicGridComps& cell)
{
    // Seven flags in a fixed order, a dot for each part not shown, then a space and the label.
    // "..E...R -" is the equipped mark over a relic icon with no level. The expected strings in
    // the tests depend on this order.
    std::string look;
    look += Shown(cell.mTransLockMask) ? 'M' : '.';
    look += Shown(cell.mTransLock) ? 'L' : '.';
    look += Shown(cell.mTransEquiped) ? 'E' : '.';
    look += Shown(cell.mTransBgSelect) ? 'S' : '.';
    look += Shown(cell.mImgTypeIcon) ? 'C' : '.';
    look += Shown(cell.mImgTypeTag) ? 'T' : '.';
    look += Shown(cell.mImgUsingIcon) ? 'R' : '.';
    look += ' ';
    look += Shown(cell.mTmpLevel) ? cell.mTmpLevel->GetText() : std::string("-");
    return look;
}

}  // namespace

// The log hook and the listeners collect what the windows report, and the tests assert on those
// lists. The helpers stage the record beneath the windows, some through the data manager and some
// by writing its fields directly.
class RelicWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Installed after the base setup, so m_Errors holds only what is logged from here on.
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // A missing text is caught by its message whatever its log type, so a window that
                // asks for an unknown text id also fails the tests that expect no errors.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
        m_Listeners.Add<Game::OpenMainTabUIEvent>(
            [this](Game::OpenMainTabUIEvent& m) { m_Tabs.emplace_back(m.Index, m.SubIndex); });
    }
    void TearDown() override
    {
        // The listeners and the hook capture `this`, so they are removed before the base teardown;
        // nothing sent or logged after that can reach the fixture's lists.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    void SetCoins(int amount)
    {
        // Coins change by a delta rather than by writing the record, which lets an open page
        // refresh its counter. Going from cost - 1 to cost + 5 sends +6; a lower target sends a
        // negative delta.
        const BigInteger held = m_Data->GetPropsNum(Cfg::PropsType::RelicCoin, 0);
        m_Data->HandlePropsDelta(Cfg::PropsType::RelicCoin, BigInteger(amount) - held, 0, false,
                                 Game::PropsDeltaType::None);
    }
    BigInteger Coins() { return m_Data->GetPropsNum(Cfg::PropsType::RelicCoin, 0); }
    // Owned through the relic prop, as a draw grants it, then raised to `level`.
    void Own(int id, int level = 1)
    {
        // A relic already owned is not granted twice; a second call only changes its level.
        if (!m_Data->IsRelicOwned(id))
        {
            m_Data->HandlePropsDelta(Cfg::PropsType::Relic, 1, id, false, Game::PropsDeltaType::None);
        }
        // The level is written straight into the record, past the data manager, so the red dots
        // and the total stats that depend on it are recomputed by hand afterwards.
        Record().RelicData->RelicLevel[id] = level;
        m_Data->RefreshRelicRedDot();
        m_Data->RefreshRelicTotalStats();
    }
    // Writes the slot directly with no check that the relic is owned or exists, which is what lets
    // a test equip 999. No event is sent, so call it before opening the windows.
    void Equip(RelicClass relicClass, int id) { Record().RelicData->UsingRelicIds[std::size_t(relicClass)] = id; }
    int Equipped(RelicClass relicClass) { return Record().RelicData->UsingRelicIds[std::size_t(relicClass)]; }
    // at() throws for an id without a level entry, so ask only about relics the test has made
    // owned.
    int Level(int id) { return Record().RelicData->RelicLevel.at(id); }

    UIRelicSelect* OpenSelect(RelicClass relicClass, int id)
    {
        // An id of 0 names no relic and leaves the choice of the first one shown to the window.
        return Open<UIRelicSelect>({ClassRow(relicClass), id});
    }
    RelicGridComps& PanelCell(UIRelic& page, RelicClass relicClass)
    {
        return page.Comps.mRelicGridCompsRelicList[std::size_t(relicClass)];
    }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Tips;
    std::vector<Cfg::SoundType> m_Sounds;
    // Index first, SubIndex second, as the package test compares them.
    std::vector<std::pair<int, int>> m_Tabs;
};

TEST_F(RelicWindowsTest, EachWindowOpensOverANewAccountWithEveryTextAndAsset)
{
    ASSERT_NE(Open<UIRelic>({true}), nullptr);
    ASSERT_NE(OpenSelect(RelicClass::Stone, 0), nullptr);
    ASSERT_NE(Open<UIRelicCollect>(), nullptr);
    ASSERT_NE(Open<UINewRelic>({1}), nullptr);
    // Lets the four windows run for a second, so errors logged after the opening itself are
    // collected before the check.
    Seconds(1);
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// The four modes of the shared cell, each over the record it reads.
TEST_F(RelicWindowsTest, TheRelicCellDrawsEachModeFromTheRecord)
{
    // The whole record is staged before the first window opens, because the cells are compared as
    // they were drawn on opening.
    Own(1, 3);
    Equip(RelicClass::Stone, 1);
    Own(2);  // Book: owned, nothing equipped
    Own(4);
    Equip(RelicClass::Horn, 999);  // a record naming a relic the tables lack
    UIRelic* page = Open<UIRelic>({false});
    ASSERT_NE(page, nullptr);
    // Opened on 8 while 1 is equipped, so the selection frame and the equipped mark fall on
    // different cells and can be told apart.
    UIRelicSelect* detail = OpenSelect(RelicClass::Stone, 8);
    ASSERT_NE(detail, nullptr);
    UIRelicCollect* collect = Open<UIRelicCollect>();
    ASSERT_NE(collect, nullptr);
    auto& list = detail->Comps.mRelicGridCompsRelicList;
    auto& rows = collect->Comps.mRelicCollectCompsCollectList;

    struct Case
    {
        const char* mode;
        const RelicGridComps* cell;
        std::string look;
    };
    // Among these cells only a grid cell with a relic carries a level label. MagicLamp reads as
    // locked with none of its relics owned; the draw test sees the same cell lose its mask once
    // relic 3 arrives. The id without a row leaves its cell blank, without even the class icon.
    const Case cases[] = {
        {"grid, equipped", &PanelCell(*page, RelicClass::Stone), ".....TR " + LevelText(3)},
        {"grid, none equipped", &PanelCell(*page, RelicClass::Book), "....C.. -"},
        {"grid, equipped id without a row", &PanelCell(*page, RelicClass::Horn), "....... -"},
        {"lock", &PanelCell(*page, RelicClass::MagicLamp), "ML..C.. -"},
        {"list, equipped", &list[0], "..E...R -"},
        {"list, selected and not owned", &list[1], "M..S..R -"},
        {"list, not owned", &list[2], "M.....R -"},
        {"collect, equipped", &rows[0].mRelicGridCompsRelic, "..E...R -"},
        {"collect, not owned", &rows[1].mRelicGridCompsRelic, "M.....R -"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Look(*c.cell), c.look);
    }
    // The active background follows ownership: row 0 is the owned relic 1, row 1 a relic not
    // owned.
    EXPECT_TRUE(Shown(rows[0].mTransActiveBg));
    EXPECT_FALSE(Shown(rows[1].mTransActiveBg));
    // Exactly one error: the unknown id is reported once although three windows are open over the
    // same record.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("no relic 999"), std::string::npos) << m_Errors[0];
}

TEST_F(RelicWindowsTest, PanelCellsOpenTheClassDetailOrTipALockedClass)
{
    Own(1, 3);
    Equip(RelicClass::Stone, 1);
    Own(2);
    UIRelic* page = Open<UIRelic>({true});
    ASSERT_NE(page, nullptr);

    Tap(PanelCell(*page, RelicClass::MagicLamp).mBtnBg->GetGameObject());
    // A few frames pass first, so that the missing window below means the tap was refused and not
    // merely still pending.
    Frames(3);
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(810011)});
    EXPECT_FALSE(Stack().HasWindow<UIRelicSelect>());

    struct Case
    {
        RelicClass relicClass;
        int shown;
    };
    // Stone opens on its equipped relic. Book has nothing equipped and opens on relic 2, which is
    // owned.
    for (const Case c : {Case{RelicClass::Stone, 1}, Case{RelicClass::Book, 2}})
    {
        Tap(PanelCell(*page, c.relicClass).mBtnBg->GetGameObject());
        ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIRelicSelect>(); }));
        UIRelicSelect* detail = Stack().GetWindow<UIRelicSelect>();
        EXPECT_EQ(detail->SelectId(), c.shown);
        EXPECT_EQ(detail->Comps.mTmpTypeName->GetText(), Text(ClassRow(c.relicClass)->Name));
        Tap(detail->Comps.mBtnClose->GetGameObject());
        // Wait until the detail is gone; otherwise the next pass could take the closing window for
        // the one its own tap opens.
        ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIRelicSelect>(); }));
    }
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// The draw takes the first free relic not owned, in table order; short coins tip and open nothing.
TEST_F(RelicWindowsTest, TheDrawTakesTheNextFreeRelicAndShortCoinsOnlyTip)
{
    // Relic 2 sits between the owned 1 and the free 3, so the draw has to step over it and the
    // price shown must be that of 3.
    EditRelic(2).LockCfg.LockType = Cfg::LockType::Ad;  // never drawn, nor counted by the draw
    EditRelic(2).LockCfg.LockParams = {32};
    Own(1);
    // One coin short of the price of relic 3. The cost must fit an int here, since value() throws
    // on an empty result.
    SetCoins(DrawCost(3).TryToInt32().value() - 1);
    UIRelic* page = Open<UIRelic>({true});
    ASSERT_NE(page, nullptr);
    UIRelicComps& c = page->Comps;
    // The progress total is the size of the whole table, relic 2 included, even though the draw
    // passes over it.
    const int total = static_cast<int>(Cfg::Relic::TbRelic::Instance()->DataList().size());
    EXPECT_EQ(c.mTmpNumProgress->GetText(), Platform::Format::Composite("{0}{1}/{2}", {Text(810001), 1, total}));
    EXPECT_EQ(c.mTmpSearchCost->GetText(), Game::BigIntegerFormatter::AAFormat(DrawCost(3)));
    EXPECT_EQ(c.mTmpSearchCost->GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(Shown(c.mTransSearchGray));

    Tap(c.mBtnSearch->GetGameObject());
    Frames(3);
    EXPECT_EQ(m_Tips.size(), 1u);
    EXPECT_FALSE(Stack().HasWindow<UINewRelic>());
    EXPECT_FALSE(m_Data->IsRelicOwned(3));

    // More coins refresh the counter, not the cost's colour.
    SetCoins(DrawCost(3).TryToInt32().value() + 5);
    EXPECT_EQ(c.mTmpNumProps->GetText(), Game::BigIntegerFormatter::AAFormat(Coins()));
    EXPECT_EQ(c.mTmpSearchCost->GetColor(), Color(1, 0, 0, 1));

    Tap(c.mBtnSearch->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UINewRelic>(); }));
    EXPECT_TRUE(m_Data->IsRelicOwned(3));
    EXPECT_FALSE(m_Data->IsRelicOwned(2));
    // Cost + 5 was held and the draw took exactly the cost; the refused tap before it took
    // nothing.
    EXPECT_EQ(Coins(), BigInteger(5));
    EXPECT_EQ(Stack().GetWindow<UINewRelic>()->UserDatas().Get<int>(0), 3);
    // The relic that came refreshed the count, the next cost and its colour, and its class's cell.
    EXPECT_EQ(c.mTmpNumProgress->GetText(), Platform::Format::Composite("{0}{1}/{2}", {Text(810001), 2, total}));
    // With 1 and 3 owned and 2 passed over, the next draw is 4.
    EXPECT_EQ(c.mTmpSearchCost->GetText(), Game::BigIntegerFormatter::AAFormat(DrawCost(4)));
    // The class is now unlocked but has nothing equipped, so the cell falls back to the class icon
    // without mask or lock mark.
    EXPECT_EQ(Look(PanelCell(*page, RelicClass::MagicLamp)), "....C.. -");

    // Every drawable relic owned: the draw is gone.
    for (const Cfg::Relic::CfgRelic* row : Cfg::Relic::TbRelic::Instance()->DataList())
    {
        // Relic 2 keeps its ad lock and stays out, so the draw button must go although the table
        // still holds a relic not owned.
        if (row->LockCfg.LockType == Cfg::LockType::None)
            Own(row->Id);
    }
    // Makes the open page look at the record again now that the loop has filled it.
    Game::RelicUnlockedEvent::SendEventMessage(3);
    EXPECT_FALSE(Shown(c.mBtnSearch));
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(RelicWindowsTest, TheDetailBrowsesWithWrapAndShowsWhatTheShownRelicAllows)
{
    // Level 2 rather than the default 1, so the level label checked below must come from the
    // record.
    Own(8, 2);
    UIRelicSelect* detail = OpenSelect(RelicClass::Stone, 0);
    ASSERT_NE(detail, nullptr);
    UIRelicSelectComps& c = detail->Comps;
    const std::vector<int>& ids = ClassRow(RelicClass::Stone)->Ids;
    // Opened with id 0 and nothing equipped in this class, the detail starts on the first relic
    // listed, although it is 8 that is owned.
    EXPECT_EQ(detail->SelectId(), ids.front());

    struct Step
    {
        UIButtonSuper* button;
        int shown;
    };
    // Left from the first wraps to the last, right wraps back to the first, and one more right
    // lands on ids[1], relic 8, which the checks after the loop rely on.
    const Step steps[] = {{c.mBtnLeft, ids.back()}, {c.mBtnRight, ids.front()}, {c.mBtnRight, ids[1]}};
    for (const Step& s : steps)
    {
        Tap(s.button->GetGameObject());
        Frame();
        EXPECT_EQ(detail->SelectId(), s.shown);
        // Each cell is compared, not just the chosen one, so a frame left behind on the previous
        // selection fails too.
        for (std::size_t k = 0; k < ids.size(); ++k)
            EXPECT_EQ(Shown(c.mRelicGridCompsRelicList[k].mTransBgSelect), ids[k] == s.shown) << k;
    }
    // Relic 8, owned at level 2 and not equipped: equip and enhance, no not-owned mark.
    EXPECT_EQ(c.mTmpCurLevel->GetText(), LevelText(2));
    EXPECT_TRUE(Shown(c.mBtnEquip));
    EXPECT_TRUE(Shown(c.mBtnEnhance));
    EXPECT_FALSE(Shown(c.mTransNotOwned));
    EXPECT_FALSE(Shown(c.mTransEquiped));
    // Relic 1, drawable and not drawn: the not-owned mark only.
    Tap(c.mRelicGridCompsRelicList[0].mBtnBg->GetGameObject());
    Frame();
    EXPECT_EQ(detail->SelectId(), ids[0]);
    EXPECT_TRUE(Shown(c.mTransNotOwned));
    EXPECT_FALSE(Shown(c.mBtnEquip));
    EXPECT_FALSE(Shown(c.mBtnEnhance));
    // Relic 1 comes from the draw, so not being owned offers no ad route.
    EXPECT_FALSE(Shown(c.mBtnAd));

    // Back on 8: equip it.
    Tap(c.mRelicGridCompsRelicList[1].mBtnBg->GetGameObject());
    Frame();
    Tap(c.mBtnEquip->GetGameObject());
    Frame();
    EXPECT_EQ(Equipped(RelicClass::Stone), 8);
    EXPECT_TRUE(Shown(c.mTransEquiped));
    // The list cell has to redraw along with the detail's own equipped mark.
    EXPECT_TRUE(Shown(c.mRelicGridCompsRelicList[1].mTransEquiped));
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(RelicWindowsTest, EnhanceBuysALevelPerTapAndRepeatsWhileHeldUpToTheTop)
{
    const int top = ClassRow(RelicClass::Stone)->MaxLevel;
    // Four levels below the top: the single tap below takes one and the hold takes the other
    // three.
    Own(1, top - 4);
    SetCoins(0);
    UIRelicSelect* detail = OpenSelect(RelicClass::Stone, 1);
    ASSERT_NE(detail, nullptr);
    UIRelicSelectComps& c = detail->Comps;
    // At level top - 4 the price shown is the row of top - 3, the level the next tap would buy.
    EXPECT_EQ(c.mTmpEnhanceCost->GetText(), Game::BigIntegerFormatter::AAFormat(EnhanceCost(RelicClass::Stone, top - 3)));
    EXPECT_EQ(c.mTmpEnhanceCost->GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(Shown(c.mTransEnhanceGray));

    // Short: the not-enough tip and no change. A button with a long press delivers its tap after
    // its double-tap interval.
    Tap(c.mBtnEnhance->GetGameObject());
    Frames(10);
    EXPECT_EQ(Level(1), top - 4);
    EXPECT_EQ(m_Tips.size(), 1u);

    // Coins that come while the detail is open leave the cost's colour until the next level.
    SetCoins(1000000);
    EXPECT_EQ(c.mTmpEnhanceCost->GetColor(), Color(1, 0, 0, 1));
    Tap(c.mBtnEnhance->GetGameObject());
    Frames(10);
    EXPECT_EQ(Level(1), top - 3);
    EXPECT_EQ(c.mTmpCurLevel->GetText(), LevelText(top - 3));
    // One tap pays for one level only; the earlier short tap cost nothing.
    EXPECT_EQ(Coins(), BigInteger(1000000) - EnhanceCost(RelicClass::Stone, top - 3));
    // Buying the level redraws the cost, and it turns white because the coins left cover the next
    // level.
    EXPECT_EQ(c.mTmpEnhanceCost->GetColor(), Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown(c.mTransEnhanceGray));

    // A long hold climbs to the top, where the button goes and the repeats end.
    Pointer().Hold(c.mBtnEnhance->GetGameObject(), 5.0);
    Frames(3);
    EXPECT_EQ(Level(1), top);
    EXPECT_FALSE(Shown(c.mBtnEnhance));
    EXPECT_EQ(c.mTmpCurLevel->GetText(), LevelText(top));
    // Still only the tip from the first short tap: reaching the top while held adds none, and the
    // coins last all the way.
    EXPECT_EQ(m_Tips.size(), 1u);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// A class listing fewer than four relics hides its spare cells in the detail and its spare rows in
// the collection, and the arrows wrap over what it lists.
TEST_F(RelicWindowsTest, AClassWithFewerThanFourRelicsHidesItsSpareCellsAndRows)
{
    // Cut before either window opens, as both lay themselves out from this list.
    EditClass(RelicClass::Book).Ids = {2, 9};
    Own(9);
    UIRelicSelect* detail = OpenSelect(RelicClass::Book, 9);
    ASSERT_NE(detail, nullptr);
    auto& cells = detail->Comps.mRelicGridCompsRelicList;
    // The detail keeps its four cells whatever the class lists; the two beyond the list are hidden
    // rather than removed.
    const bool shownCells[] = {true, true, false, false};
    for (std::size_t k = 0; k < cells.size(); ++k)
        EXPECT_EQ(Shown(cells[k].mBtnBg), shownCells[k]) << k;
    // 9 is the last of the two, so right wraps to 2 and left wraps back to 9, without stopping on
    // a hidden cell.
    Tap(detail->Comps.mBtnRight->GetGameObject());
    Frame();
    EXPECT_EQ(detail->SelectId(), 2);
    Tap(detail->Comps.mBtnLeft->GetGameObject());
    Frame();
    EXPECT_EQ(detail->SelectId(), 9);

    UIRelicCollect* collect = Open<UIRelicCollect>();
    ASSERT_NE(collect, nullptr);
    auto& rows = collect->Comps.mRelicCollectCompsCollectList;
    const int per = UIRelicCollectComps::RowsPerClass;
    // Each class has a fixed block of rows starting at class * RowsPerClass. With Book at 1 and
    // four rows per class, rows 4 and 5 hold relics 2 and 9, 6 and 7 are hidden, and 8 begins the
    // next class.
    const std::size_t book = std::size_t(RelicClass::Book) * per;
    EXPECT_TRUE(Shown(rows[book].mRelicGridCompsRelic.mBtnBg));
    EXPECT_EQ(rows[book + 1].CfgRelic->Id, 9);
    EXPECT_FALSE(Shown(rows[book + 2].mRelicGridCompsRelic.mBtnBg));
    EXPECT_FALSE(Shown(rows[book + 3].mRelicGridCompsRelic.mBtnBg));
    // The next class's relics stay under their own header.
    EXPECT_EQ(rows[book + per].CfgRelic->Class, RelicClass::MagicLamp);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(RelicWindowsTest, FoldingAClassHidesExactlyItsRows)
{
    UIRelicCollect* collect = Open<UIRelicCollect>();
    ASSERT_NE(collect, nullptr);
    auto& headers = collect->Comps.mCollectTypeCompsTypeList;
    auto& rows = collect->Comps.mRelicCollectCompsCollectList;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Asserted because the next lines dereference the pointer; with the default data no row is
        // spare.
        ASSERT_NE(rows[i].CfgRelic, nullptr) << i;
        // Integer division gives the class from the row: row 9 / 4 = 2, the third header's class.
        EXPECT_EQ(std::size_t(rows[i].CfgRelic->Class), i / UIRelicCollectComps::RowsPerClass) << i;
        EXPECT_EQ(rows[i].mTmpName->GetText(), Text(rows[i].CfgRelic->Name));
    }
    EXPECT_EQ(headers[2].mTmpName->GetText(), Text(ClassRow(RelicClass::MagicLamp)->Name));

    Tap(headers[2].mTglBg->GetGameObject());
    // Rows 8 to 11 go and the others must stay, so both a fold that misses a row and one that
    // takes a neighbour's are caught.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Shown(rows[i].mRelicGridCompsRelic.mBtnBg), i / UIRelicCollectComps::RowsPerClass != 2) << i;
    EXPECT_FALSE(Shown(headers[2].mTransDown));
    EXPECT_TRUE(Shown(headers[2].mTransUp));

    // The second tap on the same header must undo the first completely, rows and arrows alike.
    Tap(headers[2].mTglBg->GetGameObject());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(Shown(rows[i].mRelicGridCompsRelic.mBtnBg)) << i;
    EXPECT_TRUE(Shown(headers[2].mTransDown));
    EXPECT_FALSE(Shown(headers[2].mTransUp));
}

// The ad route: greyed and tipped while the front relic is locked; once open, the prompt's ad grants
// the relic, the popup opens above and the detail shows the relic owned.
TEST_F(RelicWindowsTest, AnAdRelicComesThroughThePromptOnceItsFrontIsOpen)
{
    // The same id serves as the relic's lock parameter and as the key under which the watched ad
    // is counted below.
    constexpr int RelicAdId = 32;
    Cfg::Relic::CfgRelic& relic = EditRelic(15);
    relic.LockCfg.LockType = Cfg::LockType::Ad;
    relic.LockCfg.LockParams = {RelicAdId};
    relic.LockCfg.FrontId = 8;
    Cfg::Relic::CfgRelic& front = EditRelic(8);
    // The front relic gets an ad lock of its own with nothing watched for it, which is what keeps
    // the route of 15 closed at first.
    front.LockCfg.LockType = Cfg::LockType::Ad;
    front.LockCfg.LockParams = {31};
    Record().ShopData.emplace();
    Record().ShopData->ShopTimes.emplace();
    (*Record().ShopData->ShopTimes)[1030] = 1;  // no ads: the prompt grants at once

    UIRelicSelect* detail = OpenSelect(RelicClass::Stone, 15);
    ASSERT_NE(detail, nullptr);
    UIRelicSelectComps& c = detail->Comps;
    // Shown and greyed together: the route exists but is not open yet. The not-owned mark stays
    // off because the ad button takes its place.
    EXPECT_TRUE(Shown(c.mBtnAd));
    EXPECT_TRUE(Shown(c.mTransGrayAd));
    EXPECT_FALSE(Shown(c.mTransNotOwned));
    Tap(c.mBtnAd->GetGameObject());
    Frames(3);
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(423008)});
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());

    // Relic 8 is still not owned; losing its ad lock is enough to open the route.
    front.LockCfg.LockType = Cfg::LockType::None;
    // The table edit by itself tells the window nothing, so this event makes the open detail
    // redraw relic 15.
    Game::RelicListSwitchEvent::SendEventMessage(15);
    EXPECT_FALSE(Shown(c.mTransGrayAd));
    Tap(c.mBtnAd->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UINewRelic>(); }));
    EXPECT_TRUE(m_Data->IsRelicOwned(15));
    // The ad is counted even on the path that grants without showing one.
    EXPECT_EQ(Record().AdData->SeeTotals->at(RelicAdId), 1);
    EXPECT_FALSE(Shown(c.mBtnAd));
    EXPECT_TRUE(Shown(c.mBtnEquip));
    // Index 2 is relic 15, the third one Stone lists. ActiveSelf reads the mask's own flag,
    // whatever its parents do.
    EXPECT_EQ(c.mRelicGridCompsRelicList[2].mTransLockMask->GetGameObject().ActiveSelf(), false);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(RelicWindowsTest, PackageRouteClosesTheDetailForTheShopsGiftPage)
{
    EditRelic(22).LockCfg.LockType = Cfg::LockType::Package;
    UIRelicSelect* detail = OpenSelect(RelicClass::Stone, 22);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Shown(detail->Comps.mBtnAd));
    // Asserted, since a tap on a hidden button would make the checks after it meaningless.
    ASSERT_TRUE(Shown(detail->Comps.mBtnPackage));
    Tap(detail->Comps.mBtnPackage->GetGameObject());
    Frames(2);
    EXPECT_FALSE(Stack().HasWindow<UIRelicSelect>());
    // Exactly one request, with Index 0 and SubIndex 11; the detail has closed itself by then.
    EXPECT_EQ(m_Tabs, (std::vector<std::pair<int, int>>{{0, 11}}));
}

TEST_F(RelicWindowsTest, TheNewRelicPopupShowsTheNewerRelicAgainAndClosesOnAnyTap)
{
    UINewRelic* popup = Open<UINewRelic>({1});
    ASSERT_NE(popup, nullptr);
    UINewRelicComps& c = popup->Comps;
    const Cfg::Relic::CfgRelic& first = *Cfg::Relic::TbRelic::Instance()->GetOrDefault(1);
    EXPECT_EQ(c.mTmpClassName->GetText(), Text(ClassRow(first.Class)->Name));
    // Rarities count from 1 and the colour array from 0, so rarity 1 reads entry 0. A rarity of 0
    // would wrap to a huge index.
    EXPECT_EQ(c.mTmpClassName->GetColor(), Game::Constants::RarityColors[std::size_t(first.Rarity) - 1]);
    EXPECT_EQ(c.mTmpNewRelicDesc->GetText(), m_Data->GetRelicDesc(first).value());
    // Taken after the first opening, so the later comparison counts only the replay.
    const int plays = c.mAnimPanel->PlayCount();

    // Opening it again while it is up returns the same window with the new relic, so `c` stays
    // valid for the checks that follow.
    ASSERT_EQ(Open<UINewRelic>({3}), popup);
    const Cfg::Relic::CfgRelic& third = *Cfg::Relic::TbRelic::Instance()->GetOrDefault(3);
    EXPECT_EQ(c.mTmpClassName->GetText(), Text(ClassRow(third.Class)->Name));
    EXPECT_EQ(c.mTmpClassName->GetColor(), Game::Constants::RarityColors[std::size_t(third.Rarity) - 1]);
    EXPECT_EQ(c.mAnimPanel->PlayCount(), plays + 1);
    // One sound per opening, the reopening included.
    EXPECT_EQ(m_Sounds, (std::vector<Cfg::SoundType>{Cfg::SoundType::CommonRewardAppear, Cfg::SoundType::CommonRewardAppear}));

    // The mask under the texts takes the tap.
    Tap(c.mOBtnMask->GetGameObject());
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UINewRelic>(); }));
}

}  // namespace Ostrand::UI::Testing
