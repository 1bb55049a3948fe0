// The merge board over a fixture record (the default tables: chest 50 gold at level 1, cells 5-15 of
// each type locked from 500 gold on, auto-merge from stage 6): taps, holds and drags through the
// raycaster, ticks, and what the board shows, sounds and stores.
#include "WindowFixture.h"

#include <string>
#include <vector>

#include "config/battle/CfgStats.h"
#include "core/events/CombineEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/EventBus.h"
#include "platform/tween/TweenEngine.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI::Testing
{

namespace
{

using Cfg::EquipmentType;
using Cfg::SoundType;
using Game::Testing::LogCapture;

constexpr int GoldId = 1;

class MergeBoardTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
        listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& e) { sounds.push_back(e.SoundType); });
        listeners.Add<Game::CombineBuyEquipmentEvent>([this](Game::CombineBuyEquipmentEvent& e) { buys.push_back(e); });
        listeners.Add<Game::CombineDropEvent>([this](Game::CombineDropEvent& e) { drops.push_back(e); });
        listeners.Add<Game::CombineDrop2EquipmentEvent>([this](Game::CombineDrop2EquipmentEvent&) { ++slotDrops; });
    }
    void TearDown() override
    {
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // The gold the record holds and the resource bar shows.
    void SetGold(long long amount)
    {
        Record().PropsPackage[GoldId] = Platform::BigInteger(amount);
        m_Data->UIGoldNum = Platform::BigInteger(amount);
        Game::UIResBarNumUpdateEvent::SendEventMessage(true, m_Data->UIGoldNum, Platform::BigInteger());
    }
    std::vector<int>& Grid(EquipmentType type = EquipmentType::Weapon) { return Record().CombineGridItemsDict[type]; }
    void SetGrid(std::vector<int> cells, EquipmentType type = EquipmentType::Weapon)
    {
        Grid(type) = std::move(cells);
        Record().EquipmentIndexs[type] = -1;
        board->RefreshCombinePanel(type);
    }
    UIMainCombine& OpenBoard()
    {
        board = Open<UIMainCombine>();
        EXPECT_NE(board, nullptr);
        return *board;
    }
    Platform::GameObject& CellNode(int index) { return board->GetIndexGridItem(index).mEventTBg->GetGameObject(); }
    static bool Shown(const Platform::Component* c) { return c->GetGameObject().ActiveSelf(); }
    int Heard(SoundType sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    std::string Text(int id) const { return Game::L10nHelper::GetLanguage(id); }
    void Unlock()
    {
        Record().MaxMainStageId = 20;
        Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::AutoMerge);
    }

    UIMainCombine* board = nullptr;
    Platform::ListenerGroup listeners;
    std::vector<std::string> tips;
    std::vector<SoundType> sounds;
    std::vector<Game::CombineBuyEquipmentEvent> buys;
    std::vector<Game::CombineDropEvent> drops;
    int slotDrops = 0;
};

TEST_F(MergeBoardTest, CellsAreDrawnByReversedPositionAndOnlyTheFirstLockedCellSellsItself)
{
    SetGold(400);
    UIMainCombine& b = OpenBoard();
    // The new board: the starting item at index 0, drawn by the last bound cell.
    EXPECT_EQ(&b.GetIndexGridItem(0), &b.Comps.mCombineGridCompsGridList.back());
    EXPECT_EQ(&b.GetIndexGridItem(14), &b.Comps.mCombineGridCompsGridList.front());
    EXPECT_EQ(b.GetIndexGridItem(0).mTmpLevel->GetText(), "1");
    EXPECT_TRUE(Shown(b.GetIndexGridItem(0).mTransUsing));
    EXPECT_FALSE(Shown(b.GetIndexGridItem(1).mImgRarity));

    CombineGridComps& next = b.GetIndexGridItem(4);
    CombineGridComps& later = b.GetIndexGridItem(5);
    EXPECT_TRUE(Shown(next.mTransCost));
    EXPECT_FALSE(Shown(next.mImgLock));
    EXPECT_EQ(next.mTmpCost->GetText(), "500");
    EXPECT_EQ(next.mTmpCost->GetColor(), (Platform::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shown(later.mImgLock));
    EXPECT_FALSE(Shown(later.mTransCost));

    // Too poor: the touch sound and the tip, nothing bought; a later locked cell takes no click.
    Tap(CellNode(4));
    Tap(CellNode(5));
    EXPECT_EQ(tips, std::vector<std::string>{Text(402001)});
    EXPECT_EQ(Heard(SoundType::CommonTouch), 1);
    EXPECT_EQ(Grid()[4], -1);

    // The price turns white with the gold the bar shows, then the cell opens and the next one sells.
    SetGold(700);
    EXPECT_EQ(next.mTmpCost->GetColor(), (Platform::Color{1, 1, 1, 1}));
    Tap(CellNode(4));
    EXPECT_EQ(Grid()[4], 0);
    EXPECT_EQ(Heard(SoundType::CommonEquip), 1);
    EXPECT_EQ(m_Data->UIGoldNum, Platform::BigInteger(200));
    EXPECT_FALSE(Shown(next.mTransCost));
    EXPECT_TRUE(Shown(later.mTransCost));
    EXPECT_FALSE(Shown(later.mImgLock));
    EXPECT_EQ(later.mTmpCost->GetColor(), (Platform::Color{1, 0, 0, 1}));
}

TEST_F(MergeBoardTest, TheChestBuysWhenGoldAndRoomAllowElseSaysWhy)
{
    struct Case
    {
        const char* name;
        long long gold;
        std::vector<int> grid;
        int tip;  // 0: none
        bool bought;
    };
    const std::vector<Case> cases = {
        {"room and gold", 60, {1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, true},
        {"too poor", 49, {1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 402001, false},
        {"full with a pair", 60, {1, 2, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, false},
        {"full without a pair", 60, {1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 406004, false},
    };
    UIMainCombine& b = OpenBoard();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tips.clear();
        buys.clear();
        sounds.clear();
        SetGrid(c.grid);
        SetGold(c.gold);
        // A button that can be held reports its click once the double-click wait (0.1 s) passed.
        Tap(b.Comps.mBtnOpen->GetGameObject());
        Frames(8);
        ASSERT_EQ(buys.size(), c.bought ? 1u : 0u);
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{Text(c.tip)} : std::vector<std::string>{});
        EXPECT_EQ(Heard(SoundType::EquipmentSummon), c.bought ? 1 : 0);
        if (c.bought)
        {
            // A manual buy asks for the new-level check; the item flies into the first empty cell.
            EXPECT_TRUE(buys[0].CheckNewLevel);
            EXPECT_EQ(Grid()[1], 1);
            EXPECT_EQ(m_Data->UIGoldNum, Platform::BigInteger(10));
            EXPECT_EQ(b.Comps.mTmpChestExp->GetText(), "1/20");
            EXPECT_TRUE(Platform::TweenEngine::Current().IsTweening(&b.GetIndexGridItem(1).mImgRarity->GetTransform()));
        }
    }
}

// A bought chest sweeps the light over its bar; the board closed and dropped from the cache mid-sweep
// ends the sweep, so it does not step on into the freed image.
TEST_F(MergeBoardTest, AChestSweepPlayingWhenTheBoardIsDroppedEndsWithIt)
{
    UIMainCombine& b = OpenBoard();
    SetGrid({1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    SetGold(60);
    Tap(b.Comps.mBtnOpen->GetGameObject());
    Frames(8);
    ASSERT_EQ(buys.size(), 1u);
    ASSERT_TRUE(Platform::TweenEngine::Current().IsTweening(b.Comps.mRImgExpLight));
    Stack().CloseWindow<UIMainCombine>();
    Frame();
    Stack().DiscardCachedWindows();
    board = nullptr;
    Seconds(1);
    EXPECT_NE(OpenBoard().Comps.mRImgExpLight, nullptr);
}

TEST_F(MergeBoardTest, AHoldBuysFasterAndStopsWhenTheGoldRunsOutUntilPressedAgain)
{
    UIMainCombine& b = OpenBoard();
    SetGrid({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    SetGold(1000000);
    Platform::GameObject& button = b.Comps.mBtnOpen->GetGameObject();
    Pointer().Hold(button, 2.0);
    Frames(2);
    // Only repeats bought, and the release added no click: 2 s held gives the 0.11 s gap.
    EXPECT_GE(buys.size(), 8u);
    EXPECT_NEAR(b.Comps.mBtnOpen->m_LongPressIntervalTime, 0.15f - 0.02f * 2.0f, 0.02f);
    const size_t held = buys.size();
    Frames(60);
    EXPECT_EQ(buys.size(), held);
    // Past 3.25 s held the gap stays at its floor (the grid emptied each second to leave room).
    const Platform::Vector2 at = *Platform::TestPointer::ScreenCenter(button);
    Pointer().Down(at);
    for (int second = 0; second < 4; ++second)
    {
        SetGrid({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Seconds(1.0);
    }
    Pointer().Up(at);
    EXPECT_FLOAT_EQ(b.Comps.mBtnOpen->m_LongPressIntervalTime, 0.085f);

    // Gold for three chests: three bought, one tip, then nothing until the next press.
    SetGrid({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Record().EquipmentChestLevels[EquipmentType::Weapon] = {1, 0};
    SetGold(150);
    buys.clear();
    tips.clear();
    Pointer().Down(at);
    Seconds(1.0);
    SetGold(1000);
    Seconds(1.0);
    Pointer().Up(at);
    Frame();
    EXPECT_EQ(buys.size(), 3u);
    EXPECT_EQ(tips, std::vector<std::string>{Text(402001)});
    Pointer().Hold(button, 0.5);
    EXPECT_GT(buys.size(), 3u);
}

TEST_F(MergeBoardTest, DraggingMergesEqualItemsAndDropsOnTheSlotOrNowhere)
{
    UIMainCombine& b = OpenBoard();
    SetGrid({3, 1, 1, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    Pointer().Drag(CellNode(1), CellNode(2));
    Frame();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0].ChecKNewLevel);
    EXPECT_EQ(Grid()[1], 0);
    EXPECT_EQ(Grid()[2], 2);
    EXPECT_EQ(b.GetIndexGridItem(2).mTmpLevel->GetText(), "2");
    EXPECT_EQ(Heard(SoundType::EquipmentMerge1), 1);
    EXPECT_TRUE(Shown(b.GetIndexGridItem(2).mImgEffBlink));
    EXPECT_FALSE(Shown(b.Comps.mCombineGridCompsDraggingList[0].mEventTBg));
    // A dropped index stays listed until the next reset.
    EXPECT_EQ(b.MovingIndexes(), std::vector<int>{1});
    // The second merge within 2 s climbs the ladder.
    Pointer().Drag(CellNode(2), CellNode(3));
    EXPECT_EQ(Grid()[3], 3);
    EXPECT_EQ(Heard(SoundType(int(SoundType::EquipmentMerge1) + 1)), 1);
    EXPECT_EQ(b.MovingIndexes(), std::vector<int>{2});

    // Onto its slot: the equip request; into the void: forgotten at once.
    Pointer().Drag(CellNode(3), b.Comps.mEquipmentGridCompsEquipmentsList[0].mBtnBg->GetGameObject());
    EXPECT_EQ(slotDrops, 1);
    EXPECT_EQ(b.MovingIndexes(), std::vector<int>{3});
    Pointer().Drag(*Platform::TestPointer::ScreenCenter(CellNode(0)), {540, 1900});
    EXPECT_TRUE(b.MovingIndexes().empty());
    EXPECT_EQ(drops.size(), 2u);
}

TEST_F(MergeBoardTest, MergeSoundsClimbEightStepsAndStartOverAfterTwoQuietSeconds)
{
    UIMainCombine& b = OpenBoard();
    SetGrid({1, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    auto merge = [&]
    {
        Game::CombineGridUpdateEvent::SendEventMessage(EquipmentType::Weapon,
                                                       {1, 2, Game::CombineGridUpdateEvent::UpdateType::Combine});
        Frame();
    };
    std::vector<SoundType> expected;
    for (int i = 0; i < 10; ++i)
    {
        merge();
        expected.push_back(SoundType(int(SoundType::EquipmentMerge1) + std::min(i, 7)));
    }
    Seconds(2.1);
    merge();
    expected.push_back(SoundType::EquipmentMerge1);
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(b.CombineSfxIndex(), 1);
    // Another type's update draws nothing.
    Game::CombineGridUpdateEvent::SendEventMessage(EquipmentType::Shield,
                                                   {1, 5, Game::CombineGridUpdateEvent::UpdateType::Combine});
    EXPECT_EQ(b.GetIndexGridItem(1).mTmpLevel->GetText(), "2");
}

TEST_F(MergeBoardTest, AutoMergeBuysAndFliesPairsOnItsTimersUntilATypeSwitchOrDragCancels)
{
    UIMainCombine& b = OpenBoard();
    // Locked: the lock text as a tip, nothing stored.
    Tap(b.Comps.mBtnAuto->GetGameObject());
    Frame();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(Record().AutoCombinerDuration, 0);
    Unlock();
    EXPECT_FALSE(Shown(b.Comps.mTransAutoLock));

    SetGrid({1, 1, 1, 1, 2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    SetGold(0);
    Tap(b.Comps.mBtnAuto->GetGameObject());
    Frame();
    EXPECT_EQ(Record().AutoCombinerDuration, 1);
    EXPECT_TRUE(b.AutoCombineEnable);
    EXPECT_EQ(b.Comps.mRectAutoBarHand->AnchoredPosition().x, UIMainCombine::KnobX);
    ASSERT_TRUE(b.AutoMergeTimer().has_value());

    // The merge timer (0.5 s delay, 0.5 s gap) first fires after 1 s: one pair (CombineCount 1), the
    // lowest level's highest cells first.
    const auto ticks = [&](double s) { Seconds(s); };
    ticks(0.9);
    EXPECT_TRUE(b.MovingIndexes().empty());
    ticks(0.15);
    EXPECT_EQ(b.MovingIndexes(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(Shown(b.Comps.mCombineGridCompsDraggingList[0].mEventTBg));
    // It lands after CombineTime (0.3 s): merged without the new-level check.
    ASSERT_TRUE(FramesUntil([&] { return !drops.empty(); }, 30));
    EXPECT_FALSE(drops[0].ChecKNewLevel);
    EXPECT_EQ(Grid()[2], 2);
    EXPECT_EQ(Grid()[3], 0);

    // A flight in the air ends without merging when the type switches.
    ASSERT_TRUE(FramesUntil([&] { return !b.MovingIndexes().empty(); }, 60));
    const std::vector<int> before = Grid();
    drops.clear();
    Tap(b.Comps.mEquipmentGridCompsEquipmentsList[1].mBtnBg->GetGameObject());
    Frame();
    EXPECT_EQ(b.SelectingType, EquipmentType::Shield);
    EXPECT_TRUE(b.MovingIndexes().empty());
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Grid(), before);
    EXPECT_FALSE(Shown(b.Comps.mCombineGridCompsDraggingList[0].mEventTBg));

    // Switched off: no timers.
    Tap(b.Comps.mBtnAuto->GetGameObject());
    Frame();
    EXPECT_FALSE(b.AutoOpenTimer().has_value());
    EXPECT_FALSE(b.AutoMergeTimer().has_value());
}

TEST_F(MergeBoardTest, WithGoldAutoOpenBuysOnceASecondWithoutTheNewLevelCheck)
{
    UIMainCombine& b = OpenBoard();
    Unlock();
    SetGrid({1, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    SetGold(1000);
    Tap(b.Comps.mBtnAuto->GetGameObject());
    Frame();
    buys.clear();
    Seconds(0.95);
    EXPECT_TRUE(buys.empty());
    Seconds(0.1);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_FALSE(buys[0].CheckNewLevel);
    // Silent when poor.
    SetGold(0);
    Seconds(2);
    EXPECT_TRUE(tips.empty());
}

TEST_F(MergeBoardTest, StatsStripPanelAndEnhanceEntry)
{
    UIMainCombine& b = OpenBoard();
    // ATK, HP, HPR and CHD in the strip; CHC only in the panel, as its fourth row.
    EXPECT_FALSE(b.Comps.mStatsValueCompsStatsList[3].mTmpValue->GetText().empty());
    EXPECT_EQ(b.Comps.mAllStatsItemCompsStatsList[3].mTmpName->GetText(), Text(Cfg::Battle::TbStats::Instance()->DataList()[3]->Name));
    EXPECT_EQ(b.Comps.mStatsValueCompsStatsList[3].mTmpValue->GetText(), b.Comps.mAllStatsItemCompsStatsList[4].mTmpValue->GetText());
    EXPECT_FALSE(b.Comps.mTmpPower->GetText().empty());

    Tap(b.Comps.mBtnStatsInfo->GetGameObject());
    Frame();
    EXPECT_TRUE(Shown(b.Comps.mTransAllStatsMask));
    Tap(b.Comps.mOBtnAllStatsMask->GetGameObject());
    EXPECT_TRUE(Shown(b.Comps.mTransAllStatsMask));  // until the backward play ends
    Seconds(0.5);
    EXPECT_FALSE(Shown(b.Comps.mTransAllStatsMask));

    // Locked entry: grey and a tip; open: the enhancement window by name, which hides the stats button.
    EXPECT_TRUE(Shown(b.Comps.mTransEnhanceLock));
    Tap(b.Comps.mBtnEnhance->GetGameObject());
    Frame();
    EXPECT_EQ(tips.size(), 1u);
    Record().MaxMainStageId = 20;
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::EquipmentEnhance);
    EXPECT_FALSE(Shown(b.Comps.mTransEnhanceLock));
    EXPECT_NE(b.Comps.mImgWeaponIcon->GetSprite(), nullptr);
    Tap(b.Comps.mBtnEnhance->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return UniWindowHelper::HasWindow(UIMainCombine::EnhanceWindow); }));
    Frames(2);
    EXPECT_FALSE(Shown(b.Comps.mBtnStatsInfo));
    EXPECT_FALSE(Shown(b.Comps.mTransSelectedStatsBg));
    Stack().CloseWindow(UIMainCombine::EnhanceWindow);
    Frames(2);
    EXPECT_TRUE(Shown(b.Comps.mBtnStatsInfo));
}

TEST_F(MergeBoardTest, BadBoardsAndEventsAreRefusedWithAnErrorAndTheTopChestShowsFull)
{
    UIMainCombine& b = OpenBoard();
    {
        LogCapture log;
        Game::CombineGridUpdateEvent::SendEventMessage(EquipmentType::Weapon,
                                                       {15, 2, Game::CombineGridUpdateEvent::UpdateType::Refresh});
        Grid() = std::vector<int>(14, 0);
        b.RefreshCombinePanel(EquipmentType::Weapon);
        EXPECT_EQ(log.Count(Platform::LogType::Error, "UIMainCombine"), 2);
    }
    Grid() = std::vector<int>(15, 0);
    // No weapon equipped: an empty icon and no lookup of level 0.
    Record().Equipments[EquipmentType::Weapon] = 0;
    Record().EquipmentIndexs[EquipmentType::Weapon] = -1;
    {
        LogCapture log;
        b.RefreshEnhanceBtn();
        EXPECT_EQ(b.Comps.mImgWeaponIcon->GetSprite(), nullptr);
        EXPECT_EQ(log.Count(Platform::LogType::Error, ""), 0);
    }
    // The top chest row (level 10) needs no experience: the bar is full.
    Record().EquipmentChestLevels[EquipmentType::Weapon] = {10, 0};
    b.RefreshEquipmentChestInfo(EquipmentType::Weapon, false);
    EXPECT_FLOAT_EQ(b.Comps.mSliderLevelExp->Value(), 1.0f);
    EXPECT_EQ(b.Comps.mTmpChestExp->GetText(), "0/0");
}

}  // namespace

}  // namespace Ostrand::UI::Testing
