// The merge board's popups over a fixture record: the new-level popup, the item info, the weapon
// enhancement, the chest reveal and the upgrade-all result, driven by taps, holds and ticks.

#include <cmath>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/LayoutElement.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "ui/hero/UICombineEquipmentInfo.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/hero/UINewLevelEquipments.h"
#include "ui/hero/UIPropChest.h"
#include "ui/hero/UIPropUpGradle.h"

namespace Ostrand::UI::Testing
{

using Cfg::EquipmentType;
using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Color;
using Platform::GameObject;

namespace
{

// True when the control exists and it and all its parents are active. A null pointer also gives
// false, so an expectation of false does not prove that the control was bound.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
// A row's node: the first control's own node when it is the row's root, else its parent.
bool RowShown(const Platform::Component* first)
{
    // Unlike Shown, this needs a bound control, because the pointer is dereferenced at once. A
    // control that is not the row's root must have the root as its direct parent; one nested
    // deeper would report the wrong node.
    const GameObject& node = first->GetGameObject();
    return node.GetComponent<Platform::LayoutBindings>() != nullptr ? node.ActiveInHierarchy()
                                                                    : node.GetTransform().Parent()->GetGameObject().ActiveInHierarchy();
}
// Expected texts go through the game's own formatter, so the tests check which number a label
// shows and not how numbers are written.
std::string Shows(StatsType stat, int value) { return Game::StatsValueFormatter::Format(stat, BigInteger(value)); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
const Cfg::Equipment::CfgEquipment& Piece(EquipmentType type, int level)
{
    // The lookup result is dereferenced unchecked, so a test may ask for a type and level that the
    // table holds and nothing else.
    return *Cfg::Equipment::TbEquipment::Instance()->GetOrDefault(type, level);
}
// Reads the first stat, so the piece needs at least one. A value that does not fit an int becomes
// -1, which then fails the comparisons made with it.
int FirstStat(EquipmentType type, int level) { return Piece(type, level).Stats.front().Value.TryToInt32().value_or(-1); }

}  // namespace

// Records what the windows send out: sounds, tips, flights, equip requests and log lines go into
// lists that a test reads after its taps. The lists grow through a whole test, so a test that
// compares a complete list inside a loop clears it first, and one that needs a later part
// remembers the size or count from before.
class MergePopupsTest : public WindowTest
{
protected:
    // The base fixture is set up first and the hook and listeners follow, so what the base setup
    // itself logs or sends stays out of the lists.
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // A text id without a language entry counts as an error whatever log type it comes
                // with. If it arrives as a warning it lands in both lists.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
                if (type == Platform::LogType::Warning)
                    m_Warnings.emplace_back(text);
            });
        auto& bus = Platform::EventBus::Current();
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        // The whole event is kept and not just its type, because a test calls its OnOver later to
        // play the arrival of the item.
        m_Listeners.Add<Game::FloatEquipmentEvent>([this](Game::FloatEquipmentEvent& m) { m_Flights.push_back(m); });
        m_Listeners.Add<Game::TryAutoUsingEquipment>(
            [this](Game::TryAutoUsingEquipment& m) { m_Equips.emplace_back(m.Type, m.Index); });
        m_Listeners.Add<Game::CombineStatsUpdateEvent>([this](Game::CombineStatsUpdateEvent&) { ++m_StatsUpdates; });
        m_Listeners.Add<Game::EquipmentEnhanceSelectEvent>(
            [this](Game::EquipmentEnhanceSelectEvent& m) { m_Selected.push_back(m.Type); });
        m_Listeners.Add<Game::EquipmentEnhanceStatsLevelUpdateEvent>(
            [this](Game::EquipmentEnhanceStatsLevelUpdateEvent& m) { m_Levels.push_back(m.Level); });
        (void)bus;
    }
    void TearDown() override
    {
        // The listeners and the hook capture this, so they must be gone before the test object is.
        // Removing them ahead of the base teardown also keeps its messages out of the lists.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    // The cast has to succeed, so the fixture's m_Data must be one object that is both this
    // manager and the enhancement manager below; both accessors work on the same record.
    Game::DataMgrCombine& Combine() { return *dynamic_cast<Game::DataMgrCombine*>(m_Data); }
    Game::DataMgrEquipmentEnhance& Enhance() { return *dynamic_cast<Game::DataMgrEquipmentEnhance*>(m_Data); }
    // Gold held and shown, as after its icons landed.
    void SetGold(int amount)
    {
        // Gold lives in two numbers, the amount held and the amount shown. Each is moved by its
        // own difference to the target, since the two can stand apart: with 300 held and 0 shown,
        // a target of 1000 adds 700 to the first and 1000 to the second.
        const BigInteger held = m_Data->GetPropsNum(Cfg::PropsType::Gold, 0);
        m_Data->HandlePropsDelta(Cfg::PropsType::Gold, BigInteger(amount) - held, 0, false, Game::PropsDeltaType::None);
        m_Data->SetUIResNum(true, BigInteger(amount) - m_Data->UIGoldNum);
    }
    BigInteger Cost(StatsType stat, int level)
    {
        // The price stored at a level is what it costs to leave that level: going from 1 to 2
        // charges the entry of level 1.
        return Cfg::Equipment::TbEquipmentEnhance::Instance()->GetOrDefault(stat, level)->Cost;
    }
    int Level(StatsType stat) { return Enhance().GetEquipmentEnhanceStatsLevel(stat); }

    // Handle returned by AddHook; TearDown needs it to remove this hook.
    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Warnings, m_Tips;
    std::vector<Cfg::SoundType> m_Sounds;
    std::vector<Game::FloatEquipmentEvent> m_Flights;
    // Type of the item and its cell on the merge grid, not its level.
    std::vector<std::pair<EquipmentType, int>> m_Equips;
    std::vector<StatsType> m_Selected;
    // The level reached after each purchase. A repeat that buys three levels at once adds one
    // entry, so the amount bought is the difference between neighbours.
    std::vector<int> m_Levels;
    int m_StatsUpdates = 0;
};

// The five windows are opened on top of each other and none is closed, so the errors of all of
// them are gathered in one list and checked together at the end.
TEST_F(MergePopupsTest, EachWindowOpensOverANewAccountWithEveryTextAndAsset)
{
    const auto& props = Cfg::Global::TbProps::Instance()->DataList();
    // The chest below takes the first three entries by index, so a shorter table has to stop the
    // test here.
    ASSERT_GE(props.size(), 3u);
    ASSERT_NE(Open<UINewLevelEquipments>({EquipmentType::Weapon, 0, 2}), nullptr);
    ASSERT_NE(Open<UICombineEquipmentInfo>({EquipmentType::Weapon, 1}), nullptr);
    ASSERT_NE(Open<UIEquipmentEnhance>(), nullptr);
    ASSERT_NE(Open<UIPropChest>({UIPropChest::Rewards{props[0], props[1], props[2]}}), nullptr);
    const int skill = Cfg::Battle::TbSkill::Instance()->DataList().front()->Id;
    // A level map goes from an id to its old and new level; this entry says the skill rose from 1
    // to 2.
    ASSERT_NE(Open<UIPropUpGradle>({Cfg::PropsType::Skill, UIPropUpGradle::LevelMap{{skill, {1, 2}}}}), nullptr);
    // Gives the opening animations and anything still loading time to finish or to log a failure
    // before the list of errors is read.
    Seconds(2);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    // The reveal and the result come from their layout files: a scrolled grid and 35 cells in it.
    EXPECT_NE(Stack().GetWindow<UIPropChest>()->Comps.mTransContent->GetGameObject().GetComponent<Platform::LayoutElement>(),
              nullptr);
    EXPECT_EQ(Stack().GetWindow<UIPropUpGradle>()->Comps.mGGroupItems->GetTransform().ChildCount(), 35u);
}

TEST_F(MergePopupsTest, NewLevelPopupComparesWithTheEquippedItem)
{
    // A new account wears the weapon of level 1 and no necklace.
    ASSERT_EQ(Combine().GetUsingEquipmentLevel(int(EquipmentType::Weapon)), 1);
    // The expected old values below rest on these two levels: the worn weapon gives the value to
    // compare with, and the missing necklace makes the comparison start from zero.
    ASSERT_EQ(Combine().GetUsingEquipmentLevel(int(EquipmentType::Necklace)), 0);
    // One popup and what it must show. The old value is the first stat of the worn piece, or 0
    // when nothing of the type is worn.
    struct Case
    {
        EquipmentType type;
        int level;
        bool oldShown, better;
        int oldValue;
    } cases[] = {
        {EquipmentType::Necklace, 1, false, true, 0},
        {EquipmentType::Weapon, 1, true, false, FirstStat(EquipmentType::Weapon, 1)},
        {EquipmentType::Weapon, 3, true, true, FirstStat(EquipmentType::Weapon, 1)},
    };
    // The three cases cover a gain from nothing, an equal item and a better one. With the level 1
    // weapon worn, a level 1 find has a difference of 0 and hides the delta and its arrow, while
    // the level 3 find shows the level 3 value minus the level 1 value.
    for (const Case& c : cases)
    {
        m_Sounds.clear();
        // The arguments are the type, the grid cell and the level. The cell plays no part in these
        // checks; it matters once the item is used.
        auto* w = Open<UINewLevelEquipments>({c.type, 4, c.level});
        ASSERT_NE(w, nullptr);
        const auto& comps = w->Comps;
        const auto& piece = Piece(c.type, c.level);
        const StatsType stat = piece.Stats.front().Type;
        const int v = FirstStat(c.type, c.level);
        SCOPED_TRACE(Cfg::EnumToString(c.type) + " " + std::to_string(c.level));
        // The ids of the title and the rarity are a base plus the number of the enum value, so a
        // renumbered or added enum value needs a text at the matching id.
        EXPECT_EQ(comps.mTmpTitle->GetText(), Text(405001 + int(c.type)));
        EXPECT_EQ(comps.mTmpLevel->GetText(), Text(10001) + " " + std::to_string(c.level));
        EXPECT_EQ(comps.mTmpName->GetText(), Text(piece.Name));
        EXPECT_EQ(comps.mTmpRarity->GetText(), Text(90000 + int(piece.Rarity)));
        EXPECT_EQ(Shown(comps.mTransOldEquip), c.oldShown);
        EXPECT_EQ(Shown(comps.mImgLight), c.better);
        EXPECT_EQ(Shown(comps.mTranspiaodai), c.better);
        const auto& row = comps.mNewEquipmentInfoStatsCompsStatsList[0];
        EXPECT_TRUE(RowShown(row.mImgIcon));
        // Rows beyond the item's stats must be hidden. The third row is the one checked, so the
        // pieces in the cases may have two stats at most.
        EXPECT_FALSE(RowShown(comps.mNewEquipmentInfoStatsCompsStatsList[2].mImgIcon));
        EXPECT_EQ(row.mTmpOldValue->GetText(), Shows(stat, c.oldValue));
        EXPECT_EQ(row.mTmpValue->GetText(), Shows(stat, v));
        EXPECT_EQ(Shown(row.mTmpDeltaValue), v != c.oldValue);
        EXPECT_EQ(Shown(row.mTransDeltaUp), v > c.oldValue);
        // No case offers an item worse than the worn one, so the down arrow has to stay hidden in
        // all three.
        EXPECT_FALSE(Shown(row.mTransDeltaDown));
        if (v > c.oldValue)
        {
            // This popup writes a plus before the gain, whereas the item info shows the same kind
            // of gain without one.
            EXPECT_EQ(row.mTmpDeltaValue->GetText(), "+" + Shows(stat, v - c.oldValue));
            EXPECT_EQ(row.mTmpDeltaValue->GetColor(), (Color{0, 1, 0, 1}));
        }
        EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonRewardAppear});
        Stack().CloseWindow<UINewLevelEquipments>();
        Frame();
    }
}

TEST_F(MergePopupsTest, UseFliesTheItemAndEquipsItOnArrivalOnceWhileTheWindowCloses)
{
    // The level 3 weapon is put straight into cell 6 of the record, so no merge has to be played;
    // the manager's check in the next step is what opens the popup.
    Record().CombineGridItemsDict[EquipmentType::Weapon][6] = 3;
    Combine().CheckNewLevelEquipment(EquipmentType::Weapon, 6, true);
    // The window may not exist in the first frames, so the pointer is tested before it is asked
    // whether it is prepared.
    ASSERT_TRUE(FramesUntil([&] { auto* open = Stack().GetWindow<UINewLevelEquipments>(); return open && open->IsPrepared(); }));
    auto* w = Stack().GetWindow<UINewLevelEquipments>();
    EXPECT_EQ(w->UserDatas().Get<int>(1), 6);
    EXPECT_EQ(Combine().tmpEquipments[EquipmentType::Weapon], 3);
    // While the panel pops in, the button does nothing.
    Tap(w->Comps.mBtnUse->GetGameObject());
    Frame();
    EXPECT_TRUE(m_Flights.empty());
    // Half a second outlasts the pop-in, after which the same tap is accepted.
    Seconds(0.5);
    Tap(w->Comps.mBtnUse->GetGameObject());
    Frame();
    // Must be an assertion, since the checks below index the first flight.
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0].Type, EquipmentType::Weapon);
    EXPECT_EQ(m_Flights[0].Level, 3);
    // A second tap during the closing animation sends nothing; the window goes when it ends.
    EXPECT_TRUE(Stack().HasWindow<UINewLevelEquipments>());
    Tap(w->Comps.mBtnUse->GetGameObject());
    Frame();
    EXPECT_EQ(m_Flights.size(), 1u);
    EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UINewLevelEquipments>(); }, 60));
    EXPECT_TRUE(m_Equips.empty()) << "the equip request waits for the flight";
    ASSERT_TRUE(m_Flights[0].OnOver);
    // Plays the arrival. Nothing else in the test calls it, so the equip request with cell 6 and
    // the new worn level 3 can be put down to this callback and not to the tap or the closing.
    m_Flights[0].OnOver();
    EXPECT_EQ(m_Equips, (std::vector<std::pair<EquipmentType, int>>{{EquipmentType::Weapon, 6}}));
    EXPECT_EQ(Combine().GetUsingEquipmentLevel(int(EquipmentType::Weapon)), 3);
}

TEST_F(MergePopupsTest, ItemInfoShowsDeltasAgainstTheEquippedAndTheWeaponsEnhancement)
{
    // The delta shows where the item differs from the worn one: the level 1 weapon equals it and
    // shows none, while the necklace and the ring have nothing to be compared with. The
    // enhancement block belongs to the weapon alone.
    struct Case
    {
        EquipmentType type;
        int level;
        bool deltaShown, enhanceShown;
    } cases[] = {
        {EquipmentType::Weapon, 1, false, true},
        {EquipmentType::Shield, 1, false, false},
        {EquipmentType::Necklace, 1, true, false},
        {EquipmentType::Ring, 1, true, false},
    };
    for (const Case& c : cases)
    {
        auto* w = Open<UICombineEquipmentInfo>({c.type, c.level});
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(Cfg::EnumToString(c.type));
        const auto& row = w->Comps.mCombineEquipmentInfoStatsCompsStatsList[0];
        const StatsType stat = Piece(c.type, c.level).Stats.front().Type;
        const int v = FirstStat(c.type, c.level);
        EXPECT_EQ(w->Comps.mTmpLevel->GetText(), std::to_string(c.level));
        EXPECT_EQ(Shown(row.mTmpDeltaValue), c.deltaShown);
        EXPECT_EQ(Shown(row.mTransDeltaUp), c.deltaShown);
        EXPECT_FALSE(Shown(row.mTransDeltaDown));
        if (c.deltaShown)
        {
            // Nothing of the type equipped: the whole value is a green gain, without a plus.
            EXPECT_EQ(row.mTmpDeltaValue->GetText(), Shows(stat, v));
            EXPECT_EQ(row.mTmpDeltaValue->GetColor(), (Color{0, 1, 0, 1}));
        }
        EXPECT_EQ(Shown(w->Comps.mTransEnhance), c.enhanceShown);
        if (c.enhanceShown)
        {
            const auto& enhance = w->Comps.mCombineEquipmentInfoStatsCompsEnhanceStatsList[0];
            // Level 1 is the ATK enhancement of a new account, so its table entry gives the value
            // the block must show.
            const auto* atk = Cfg::Equipment::TbEquipmentEnhance::Instance()->GetOrDefault(StatsType::ATK, 1);
            EXPECT_EQ(enhance.mTmpValue->GetText(), Shows(StatsType::ATK, atk->Value));
            EXPECT_FALSE(Shown(enhance.mTmpDeltaValue));
        }
        // The mask and the close button both play the panel back before the window closes.
        Platform::Component* closer = c.type == EquipmentType::Weapon ? static_cast<Platform::Component*>(w->Comps.mOBtnMask)
                                                                      : w->Comps.mBtnClose;
        // Lets the opening play out, so that the tap meets a panel at rest.
        Seconds(0.5);
        m_Pointer.Tap(closer->GetGameObject());
        Frames(2);
        // Two frames after the tap the window must still be there, which tells a closing that is
        // animated from one that happens at once; it then has 60 frames to go.
        EXPECT_TRUE(Stack().HasWindow<UICombineEquipmentInfo>());
        EXPECT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICombineEquipmentInfo>(); }, 60));
    }
}

TEST_F(MergePopupsTest, EnhanceTapBuysOneLevelWithSoundBounceAndOneStatsUpdate)
{
    // The amount must cover the first cost, as the white colour and the first purchase below
    // depend on it.
    SetGold(1000000);
    auto* w = Open<UIEquipmentEnhance>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->SelectingStatsComps, nullptr);
    // Refers to the row inside the window, so the same name reads the refreshed texts after the
    // purchase without another lookup.
    const auto& row = *w->SelectingStatsComps;
    EXPECT_EQ(row.StatsType, StatsType::ATK);
    EXPECT_TRUE(Shown(row.mTransSelected));
    EXPECT_EQ(row.mTmpLevel->GetText(), "Lv1");
    EXPECT_EQ(row.mTmpCost->GetText(), Game::BigIntegerFormatter::AAFormat(Cost(StatsType::ATK, 1)));
    EXPECT_EQ(row.mTmpCost->GetColor(), Color::White());
    EXPECT_EQ(w->Comps.mTmpCurCost->GetText(), row.mTmpCost->GetText());
    EXPECT_TRUE(Shown(w->Comps.mTransCurCost));
    EXPECT_FALSE(Shown(w->Comps.mTransCurMax));

    Tap(w->Comps.mBtnBed->GetGameObject());
    EXPECT_EQ(Level(StatsType::ATK), 2);
    // The shown gold drops in the same step as the purchase, with no coin animation to wait for.
    EXPECT_EQ(m_Data->UIGoldNum, BigInteger(1000000) - Cost(StatsType::ATK, 1));
    EXPECT_EQ(m_StatsUpdates, 1);
    EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonEnhance});
    EXPECT_EQ(row.mTmpLevel->GetText(), "Lv2");
    // The bounce sets the scale to 1.5 and lets it shrink, so right after the tap it must still be
    // above 1.4. After 0.3 s it has to be back at exactly 1, or repeated purchases would leave the
    // number enlarged.
    EXPECT_GT(row.mTmpValue->GetTransform().LocalScale().x, 1.4f) << "bounced from 1.5";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(row.mTmpValue->GetTransform().LocalScale().x, 1.0f);

    // Gold shown low without a coin update refreshes nothing; the coin update turns the costs red.
    m_Data->UIGoldNum = BigInteger(0);
    Game::UIResBarNumUpdateEvent::SendEventMessage(false, BigInteger(0), BigInteger(0));
    EXPECT_EQ(row.mTmpCost->GetColor(), Color::White());
    Game::UIResBarNumUpdateEvent::SendEventMessage(true, BigInteger(0), BigInteger(0));
    EXPECT_EQ(row.mTmpCost->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(w->Comps.mTmpCurCost->GetColor(), (Color{1, 0, 0, 1}));
    // Just the shown gold was set to 0, not the held amount, so the refusal shows that a purchase
    // is judged by UIGoldNum.
    Tap(w->Comps.mBtnBed->GetGameObject());
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(402001)});
    EXPECT_EQ(Level(StatsType::ATK), 2);
    EXPECT_EQ(m_StatsUpdates, 2) << "every release posts the stats update";
}

TEST_F(MergePopupsTest, EnhanceHoldBuysMoreLevelsPerRepeatTheLongerItLastsAndNothingOnRelease)
{
    // Enough gold that neither the price nor a tip interrupts the repeats.
    SetGold(100000000);
    auto* w = Open<UIEquipmentEnhance>();
    ASSERT_NE(w, nullptr);
    std::vector<float> pressTimes;
    auto& bed = *w->Comps.mBtnBed;
    // Opening the window may already have sent level events, so the ones caused by the hold are
    // counted from here.
    const size_t before = m_Levels.size();
    // Notes how long the button has been down at each repeat. Every repeat must match one level
    // event, as the two lists are read side by side below.
    bed.onPress.AddListener([&] { pressTimes.push_back(bed.PressTime()); });
    m_Pointer.Hold(bed.GetGameObject(), 4.2);
    Frame();
    ASSERT_GE(m_Levels.size() - before, 3u);
    ASSERT_EQ(pressTimes.size(), m_Levels.size() - before);
    // ATK starts at level 1 on a new account, so the first difference is taken from 1.
    int last = 1;
    for (size_t i = 0; i < pressTimes.size(); ++i)
    {
        // A repeat buys as many levels as full seconds have been held, but at least 2 and at most
        // 10. At 1.4 s the floor is 1 and is raised to 2; at 3.6 s it buys 3. The hold of 4.2 s
        // thus reaches past the lower bound but not to the upper one.
        const int expected = std::clamp(static_cast<int>(std::floor(pressTimes[i])), 2, 10);
        EXPECT_EQ(m_Levels[before + i] - last, expected) << "repeat " << i << " at " << pressTimes[i] << " s";
        last = m_Levels[before + i];
    }
    EXPECT_EQ(Level(StatsType::ATK), last) << "the release buys nothing after repeats";
    EXPECT_EQ(m_StatsUpdates, 1);
    // A second tap is a plain tap again: one level.
    Tap(bed.GetGameObject());
    EXPECT_EQ(Level(StatsType::ATK), last + 1);
}

TEST_F(MergePopupsTest, EnhanceHoldStopsAtTheGoldAndTheTopLevel)
{
    // Gold for two levels: a repeat asking more buys two, the next shows the gold tip.
    SetGold((Cost(StatsType::ATK, 1) + Cost(StatsType::ATK, 2)).TryToInt32().value_or(0));
    auto* w = Open<UIEquipmentEnhance>();
    ASSERT_NE(w, nullptr);
    // From level 1 with the exact price of two levels, the result must be level 3 with nothing
    // left to pay for another.
    m_Pointer.Hold(w->Comps.mBtnBed->GetGameObject(), 1.5);
    Frame();
    EXPECT_EQ(Level(StatsType::ATK), 3);
    EXPECT_FALSE(m_Tips.empty());
    EXPECT_EQ(m_Tips.front(), Text(402001));

    // The top level: the row's cost goes, the button stops, the bottom shows the max node, and the
    // hold that reached it still posts its stats update.
    const int top = Cfg::Battle::TbStats::Instance()->GetByStatsType(StatsType::ATK)->MaxLevel;
    // Two levels below the top, so the smallest repeat of two lands exactly on it. The record is
    // written directly, and the window is closed and opened again to build its row from the new
    // level.
    Record().EquipmentEnhanceLevels[StatsType::ATK] = top - 2;
    SetGold(100000000);
    Stack().CloseWindow<UIEquipmentEnhance>();
    w = Open<UIEquipmentEnhance>();
    // The hold above has already posted updates, so the next one is measured against this count.
    const int updates = m_StatsUpdates;
    m_Pointer.Hold(w->Comps.mBtnBed->GetGameObject(), 2.0);
    Frame();
    EXPECT_EQ(Level(StatsType::ATK), top);
    EXPECT_FALSE(Shown(w->SelectingStatsComps->mTransCost));
    EXPECT_FALSE(w->Comps.mBtnBed->IsInteractable());
    EXPECT_TRUE(Shown(w->Comps.mTransCurMax));
    EXPECT_FALSE(Shown(w->Comps.mTransCurCost));
    EXPECT_EQ(m_StatsUpdates, updates + 1);
}

TEST_F(MergePopupsTest, EnhanceLockedStatKeepsTheSelectionAndTheSelectionOutlivesClosing)
{
    // The tables are constant and shared, so the cast is needed to edit them, and the edited
    // entries are put back at the end of the test.
    auto& common = const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
    auto& hp = const_cast<Cfg::Battle::CfgStats&>(*Cfg::Battle::TbStats::Instance()->GetByStatsType(StatsType::HP));
    // Both saved values are copies and not references; a reference would follow the edits and
    // restore nothing.
    const auto oldTypes = common.EquipmentEnhanceTypes[EquipmentType::Weapon];
    const auto oldPre = std::pair(hp.PreStatsType, hp.PreStatsLevel);
    // Two stats give the window two rows, and HP is tied to ATK level 3 while ATK stands at 1, so
    // the second row starts out locked.
    common.EquipmentEnhanceTypes[EquipmentType::Weapon] = {StatsType::ATK, StatsType::HP};
    hp.PreStatsType = StatsType::ATK;
    hp.PreStatsLevel = 3;
    SetGold(1000000);

    auto* w = Open<UIEquipmentEnhance>();
    ASSERT_NE(w, nullptr);
    auto& rows = w->Comps.mEquipmentEnhanceCompsEnhanceList;
    EXPECT_TRUE(RowShown(rows[1].mBtnBg));
    EXPECT_FALSE(RowShown(rows[2].mBtnBg));
    EXPECT_FALSE(Shown(rows[1].mTransEnable));
    EXPECT_TRUE(Shown(rows[1].mTransDisable));
    Tap(rows[1].mBtnBg->GetGameObject());
    Frame();
    // The tip names what is missing: its template is filled with a text and the required level, 3.
    EXPECT_EQ(m_Tips, std::vector<std::string>{Platform::Format::Composite(Text(404001), {Text(410011), 3})});
    // The selection is a pointer to one of the window's rows, so comparing addresses shows which
    // row is chosen.
    EXPECT_EQ(w->SelectingStatsComps, &rows[0]);
    EXPECT_TRUE(m_Selected.empty());

    // Writing the record sends no event, so the row would stay locked on screen; the coin update
    // sent next makes the window look at the condition again.
    Record().EquipmentEnhanceLevels[StatsType::ATK] = 3;
    Game::UIResBarNumUpdateEvent::SendEventMessage(true, m_Data->UIGoldNum, BigInteger(0));
    EXPECT_TRUE(Shown(rows[1].mTransEnable));
    Tap(rows[1].mBtnBg->GetGameObject());
    Frame();
    EXPECT_EQ(m_Selected, std::vector<StatsType>{StatsType::HP});
    EXPECT_EQ(w->SelectingStatsComps, &rows[1]);
    EXPECT_TRUE(Shown(rows[1].mTransSelected));
    EXPECT_FALSE(Shown(rows[0].mTransSelected));

    Stack().CloseWindow<UIEquipmentEnhance>();
    Frame();
    w = Open<UIEquipmentEnhance>();
    // Compared by stat and not by address, since what has to survive the closing is the chosen
    // stat.
    EXPECT_EQ(w->SelectingStatsComps->StatsType, StatsType::HP);

    common.EquipmentEnhanceTypes[EquipmentType::Weapon] = oldTypes;
    std::tie(hp.PreStatsType, hp.PreStatsLevel) = oldPre;
}

TEST_F(MergePopupsTest, EnhanceWithoutAnEquippedWeaponShowsAnEmptyIcon)
{
    // Without this entry no weapon is worn, a state a new account does not start in.
    Record().Equipments.erase(EquipmentType::Weapon);
    auto* w = Open<UIEquipmentEnhance>();
    ASSERT_NE(w, nullptr);
    // Gives a late icon or an error message a few frames to turn up before both are ruled out.
    Frames(5);
    EXPECT_EQ(w->Comps.mImgIcon->GetSprite(), nullptr);
    EXPECT_EQ(w->Comps.mTmpName->GetText(), "");
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(MergePopupsTest, ChestRevealShowsTheCloseButtonAfterTheLastCellAndScrollsALongGrid)
{
    const auto& props = Cfg::Global::TbProps::Instance()->DataList();
    // An empty chest, one that fits the view and one that does not. The empty one matters because
    // there is no last cell whose end could bring up the close button.
    struct Case
    {
        size_t count;
        bool scrolls;
    } cases[] = {{0, false}, {12, false}, {30, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        UIPropChest::Rewards rewards;
        // The index wraps around, so 30 rewards can be made from a shorter table.
        for (size_t i = 0; i < c.count; ++i)
            rewards.push_back(props[i % props.size()]);
        m_Sounds.clear();
        auto* w = Open<UIPropChest>({rewards});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonRewardAppear});
        EXPECT_TRUE(Shown(w->Comps.mTransDisableTouch));
        EXPECT_FALSE(Shown(w->Comps.mBtnClose));
        // The last cell begins at 0.023 x (count - 1) and the show ends 0.7 s after that, counted
        // from the last cell's creation: the cells are made in one frame but for a pause at every fifth.
        const double end = 0.7 + (c.count > 0 ? 0.023 * double(c.count - 1) : 0);
        // For 12 cells the end lies at 0.7 + 0.023 x 11 = 0.953 s and for 30 at 1.367 s. The
        // button is checked 0.1 s before that and again shortly after.
        Seconds(end - 0.1);
        EXPECT_FALSE(Shown(w->Comps.mBtnClose));
        // The extra time covers the pauses in creation, one frame for each full five cells: 2
        // frames for 12 cells, 6 for 30.
        Seconds(0.2 + double(c.count / 5) / 60);
        EXPECT_TRUE(Shown(w->Comps.mBtnClose));
        EXPECT_FALSE(Shown(w->Comps.mTransDisableTouch));
        EXPECT_EQ(w->Cells().size(), c.count);
        // Scrolling moves the content up from 0, which only the 30 cells need.
        EXPECT_EQ(w->Comps.mTransContent->AnchoredPosition().y > 0, c.scrolls);
        Tap(w->Comps.mBtnClose->GetGameObject());
        Frame();
        EXPECT_FALSE(Stack().HasWindow<UIPropChest>());
        // Closing moves the cells to the cache node instead of destroying them. They must all be
        // there at first and be gone after 1.1 s, just past the one second they are kept.
        EXPECT_EQ(w->Comps.mTranscache->GetTransform().ChildCount(), c.count) << "parked";
        Seconds(1.1);
        EXPECT_EQ(w->Comps.mTranscache->GetTransform().ChildCount(), 0u) << "destroyed a second later";
    }
}

TEST_F(MergePopupsTest, UpgradeResultListsByIdOneCellAFrameThenShowsTheClose)
{
    const auto& skills = Cfg::Battle::TbSkill::Instance()->DataList();
    const auto& pets = Cfg::Pet::TbPet::Instance()->DataList();
    ASSERT_GE(skills.size(), 3u);
    const int a = skills[0]->Id, b = skills[1]->Id, c = skills[2]->Id;
    // The ids are handed over out of order, so the checks below prove the sorting: the first cell
    // must show 1 to 2 and the third must end at 7. This relies on the table listing its first
    // skills by rising id.
    auto* w = Open<UIPropUpGradle>({Cfg::PropsType::Skill, UIPropUpGradle::LevelMap{{c, {5, 7}}, {a, {1, 2}}, {b, {3, 4}}}});
    ASSERT_NE(w, nullptr);
    auto& cells = w->Comps.mPropUpGradleCompsItemList;
    EXPECT_FALSE(Shown(w->Comps.mBtnClose));
    ASSERT_TRUE(FramesUntil([&] { return Shown(cells[0].mTransroot); }, 60)) << "after the pop tween";
    EXPECT_FALSE(Shown(cells[1].mTransroot));
    EXPECT_EQ(cells[0].mTmpOrgLevel->GetText(), "1");
    EXPECT_EQ(cells[0].mTmpNewLevel->GetText(), "2");
    // One cell appears per frame, so two frames after the first the third is there. The close
    // button takes one frame more, which is why it is checked both before and after the next
    // frame.
    Frames(2);
    EXPECT_TRUE(Shown(cells[2].mTransroot));
    EXPECT_EQ(cells[2].mTmpNewLevel->GetText(), "7");
    // A cell is switched on at scale 0 and grows later, so being active does not yet mean being
    // visible.
    EXPECT_FLOAT_EQ(cells[2].mTransroot->GetTransform().LocalScale().x, 0.0f) << "it grows after 0.046 s";
    EXPECT_FALSE(Shown(w->Comps.mBtnClose));
    Frame();
    EXPECT_TRUE(Shown(w->Comps.mBtnClose));
    EXPECT_FALSE(Shown(cells[3].mTransroot));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(cells[2].mTransroot->GetTransform().LocalScale().x, 1.0f);
    Tap(w->Comps.mBtnClose->GetGameObject());
    Frame();
    EXPECT_FALSE(Stack().HasWindow<UIPropUpGradle>());

    // The same id under Pet shows the pet; more than 35 entries list the first 35 by id, warned.
    UIPropUpGradle::LevelMap many;
    // Forty ids, from 100 down to 61, are more than the 35 cells can take, with or without the
    // pet's id added next.
    for (int id = 100; id > 60; --id)
        many[id] = {1, 2};
    many[pets[0]->Id] = {1, 2};
    w = Open<UIPropUpGradle>({Cfg::PropsType::Pet, many});
    Seconds(1.5);
    EXPECT_TRUE(Shown(w->Comps.mBtnClose));
    EXPECT_TRUE(Shown(cells[34].mTransroot));
    EXPECT_EQ(cells[34].mTmpOrgLevel->GetText(), "1");
    ASSERT_FALSE(m_Warnings.empty());
    EXPECT_NE(m_Warnings.back().find("the first 35 by id are listed"), std::string::npos);
    Stack().CloseWindow<UIPropUpGradle>();
    Frame();

    // A kind that is not listed: nothing shows and the close stays hidden; an empty map closes at once.
    m_Errors.clear();
    // The error list is emptied just before this, so the single error counted below belongs to the
    // kind that is not listed and not to the ids used earlier.
    w = Open<UIPropUpGradle>({Cfg::PropsType::Gold, UIPropUpGradle::LevelMap{{a, {1, 2}}}});
    Seconds(1);
    EXPECT_FALSE(Shown(cells[0].mTransroot));
    EXPECT_FALSE(Shown(w->Comps.mBtnClose));
    EXPECT_EQ(m_Errors.size(), 1u);
    Stack().CloseWindow<UIPropUpGradle>();
    Frame();
    w = Open<UIPropUpGradle>({Cfg::PropsType::Weapon, UIPropUpGradle::LevelMap{}});
    Seconds(0.5);
    // With no cell to wait for, the close button must be there within half a second.
    EXPECT_TRUE(Shown(w->Comps.mBtnClose));
    EXPECT_TRUE(Shown(w->Comps.mTranspiaodai));
}

}  // namespace Ostrand::UI::Testing
