// The trait windows over a fixture record: the reroll page with its costs, locks, draws and the
// automatic loop through its confirmation, the synergy table and the probability table.

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "ui/growth/UICharacteristic.h"
#include "ui/growth/UICharacteristicGroupRule.h"
#include "ui/growth/UICharacteristicRule.h"
#include "ui/growth/UICharacteristicTip.h"

namespace Ostrand::UI::Testing
{

using Platform::BigInteger;
using Platform::Color;

namespace
{

constexpr int TraitStage = 21;
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color White{1, 1, 1, 1};

// A null part counts as hidden, and so does a part whose parent is inactive, because the check
// covers the whole hierarchy above it.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// Rows are addressed by index here: the tests read row 0 as the quality weights, with Addition
// running parallel to Quality, and take the entries they script from row 1 upwards.
const std::vector<const Cfg::Trait::CfgTraitEntry*>& Entries() { return Cfg::Trait::TbTraitEntry::Instance()->DataList(); }
const std::vector<const Cfg::Trait::CfgTraitEffect*>& Effects() { return Cfg::Trait::TbTraitEffect::Instance()->DataList(); }
// The price of one reroll with nothing locked. It is read from the config so the expected costs
// move with the table.
int Consume() { return Cfg::Global::TbCommon::Instance()->Data().TraitConsume; }

}  // namespace

// Ties three things to the window fixture for the length of a test: a scripted random source that
// decides the draws, a log hook that collects errors, and helpers that set coins and tap buttons.
// Expectations mostly come from the config tables, so a table edit changes both sides of a
// comparison.
class TraitWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Record().MaxMainStageId = TraitStage;
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // The missing-text message is matched by its wording as well, whatever type it is
                // logged with, so a language id without a row also lands in m_Errors.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
            });
        Platform::Random::Install(&m_Random);
    }
    void TearDown() override
    {
        // The installed generator is a member and the hook captures this, so both are taken out
        // before the fixture object goes away.
        Platform::Random::Install(nullptr);
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    // Reaches an absolute amount by applying the difference, which may be negative: from 100 held,
    // SetCoins(2) applies -98. A page that is already open keeps its own count, so tests that add
    // coins under it also send the arrival event.
    void SetCoins(int amount)
    {
        const BigInteger held = m_Data->GetPropsNum(Cfg::PropsType::TraitCoin, 0);
        m_Data->HandlePropsDelta(Cfg::PropsType::TraitCoin, BigInteger(amount) - held, 0, false,
                                 Game::PropsDeltaType::None);
    }
    // Reads the record, not the number the open page works with; the two can differ.
    int Coins() { return m_Data->GetPropsNum(Cfg::PropsType::TraitCoin, 0).ToInt32(); }
    // Dereferences the pointer directly, so TraitData must exist. The test that resets it calls
    // this only after the page has been opened.
    Game::TraitData& Traits() { return *Record().TraitData; }
    UICharacteristic* OpenPage()
    {
        UICharacteristic* page = Open<UICharacteristic>({true});
        Frames(2);
        return page;
    }
    // The extra frame lets the tap take effect before the caller checks anything.
    void Click(UIButtonSuper* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }
    // One slot's draws: r for the quality, the entry row and the effect row.
    void Script(int r, int entryRow, int effectRow)
    {
        // The push order must match the draw order, since the values are consumed as one queue: a
        // slot that drew one number more or fewer would shift the values of the slots after it.
        m_Random.PushInt(r);
        m_Random.PushInt(entryRow);
        m_Random.PushInt(effectRow);
    }
    // Five slots drawn alike: weight position D (r = 1), entry row, effect row.
    void ScriptAll(int entryRow, int effectRow, int r = 1)
    {
        // Five slots at three numbers each make 15 values, exactly one reroll with nothing locked.
        // With locks, fewer must be queued.
        for (int i = 0; i < 5; ++i)
            Script(r, entryRow, effectRow);
    }
    // Waits up to 30 frames for the confirmation to be prepared and visible, and gives null if it
    // never gets there. The window is looked up again on each poll because it may not exist yet on
    // the first ones.
    UICharacteristicTip* Tip()
    {
        auto ready = [&]
        {
            auto* w = Stack().GetWindow<UICharacteristicTip>();
            return w != nullptr && w->IsPrepared() && w->Panel() != nullptr && w->Panel()->ActiveInHierarchy();
        };
        FramesUntil(ready, 30);
        return ready() ? Stack().GetWindow<UICharacteristicTip>() : nullptr;
    }
    ItemCharacteristicEntryComps& Slot(UICharacteristic& page, int i)
    {
        return page.Comps.mItemCharacteristicEntryCompsCharacteristicEntryList[std::size_t(i)];
    }

    // Serves the pushed values first. The cost test pushes none, as it checks only prices and
    // blocking and does not care which traits come out.
    Platform::ScriptedRandom m_Random{7};
    int m_Hook = 0;
    std::vector<std::string> m_Errors;
};

// Starts without any trait data, so opening the page has to create it. A status of true means
// unlocked, which is why the unlock mark is the one shown for all five slots.
TEST_F(TraitWindowsTest, AnEmptyRecordShowsEmptySlotsSetsEveryStatusAndTheLocksWaitForTheFirstFill)
{
    Record().TraitData.reset();
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(*page, i).mTmpAddition->GetText(), Text(830040));
        EXPECT_FALSE(Shown(Slot(*page, i).mImgGradle));
        EXPECT_TRUE(Shown(Slot(*page, i).mTransUnLock));
        EXPECT_FALSE(Shown(Slot(*page, i).mTransLock));
        // Asserted before at(), which would throw on a missing key.
        ASSERT_TRUE(Traits().EntryStatus->contains(i));
        EXPECT_TRUE(Traits().EntryStatus->at(i));
    }
    // The second bound covers an effect table with fewer than five rows, where the remaining cells
    // have no effect to show.
    for (int j = 0; j < 5 && j < int(Effects().size()); ++j)
        EXPECT_EQ(page->Comps.mItemCharacteristicLevelCompsCharacteristicLevelList[std::size_t(j)].mTmpLv->GetText(),
                  "LV0");
    // The lock buttons do nothing before the first fill.
    Click(Slot(*page, 2).mBtnChangeLock);
    // A tap that had worked would have turned this status to false.
    EXPECT_TRUE(Traits().EntryStatus->at(2));
    EXPECT_EQ(page->Comps.mTmpBtnAutoTxt->GetText(), Text(830030));
    // The streamed front() is evaluated only when the expectation fails, so an empty list is never
    // read.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// Cost = consume x (1 + locked); a count equal to the cost suffices; all five locked blocks.
TEST_F(TraitWindowsTest, TheCostGrowsWithEachLockAndTheCountDecidesTheBlock)
{
    struct Case
    {
        int locked;
        int coinsOverCost;  // coins held minus the cost
        bool blocked;
    };
    // With two locked the cost is three times the consume value: exactly that many coins pass, one
    // fewer blocks. With five locked the cost is six times, and even 100 coins to spare leave the
    // page blocked because no slot is left to draw.
    const Case cases[] = {{0, 0, false}, {0, -1, true}, {2, 0, false}, {2, -1, true}, {5, 100, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.locked) + " locked, " + std::to_string(c.coinsOverCost));
        // The record outlives each case, and an unblocked case has just rerolled, so the statuses
        // are rebuilt from nothing. For locked = 2, slots 0 and 1 become false and 2 to 4 true.
        Traits().EntryStatus->clear();
        for (int i = 0; i < 5; ++i)
            (*Traits().EntryStatus)[i] = i >= c.locked;
        const int cost = Consume() * (1 + c.locked);
        SetCoins(cost + c.coinsOverCost);
        UICharacteristic* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Comps.mTmpBtnChangePropCount->GetText(), std::to_string(cost));
        EXPECT_EQ(page->Comps.mTmpBtnChangePropCount->GetColor(), c.blocked ? (Color{1, 0, 0, 1}) : White);
        EXPECT_EQ(Shown(page->Comps.mTransBtnChangeGay), c.blocked);
        EXPECT_EQ(Shown(page->Comps.mTransBtnAutoGay), c.blocked);
        EXPECT_EQ(page->IsNotAllowConsume(), c.blocked);
        const int before = Coins();
        Click(page->Comps.mBtnChange);
        EXPECT_EQ(Coins(), c.blocked ? before : before - cost);
        // The next case changes coins and locks in the record, and a fresh opening makes the page
        // start from them.
        Stack().CloseWindow("Ostrand.UI.UICharacteristic");
        Frame();
    }
}

TEST_F(TraitWindowsTest, TheQualityFollowsTheWeightRowAndEachSlotDrawsQualityEntryEffectInOrder)
{
    const Cfg::Trait::CfgTraitEntry& weights = *Entries().front();
    // r at each running total's edge gives that position; one above gives the next.
    std::vector<std::pair<int, Cfg::Quality>> draws;
    // Collects the lowest and highest r of each position. With weights 3 and 5 the pairs are 1 and
    // 3 for the first position, then 4 and 8 for the second; r counts from 1.
    int total = 0;
    for (std::size_t p = 0; p < weights.Quality.size(); ++p)
    {
        const int w = weights.Addition[p].ToInt32();
        // A position without weight covers no value of r, so it can't be drawn and leaves the
        // running total alone.
        if (w <= 0)
            continue;
        draws.emplace_back(total + 1, weights.Quality[p]);
        total += w;
        draws.emplace_back(total, weights.Quality[p]);
    }
    // Each weighted position adds two draws, so at least three of them are needed to script five
    // slots. Only the first five draws are used.
    ASSERT_GE(draws.size(), 5u);
    SetCoins(Consume());
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const int effectRow = int(Effects().size()) - 1;
    // The entry row cycles through 1 to the last row and skips the weight row: with four rows the
    // slots take 1, 2, 3, 1, 2.
    for (int slot = 0; slot < 5; ++slot)
        Script(draws[std::size_t(slot)].first, 1 + slot % (int(Entries().size()) - 1), effectRow);
    Click(page->Comps.mBtnChange);
    ASSERT_EQ(Traits().Entry->size(), 5u);
    for (int slot = 0; slot < 5; ++slot)
    {
        SCOPED_TRACE(slot);
        // Key is the entry's id and Value a position in that entry's own Quality list, not in the
        // weight row. The check below therefore compares qualities, not positions.
        const auto& stored = (*Traits().Entry)[std::size_t(slot)];
        const Cfg::Trait::CfgTraitEntry& entry = *Entries()[std::size_t(1 + slot % (int(Entries().size()) - 1))];
        EXPECT_EQ(stored.Key, entry.Id);
        EXPECT_EQ(entry.Quality[std::size_t(stored.Value)], draws[std::size_t(slot)].second);
        EXPECT_EQ(Traits().Effects->at(slot), Effects()[std::size_t(effectRow)]->Id);
        EXPECT_TRUE(Shown(Slot(*page, slot).mImgGradle));
        EXPECT_EQ(Slot(*page, slot).mTmpAddition->GetText(),
                  Platform::Format::Composite(Text(entry.Dsc), {UICharacteristic::TraitValueText(
                                                                    entry.Addition[std::size_t(stored.Value)], entry.IsRatio)}));
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(TraitWindowsTest, ALockedSlotKeepsItsTraitAndTheUnlockedOnesAreRedrawn)
{
    SetCoins(100);
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // This first reroll has to come before the lock tap, since locking does nothing on unfilled
    // slots.
    ScriptAll(1, 0);
    Click(page->Comps.mBtnChange);
    Click(Slot(*page, 1).mBtnChangeLock);
    EXPECT_FALSE(Traits().EntryStatus->at(1));
    EXPECT_TRUE(Shown(Slot(*page, 1).mTransLock));
    EXPECT_EQ(page->Comps.mTmpBtnChangePropCount->GetText(), std::to_string(2 * Consume()));
    // Held by value, so the later comparison is with the trait as it was before the rerolls.
    const auto kept = (*Traits().Entry)[1];
    const int keptEffect = Traits().Effects->at(1);
    for (int round = 0; round < 3; ++round)
    {
        // Four scripts for four unlocked slots: the locked one draws no numbers. Row 2 and effect
        // 1 differ from the first fill, so a redraw of slot 1 would show.
        for (int i = 0; i < 4; ++i)
            Script(1, 2, 1);
        Click(page->Comps.mBtnChange);
    }
    EXPECT_EQ((*Traits().Entry)[1], kept);
    EXPECT_EQ(Traits().Effects->at(1), keptEffect);
    EXPECT_EQ((*Traits().Entry)[0].Key, Entries()[2]->Id);
    // One reroll at the plain price and three at double, seven times the consume value in all. The
    // starting 100 has to cover that.
    EXPECT_EQ(Coins(), 100 - Consume() - 3 * 2 * Consume());
}

TEST_F(TraitWindowsTest, TheValueAndSynergyLevelFormats)
{
    struct Value
    {
        int amount;
        bool ratio;
        const char* text;
    };
    // Amounts are in hundredths either way: 250 becomes 2.5 and 1000 becomes 10, with no trailing
    // zeros. The ratio flag only adds the percent sign.
    for (const Value& v : {Value{250, true, "2.5%"}, Value{1000, false, "10"}, Value{1200, false, "12"}})
        EXPECT_EQ(UICharacteristic::TraitValueText(BigInteger(v.amount), v.ratio), v.text);

    const Cfg::Trait::CfgTraitEffect& effect = *Effects().front();
    ASSERT_GE(effect.TraitEffectLevels.size(), 2u);
    const int low = effect.TraitEffectLevels[0].Level;
    const int next = effect.TraitEffectLevels[1].Level;
    // The result is the threshold reached, not its index. With thresholds 2 and 4, a count of 1
    // gives 0, 2 gives 2, 4 gives 4, and 99 stays at the last threshold.
    EXPECT_EQ(UICharacteristic::SynergyLevel(effect.Id, low - 1), 0);
    EXPECT_EQ(UICharacteristic::SynergyLevel(effect.Id, low), low);
    EXPECT_EQ(UICharacteristic::SynergyLevel(effect.Id, next), next);
    EXPECT_EQ(UICharacteristic::SynergyLevel(effect.Id, 99), effect.TraitEffectLevels.back().Level);
}

TEST_F(TraitWindowsTest, SlotsHoldingOneEffectLightItsCellAtTheLevelReached)
{
    SetCoins(10);
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Three slots with the first effect, two with the second.
    for (int i = 0; i < 5; ++i)
        Script(1, 1, i < 3 ? 0 : 1);
    Click(page->Comps.mBtnChange);
    const auto& cells = page->Comps.mItemCharacteristicLevelCompsCharacteristicLevelList;
    // Three slots share this effect, so its level is looked up for a count of 3. The result may be
    // 0, depending on the table, which is why the colour check below allows for both outcomes.
    const int first = UICharacteristic::SynergyLevel(Effects()[0]->Id, 3);
    const int second = UICharacteristic::SynergyLevel(Effects()[1]->Id, 2);
    EXPECT_EQ(cells[0].mTmpLv->GetText(), "LV" + std::to_string(first));
    EXPECT_EQ(cells[0].mTmpLv->GetColor(), first > 0 ? White : Grey);
    EXPECT_EQ(cells[1].mTmpLv->GetText(), "LV" + std::to_string(second));
    if (Effects().size() > 2)
    {
        EXPECT_EQ(cells[2].mTmpLv->GetText(), "LV0");
        EXPECT_EQ(cells[2].mImgIcon->GetColor(), Grey);
    }
}

TEST_F(TraitWindowsTest, TheAutoRerollRunsThroughItsConfirmationAndStopsOnAHighQualityOrShortCoins)
{
    const Cfg::Trait::CfgTraitEntry& weights = *Entries().front();
    // highR becomes the running total at the first position better than A, which is the highest r
    // that still selects that position. The zero check keeps later positions from replacing it.
    int highR = 0, total = 0;
    for (std::size_t p = 0; p < weights.Quality.size(); ++p)
    {
        total += weights.Addition[p].ToInt32();
        if (weights.Quality[p] > Cfg::Quality::A && highR == 0)
            highR = total;
    }
    ASSERT_GT(highR, 0);
    // The config value is in milliseconds and Seconds() takes seconds, so 500 would become 0.5.
    const double interval = Cfg::Global::TbCommon::Instance()->Data().TraitLuckyInterval / 1000.0;

    // Cancel pays nothing.
    SetCoins(100);
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Click(page->Comps.mBtnAuto);
    auto* tip = Tip();
    ASSERT_NE(tip, nullptr);
    Click(tip->Comps.mBtnClose);
    Frames(2);
    EXPECT_FALSE(Stack().GetWindow<UICharacteristicTip>());
    // Three intervals pass so that a loop started in spite of the cancel would have paid by now.
    Seconds(interval * 3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(page->IsAuto());

    // Confirm: the first step at once; the second draws S in slot 3 and the loop stops.
    ScriptAll(1, 1);
    // Queued behind the first step's 15 values, so these are reached only by the second step. Slot
    // index 3 gets the high draw and the others stay at r = 1.
    for (int i = 0; i < 5; ++i)
        Script(i == 3 ? highR : 1, 1, 1);
    Click(page->Comps.mBtnAuto);
    tip = Tip();
    ASSERT_NE(tip, nullptr);
    Click(tip->Comps.mBtnOpen);
    // No time has been advanced beyond the tap's frame, so this payment belongs to the
    // confirmation itself and not to the interval.
    EXPECT_EQ(Coins(), 100 - Consume());
    EXPECT_TRUE(page->IsAuto());
    EXPECT_EQ(page->Comps.mTmpBtnAutoTxt->GetText(), Text(830041));
    EXPECT_TRUE(Shown(page->Comps.mTransBtnAutoStop));
    // Slightly more than one interval, to get past the moment of the second step.
    Seconds(interval + 0.1);
    EXPECT_EQ(Coins(), 100 - 2 * Consume());
    EXPECT_FALSE(page->IsAuto());
    EXPECT_TRUE(Shown(page->Comps.mTransBtnAutoIcon));
    Seconds(interval * 3);
    EXPECT_EQ(Coins(), 100 - 2 * Consume());

    // Coins for two steps: the third finds them short, pays nothing and stops.
    SetCoins(2 * Consume());
    // The page is reopened so that it takes up the new coin amount; its own count would still
    // reflect the earlier one.
    Stack().CloseWindow("Ostrand.UI.UICharacteristic");
    Frame();
    page = OpenPage();
    // Both steps draw only the lowest position, which leaves the lack of coins as the one reason
    // to stop.
    ScriptAll(1, 1);
    ScriptAll(1, 1);
    Click(page->Comps.mBtnAuto);
    Click(Tip()->Comps.mBtnOpen);
    Seconds(interval * 4);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(page->IsAuto());
    EXPECT_TRUE(page->IsNotAllowConsume());

    // Closing while it runs: nothing more is paid.
    SetCoins(100);
    Stack().CloseWindow("Ostrand.UI.UICharacteristic");
    Frame();
    page = OpenPage();
    ScriptAll(1, 1);
    Click(page->Comps.mBtnAuto);
    Click(Tip()->Comps.mBtnOpen);
    // The first step is already paid at this point, so the amount is taken here and not before the
    // confirmation. After the close only the record is read, never the page pointer.
    const int afterFirst = Coins();
    Stack().CloseWindow("Ostrand.UI.UICharacteristic");
    Seconds(interval * 4);
    EXPECT_EQ(Coins(), afterFirst);
}

// Two counts are in play: the page's own, raised by arrival events, decides whether the button is
// blocked, while the record's decides whether a reroll is paid.
TEST_F(TraitWindowsTest, ArrivingCoinsCountOnThePageButARerollTheRecordCannotPayDrawsNothing)
{
    SetCoins(0);
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsNotAllowConsume());
    // Coins granted while the page is open arrive as icons: the page counts them itself.
    SetCoins(Consume());
    Game::FloatItemArriveEvent::SendEventMessage(Cfg::PropsType::TraitCoin, 0, BigInteger(Consume()));
    EXPECT_FALSE(page->IsNotAllowConsume());
    Click(page->Comps.mBtnChange);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Traits().Entry->size(), 5u);
    // Icons of coins the record already counted: the page runs ahead; the reroll draws nothing.
    const auto before = *Traits().Entry;
    // No SetCoins goes with this event, so the page now counts enough for one reroll while the
    // record holds 0.
    Game::FloatItemArriveEvent::SendEventMessage(Cfg::PropsType::TraitCoin, 0, BigInteger(Consume()));
    EXPECT_FALSE(page->IsNotAllowConsume());
    Click(page->Comps.mBtnChange);
    EXPECT_EQ(*Traits().Entry, before);
    EXPECT_EQ(Coins(), 0);
    // The refused reroll also brings the page's count back in line with the record, so the button
    // is blocked again.
    EXPECT_TRUE(page->IsNotAllowConsume());
}

TEST_F(TraitWindowsTest, ABrokenTraitRecordShowsTheBadSlotEmptyAndKeepsIt)
{
    // Slot 0 is valid, slot 1 has an id that no entry is expected to have, slot 2 has a position
    // far past the end of the quality list, and slots 3 and 4 are absent.
    Traits().Entry = std::vector<Game::KeyValuePair<int, int>>{{Entries()[1]->Id, 0}, {987654, 0}, {Entries()[1]->Id, 42}};
    (*Traits().Effects)[0] = Effects()[0]->Id;
    (*Traits().Effects)[1] = Effects()[0]->Id;
    (*Traits().Effects)[2] = Effects()[0]->Id;
    (*Traits().EntryStatus)[0] = false;
    UICharacteristic* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(Slot(*page, 0).mImgGradle));
    for (int i = 1; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Shown(Slot(*page, i).mImgGradle));
        EXPECT_EQ(Slot(*page, i).mTmpAddition->GetText(), Text(830040));
    }
    // One error for each of the two bad slots. The absent ones are an ordinary empty state and log
    // nothing.
    EXPECT_EQ(m_Errors.size(), 2u);
    // Opening the page only displays the record: the bad values must still be there afterwards,
    // neither repaired nor removed.
    EXPECT_EQ((*Traits().Entry)[1].Key, 987654);
    EXPECT_EQ((*Traits().Entry)[2].Value, 42);
    // The slots the record lacks fill in slot order on the next reroll; the locked one stays.
    SetCoins(100);
    // The page was opened before the coins were set, so without this event it would still count
    // itself short and block the tap.
    Game::FloatItemArriveEvent::SendEventMessage(Cfg::PropsType::TraitCoin, 0, BigInteger(100));
    Click(page->Comps.mBtnChange);
    ASSERT_EQ(Traits().Entry->size(), 5u);
    EXPECT_EQ((*Traits().Entry)[0].Key, Entries()[1]->Id);
    EXPECT_EQ((*Traits().Entry)[0].Value, 0);
}

TEST_F(TraitWindowsTest, TheSynergyTableBuildsARowAFrameAndMarksTheLevelReached)
{
    auto* table = Open<UICharacteristicGroupRule>();
    ASSERT_NE(table, nullptr);
    // Rows appear over several frames, so the cells are compared only once building has ended,
    // with 60 frames as the limit.
    EXPECT_TRUE(FramesUntil([&] { return !table->Building(); }, 60));
    ASSERT_EQ(table->Cells().size(), Effects().size());
    for (const auto& cell : table->Cells())
    {
        EXPECT_EQ(cell.mTmpLv->GetText(), "LV0");
        EXPECT_EQ(cell.mTmpEffect1->GetColor(), table->NormalColor());
    }
    const Cfg::Trait::CfgTraitEffect& effect = *Effects().front();
    const Cfg::TraitEffectLevel& level = effect.TraitEffectLevels.front();
    EXPECT_EQ(table->Cells()[0].mTmpEffect1->GetText(),
              Platform::Format::Composite(Text(effect.Dsc), {level.Level, UICharacteristic::TraitValueText(
                                                                              level.Effects.front().Value, effect.IsRatio)}));
    Stack().CloseWindow("Ostrand.UI.UICharacteristicGroupRule");
    Frame();

    // Every slot holds the first effect: the last level at most 5 is reached.
    Traits().Entry = std::vector<Game::KeyValuePair<int, int>>(5, {Entries()[1]->Id, 0});
    for (int i = 0; i < 5; ++i)
        (*Traits().Effects)[i] = effect.Id;
    table = Open<UICharacteristicGroupRule>();
    Frames(3);
    ASSERT_EQ(table->Cells().size(), Effects().size());
    const int reached = UICharacteristic::SynergyLevel(effect.Id, 5);
    EXPECT_EQ(table->Cells()[0].mTmpLv->GetText(), "LV" + std::to_string(reached));
    // Finds the index of the last level not above 5, relying on ascending order: levels 2, 3, 5, 7
    // give position 2. SynergyLevel returns the level's value, while the cell's texts are
    // addressed by index.
    int position = -1;
    for (std::size_t k = 0; k < effect.TraitEffectLevels.size(); ++k)
        if (effect.TraitEffectLevels[k].Level <= 5)
            position = int(k);
    ASSERT_GE(position, 0);
    // Only positions 0 to 2 are looked up in the cell; a level further along is left unchecked.
    if (position < 3)
    {
        EXPECT_EQ(table->Cells()[0].Effect(position)->GetColor(), table->ActiveColor());
    }
    // No slot holds the second effect, so its row must stay at zero while the first one is marked.
    EXPECT_EQ(table->Cells()[1].mTmpLv->GetText(), "LV0");
}

TEST_F(TraitWindowsTest, TheProbabilityTableListsEachEntryWithItsQualitiesLastFirst)
{
    auto* table = Open<UICharacteristicRule>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return !table->Building(); }, 120));
    // One title line for each entry plus one line for each of its qualities, the weight row
    // included.
    std::size_t expected = 0;
    for (const auto* row : Entries())
        expected += 1 + row->Quality.size();
    ASSERT_EQ(table->Lines().size(), expected);
    const Cfg::Trait::CfgTraitEntry& weights = *Entries().front();
    EXPECT_TRUE(table->Lines()[0].Title);
    EXPECT_EQ(table->Lines()[1].RatioComps.mTmpAddition->GetText(),
              UICharacteristic::TraitValueText(weights.Addition.back(), weights.IsRatio));
    const std::size_t second = 1 + weights.Quality.size();
    const Cfg::Trait::CfgTraitEntry& entry = *Entries()[1];
    EXPECT_EQ(table->Lines()[second].TitleComps.mTmptxt->GetText(), Text(entry.Name));
    EXPECT_EQ(table->Lines()[second + 1].RatioComps.mTmpAddition->GetText(),
              Platform::Format::Composite(Text(entry.Dsc), {UICharacteristic::TraitValueText(entry.Addition.back(), entry.IsRatio)}));
    // A later open shows the lines as built.
    Stack().CloseWindow("Ostrand.UI.UICharacteristicRule");
    Frame();
    table = Open<UICharacteristicRule>();
    Frames(3);
    EXPECT_EQ(table->Lines().size(), expected);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

}  // namespace Ostrand::UI::Testing
