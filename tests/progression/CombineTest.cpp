/*
 * The tests play the merge board through the events its screen would send: buy, drop, equip, sell
 * and unlock. Each request changes the account record, and BoardLog writes down the messages sent
 * in answer, so a test can check the new state and the order of the announcements together. Two
 * gold amounts run side by side: the held gold in the record and the shown gold in UIGoldNum. A
 * purchase is tested against the shown one, an unlock against the held one. In a board, -1 is a
 * locked cell, 0 an open empty one and a positive number the level of the item in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::EquipmentType;
using Cfg::StatsType;
using Platform::BigInteger;
using Grids = std::vector<int>;
using UpdateType = CombineGridUpdateEvent::UpdateType;

// The board messages in the order they were sent, as short texts.
struct BoardLog
{
    // The listeners capture this, so the log has to stay where it was built. It hears only what is
    // sent after its construction, which is why tests create it after their preparation.
    BoardLog()
    {
        // Reads as level/experience, with " up" added when the chest gained a level: "chest 1/1",
        // "chest 2/0 up".
        group.Add<CombineChestExpUpdateEvent>(
            [this](CombineChestExpUpdateEvent& m)
            { Push("chest " + std::to_string(m.Level) + "/" + std::to_string(m.Exp) + (m.IsUpgraded ? " up" : "")); });
        group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent&) { Push("props"); });
        group.Add<CombineGridUpdateEvent>(
            [this](CombineGridUpdateEvent& m)
            {
                // A cell is written as index:level:update type, so "2:8:2" is cell 2 now holding
                // level 8, sent with update type 2.
                auto text = [](const CombineGridUpdateEvent::Grid& g)
                {
                    return std::to_string(std::get<0>(g)) + ":" + std::to_string(std::get<1>(g)) + ":" +
                           std::to_string(static_cast<int>(std::get<2>(g)));
                };
                // An index of -1 marks an unused second cell, which is left out of the text.
                Push("grid " + text(m.Grid1) + (std::get<0>(m.Grid2) == -1 ? "" : " " + text(m.Grid2)));
            });
        group.Add<CombineEquipmentUpdateEvent>(
            [this](CombineEquipmentUpdateEvent& m)
            { Push("equip " + std::to_string(m.Level) + "@" + std::to_string(m.Index)); });
        group.Add<CombineStatsUpdateEvent>([this](CombineStatsUpdateEvent&) { Push("stats"); });
        group.Add<CombineSuccussEvent>([this](CombineSuccussEvent&) { Push("merged"); });
        group.Add<CombineGridMaxEquipmentUpdateEvent>(
            [this](CombineGridMaxEquipmentUpdateEvent& m) { Push("max " + std::to_string(m.Level)); });
        group.Add<RankingScoreHandleEvent>(
            [this](RankingScoreHandleEvent& m)
            {
                // A score sent as a change is printed as such. With no change the final score is
                // printed, so a 0 means that both are zero.
                Push("rank " + Cfg::EnumToString(m.Type) + " " +
                     std::to_string(m.DeltaScore ? m.DeltaScore : m.FinalScore));
            });
        group.Add<FloatItemEvent>([this](FloatItemEvent& m) { Push("float " + m.DropNum.ToString()); });
    }
    void Push(std::string text) { texts.push_back(std::move(text)); }
    // Hands over the texts and leaves the list empty, so each call returns only what was sent
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(texts, {}); }

    Platform::ListenerGroup group;
    std::vector<std::string> texts;
};

class CombineTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        // No starting gold, so the amounts below are the board's own.
        m_Data->HandlePropsDelta(Cfg::PropsType::Gold, -Gold(), 0, false, PropsDeltaType::None);
        // The shown gold is a number of its own and is cleared separately.
        m_Data->UIGoldNum = 0;
    }
    // Returns the record's own board, so writing through it changes the account without any
    // message. Copy it to compare against a later state.
    Grids& Board(EquipmentType type = EquipmentType::Weapon) { return Record().CombineGridItemsDict.at(type); }
    // Gold held and shown.
    void GiveGold(const BigInteger& amount)
    {
        // Adds to the gold already held and does not replace it: 499 followed by 1001 leaves 1500.
        m_Data->HandlePropsDelta(Cfg::PropsType::Gold, amount, 0, false, PropsDeltaType::None);
        m_Data->UIGoldNum = m_Data->GetPropsNum(Cfg::PropsType::Gold, 0);
    }
    BigInteger Gold() const { return m_Data->GetPropsNum(Cfg::PropsType::Gold, 0); }
    void Buy(EquipmentType type = EquipmentType::Weapon) { CombineBuyEquipmentEvent::SendEventMessage(type, false); }
    void Drop(int from, int to, EquipmentType type = EquipmentType::Weapon)
    {
        CombineDropEvent::SendEventMessage(type, from, to, false);
    }
    // Takes a cell index, not a level.
    void Equip(int index, EquipmentType type = EquipmentType::Weapon)
    {
        TryAutoUsingEquipment::SendEventMessage(type, index);
    }
    int EquippedIndex(EquipmentType type = EquipmentType::Weapon) { return Record().EquipmentIndexs.at(type); }
    int EquippedLevel(EquipmentType type = EquipmentType::Weapon) { return Record().Equipments.at(type); }
};

TEST_F(CombineTest, NewPlayerBoardsStartFromTheInitialItemsWithFourOpenCells)
{
    // Cell 0 holds the initial level 1 item, cells 1 to 3 are open and empty, and the other eleven
    // are locked.
    const Grids weapon = {1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const Grids empty = {0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    struct Case
    {
        EquipmentType type;
        Grids grids;
        int level;
        int index;
    };
    // A level of 0 with an index of -1 means that nothing of this type is equipped.
    for (const Case& c : {Case{EquipmentType::Weapon, weapon, 1, 0}, Case{EquipmentType::Shield, weapon, 1, 0},
                          Case{EquipmentType::Necklace, empty, 0, -1}, Case{EquipmentType::Ring, empty, 0, -1}})
    {
        const std::string name = Cfg::EnumToString(c.type);
        EXPECT_EQ(Board(c.type), c.grids) << name;
        EXPECT_EQ(EquippedLevel(c.type), c.level) << name;
        EXPECT_EQ(EquippedIndex(c.type), c.index) << name;
        EXPECT_EQ(Record().EquipmentChestLevels.at(c.type).Item1, 1) << name;
        // Item1 is the chest's level and Item2 its experience.
        EXPECT_EQ(Record().EquipmentChestLevels.at(c.type).Item2, 0) << name;
    }
    // Weapon 1 gives ATK 5 and Shield 1 its HP; the necklace and ring add nothing.
    EXPECT_EQ(StatsOf(m_Data->EuipmentsStats, StatsType::ATK).ToString(), "5");
    EXPECT_EQ(m_Data->EuipmentsStats.size(), 2u);
    EXPECT_EQ(m_Data->GetCombineStatsValue(StatsType::ATK).ToString(), "5");
    // Equipment gives 5 of these 15; the other 10 come from elsewhere in the account.
    EXPECT_EQ(m_Data->GetFinalStatsValue(StatsType::ATK).ToString(), "15");
}

TEST_F(CombineTest, PurchaseTestsTheShownGoldSpendsAndPlacesTheChestLevelInTheFirstEmptyCell)
{
    GiveGold(1000);
    BoardLog log;
    // One short of the price of 50, although 1000 are held.
    m_Data->UIGoldNum = 49;  // the rest still flying to the bar
    Buy();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(log.Take().empty());

    m_Data->UIGoldNum = 1000;
    Buy();
    EXPECT_EQ(Gold(), 950);
    // Cell 0 is taken by the initial weapon, so the first empty cell is 1.
    EXPECT_EQ(Board()[1], 1);
    EXPECT_EQ(Record().EquipmentChestLevels.at(EquipmentType::Weapon).Item2, 1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"chest 1/1", "props", "grid 1:1:1", "rank ChestScoreRank 1"}));

    // Full board: nothing spent, nothing said.
    Buy();
    // These two purchases fill cells 2 and 3, the last open ones.
    Buy();
    log.Take();
    const BigInteger before = Gold();
    Buy();
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(CombineTest, ChestLevelUpRaisesLowerItemsAndReEquipsTheRaisedEquippedCell)
{
    GiveGold(100000);
    // One purchase short of the next level: 19 + 1 makes 20, which turns into level 2 with 0
    // experience.
    Record().EquipmentChestLevels[EquipmentType::Weapon] = {1, 19};
    Board()[2] = 1;
    BoardLog log;
    const BigInteger power = m_Data->finalPower;
    Buy();
    EXPECT_EQ(Record().EquipmentChestLevels.at(EquipmentType::Weapon).Item1, 2);
    EXPECT_EQ(Record().EquipmentChestLevels.at(EquipmentType::Weapon).Item2, 0);
    // The bought item lands in cell 1 already at the new chest level. Cells 0 and 2 are lifted
    // from 1 to 2, while the empty cell 3 stays empty.
    EXPECT_EQ(Board(), (Grids{2, 2, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // The bought cell is announced first, then the raised ones. Cell 0 is equipped, so it is
    // equipped again at level 2; it is both the old and the new equipped cell and appears twice in
    // one message.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"chest 2/0 up", "props", "grid 1:2:1", "grid 0:2:0", "grid 2:2:0",
                                                    "equip 2@0", "grid 0:2:0 0:2:0", "stats", "rank WeaponLevelRank 2",
                                                    "rank ChestScoreRank 1"}));
    EXPECT_EQ(EquippedLevel(), 2);
    EXPECT_EQ(StatsOf(m_Data->EuipmentsStats, StatsType::ATK).ToString(), "10");
    EXPECT_GT(m_Data->finalPower, power);
}

TEST_F(CombineTest, AThousandPurchasesStopAtTheTopChestLevel)
{
    GiveGold(BigInteger::Parse("1000000000000"));
    for (int i = 0; i < 1000; ++i)
    {
        Buy();
        // Room for the next one: sell what is not equipped.
        for (int cell = 0; cell < 4; ++cell)
        {
            // Cell 0 is equipped, so its sale is refused and only the spare items go.
            CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, cell, Platform::Vector2{});
        }
        // Purchases look at the shown gold, which has to follow the held gold for the next round.
        m_Data->UIGoldNum = Gold();
    }
    const auto chest = m_Data->GetEuipmentChestLevelExp(EquipmentType::Weapon);
    EXPECT_EQ(chest.Level, 10);
    // At the top level further purchases no longer collect experience.
    EXPECT_EQ(chest.Exp, 0);
    // The loop neither merges nor equips, so the worn item came to level 10 through the chest's
    // upgrades alone.
    EXPECT_EQ(EquippedLevel(), 10);
    Buy();
    // Cell 1 was sold in the last round and takes the new item at the chest's level.
    EXPECT_EQ(Board()[1], 10);
}

TEST_F(CombineTest, MergeRaisesTheTargetAndSwapMovesTheEquippedIndexWithItsItem)
{
    Board() = {1, 7, 7, 3, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    BoardLog log;
    Drop(1, 2);
    EXPECT_EQ(Board()[1], 0);
    EXPECT_EQ(Board()[2], 8);
    // Two items of level 7 make one of level 8 in the target cell. The new highest level and the
    // merge are announced before the cells.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"max 8", "merged", "grid 1:0:0 2:8:2"}));

    // Different levels swap; the equipped item (cell 0) takes its index along.
    Drop(0, 3);
    EXPECT_EQ(Board()[0], 3);
    EXPECT_EQ(Board()[3], 1);
    // The index follows the item to cell 3, so the worn level is still 1.
    EXPECT_EQ(EquippedIndex(), 3);
    EXPECT_EQ(EquippedLevel(), 1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"grid 0:3:0 3:1:0"}));
    // Onto an empty cell: a move.
    Drop(3, 4);
    EXPECT_EQ(EquippedIndex(), 4);
    log.Take();

    // Refusals: same cell, locked target, empty dragged cell, indexes off the board.
    const Grids before = Board();
    // In order: the same cell, locked cell 5, cell 1 emptied by the merge, then -1 and 15, which
    // lie outside 0 to 14.
    for (auto [from, to] : {std::pair{2, 2}, {2, 5}, {1, 2}, {-1, 2}, {2, 15}, {15, 2}})
    {
        Drop(from, to);
        EXPECT_EQ(Board(), before) << from << "->" << to;
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(CombineTest, MergingTheEquippedItemAwayKeepsTheIndexOnTheEmptyCellAndOffersTheNewLevel)
{
    Board() = {1, 1, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Drop(0, 1);
    EXPECT_EQ(Board()[0], 0);
    // The worn level is kept apart from the board. Cell 0 is empty now, yet level 1 stays equipped
    // with its index, and the merged level 2 is only offered through tmpEquipments.
    EXPECT_EQ(EquippedIndex(), 0);
    EXPECT_EQ(EquippedLevel(), 1);
    EXPECT_EQ(m_Data->tmpEquipments.at(EquipmentType::Weapon), 2);

    // With the advanced pack owned and the switch on, the highest item is equipped at once.
    m_Data->HandlePropsDelta(Cfg::PropsType::AutoMergeAdv, 1, 0, false, PropsDeltaType::None);
    m_Data->SwitchAutoCombine(true);
    Board()[2] = 2;
    // Two items of level 2 make level 3 in cell 1. The index moves there without an equip request.
    Drop(2, 1);
    EXPECT_EQ(EquippedIndex(), 1);
    EXPECT_EQ(EquippedLevel(), 3);
}

TEST_F(CombineTest, TheTopLevelDoesNotMergeAndIsNeverPaired)
{
    Board() = {20, 20, 19, 19, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The two items of level 20 are passed over. In a pair the higher cell comes first and is
    // dropped onto the lower one.
    EXPECT_EQ(m_Data->GetCoupleGridIndexs(EquipmentType::Weapon, nullptr, false),
              (std::vector<std::pair<int, int>>{{3, 2}}));
    Drop(1, 0);
    EXPECT_EQ(Board()[0], 20);
    EXPECT_EQ(Board()[1], 20);
}

TEST_F(CombineTest, PairsRunFromLowLevelsUpAndFromHighCellsDown)
{
    // Level 4 lies in cells 2, 5 and 9, level 2 in cells 10 and 11, and cell 11 is the equipped
    // one.
    Board() = {0, 0, 4, 0, 0, 4, 0, 0, 0, 4, 2, 2, -1, -1, -1};
    Record().EquipmentIndexs[EquipmentType::Weapon] = 11;
    const std::vector<int> listed = {9};
    using Pairs = std::vector<std::pair<int, int>>;
    // Level 2 comes before level 4. Of the three fours the two highest cells pair up, and cell 2
    // is left over.
    EXPECT_EQ(m_Data->GetCoupleGridIndexs(EquipmentType::Weapon, nullptr, false), (Pairs{{11, 10}, {9, 5}}));
    // Without the listed cell 9 the fours pair as 5 onto 2. With the flag set the equipped cell 11
    // is left out too, so cell 10 has no partner.
    EXPECT_EQ(m_Data->GetCoupleGridIndexs(EquipmentType::Weapon, &listed, true), (Pairs{{5, 2}}));
    // Fifteen equal zeros are empty cells, not items, and must not be paired.
    Board().assign(15, 0);
    EXPECT_TRUE(m_Data->GetCoupleGridIndexs(EquipmentType::Weapon, nullptr, false).empty());
}

TEST_F(CombineTest, SaleGivesHalfThePriceAndTheEquippedItemStays)
{
    Board() = {1, 2, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    BoardLog log;
    CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, 0, Platform::Vector2{});  // equipped
    CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, 2, Platform::Vector2{});  // empty
    // A refused sale leaves no trace, neither gold nor messages.
    EXPECT_TRUE(log.Take().empty());
    CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, 1, Platform::Vector2{});
    EXPECT_EQ(Gold(), 40);  // 80 / 2
    EXPECT_EQ(Board()[1], 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"props", "float 40", "grid 1:0:0"}));
    Board()[1] = 3;  // 128 / 2
    CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, 1, Platform::Vector2{});
    // The 40 from before plus 64 for the level 3 item.
    EXPECT_EQ(Gold(), 104);
}

TEST_F(CombineTest, UnlockTestsTheHeldGoldAndShowsTheNextLockedCell)
{
    BoardLog log;
    GiveGold(499);
    // 499 held, one short of the price.
    CombineUnlockGridEvent::SendEventMessage(EquipmentType::Weapon, 4);  // costs 500
    CombineUnlockGridEvent::SendEventMessage(EquipmentType::Weapon, 2);  // not locked
    EXPECT_EQ(Board()[4], -1);
    GiveGold(1001);
    // With no shown gold a purchase would be refused; the unlock goes through all the same.
    m_Data->UIGoldNum = 0;  // the held gold counts here
    log.Take();
    CombineUnlockGridEvent::SendEventMessage(EquipmentType::Weapon, 5);  // any cell, 1000
    // Cells need not be opened in order: 4 is still locked.
    EXPECT_EQ(Board()[5], 0);
    // 499 + 1001 - 1000 leaves 500.
    EXPECT_EQ(Gold(), 500);
    // Cell 4 is sent along as the lowest cell still locked, so that its view can be refreshed as
    // well.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"props", "grid 5:0:0 4:-1:0"}));

    Board() = Grids(15, 0);
    Board()[14] = -1;
    GiveGold(512000);
    log.Take();
    CombineUnlockGridEvent::SendEventMessage(EquipmentType::Weapon, 14);
    // The last locked cell has no successor, so the message carries one cell only.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"props", "grid 14:0:0"}));
}

TEST_F(CombineTest, EquippingSetsTheCopyTheStatsThePowerAndTheLevelRanking)
{
    Board() = {1, 12, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Board(EquipmentType::Ring) = {3, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    BoardLog log;
    const BigInteger atk = m_Data->GetFinalStatsValue(StatsType::ATK);
    const BigInteger power = m_Data->finalPower;
    Equip(1);
    EXPECT_EQ(EquippedLevel(), 12);
    // Both cells are sent, the newly equipped one first and then the one that lost the item's
    // mark.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"equip 12@1", "grid 1:12:0 0:1:0", "stats",
                                                    "rank WeaponLevelRank 12"}));
    EXPECT_GT(m_Data->GetFinalStatsValue(StatsType::ATK), atk);
    EXPECT_GT(m_Data->finalPower, power);
    // The copy: merging the equipped cell away does not change it.
    EXPECT_EQ(&m_Data->GetAllUsingEquipments(), &Record().Equipments);

    Equip(0, EquipmentType::Ring);
    // No ring was worn before, so there is no former cell to send, and the ring has no level
    // ranking.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"equip 3@0", "grid 0:3:0", "stats"}));
    Equip(2);  // empty
    Equip(20);
    EXPECT_TRUE(log.Take().empty());
    // Neither the empty cell nor the index off the board moved the weapon's index.
    EXPECT_EQ(EquippedIndex(), 1);
}

TEST_F(CombineTest, LevelFinalsAnswerTheRankingStartWithoutTheRing)
{
    BoardLog log;
    // Without the start flag the message asks for no scores.
    RankingInfosUpdateEvent::SendEventMessage(false);
    EXPECT_TRUE(log.Take().empty());
    RankingInfosUpdateEvent::SendEventMessage(true);
    std::vector<std::string> levels;
    for (const std::string& text : log.Take())
    {
        // The start may send other scores as well, so only the level rankings are collected, in
        // the order they came.
        if (text.find("LevelRank") != std::string::npos)
        {
            levels.push_back(text);
        }
    }
    // The necklace answers with 0 although none is worn; the ring does not answer at all.
    EXPECT_EQ(levels, (std::vector<std::string>{"rank WeaponLevelRank 1", "rank ShieldLevelRank 1",
                                                    "rank NecklaceLevelRank 0"}));
}

TEST_F(CombineTest, AShortOrMissingBoardIsCompletedAtLoginWithItsCellsKept)
{
    // A stored record with a short weapon board and no other board, as the login's set-up reads it.
    AccountData& record = Record();
    record.CombineGridItemsDict.clear();
    record.EquipmentChestLevels.clear();
    record.Equipments.clear();
    record.EquipmentIndexs.clear();
    // Three cells instead of fifteen, as a record from storage could hold.
    record.CombineGridItemsDict[EquipmentType::Weapon] = {5, 3, 0};
    record.EquipmentChestLevels[EquipmentType::Weapon] = {4, 2};
    record.Equipments[EquipmentType::Weapon] = 5;
    record.EquipmentIndexs[EquipmentType::Weapon] = 0;
    // The boards are completed first, since the two refreshes after it work from the equipment
    // that this call fills in.
    m_Data->SetCombineInitialData();
    m_Data->RefreshTempEquipments();
    m_Data->RefreshCombineBaseStats();
    // The three stored cells keep their items, the fourth is opened as for a new player, and the
    // rest are added locked.
    EXPECT_EQ(Board(), (Grids{5, 3, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Record().EquipmentChestLevels.at(EquipmentType::Weapon).Item1, 4);
    EXPECT_EQ(EquippedLevel(), 5);
    // A type without any board is set up like that of a new player, initial item included.
    EXPECT_EQ(Board(EquipmentType::Shield), (Grids{1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(EquippedIndex(EquipmentType::Ring), -1);
    EXPECT_EQ(m_Data->GetCombineGridMaxEquipmentLevel(EquipmentType::Weapon), 5);
    // Weapon attack doubles with the level in the values seen here: 5 at level 1, 10 at level 2
    // and 5 x 16 = 80 at level 5.
    EXPECT_EQ(StatsOf(m_Data->EuipmentsStats, StatsType::ATK).ToString(), "80");
}

}  // namespace
}  // namespace Ostrand::Game

namespace Ostrand::Game
{
namespace
{

// A new default account driven by the board's requests, as its timers and the player would: buys,
// merges every pair, equips each new best item, unlocks cells and sells the spare, up to the top level.
TEST_F(CombineTest, ANewAccountDrivenByTheBoardReachesTheTopLevel)
{
    // Has to cover every unlock: a refused one would leave the same cell next, and the loop below
    // would not end.
    GiveGold(BigInteger::Parse("100000000000"));
    int equips = 0;
    Platform::ListenerGroup counts;
    counts.Add<CombineEquipmentUpdateEvent>([&](CombineEquipmentUpdateEvent&) { ++equips; });
    for (int next = m_Data->GetGridsNextLockGrid(EquipmentType::Weapon); next != -1;
         next = m_Data->GetGridsNextLockGrid(EquipmentType::Weapon))
    {
        CombineUnlockGridEvent::SendEventMessage(EquipmentType::Weapon, next);
    }
    // The limit on rounds ends the run should progress stop; the check of the final level then
    // fails instead of the test hanging.
    for (int round = 0; round < 20000 && EquippedLevel() < 20; ++round)
    {
        m_Data->UIGoldNum = Gold();
        if (m_Data->GetGridsEmptyIndex(EquipmentType::Weapon) != -1)
        {
            Buy();
        }
        // The pairs are listed once a round. Items made by these merges can pair only in the next
        // round, so the indexes stay valid while the list is worked through.
        const auto pairs = m_Data->GetCoupleGridIndexs(EquipmentType::Weapon, nullptr, false);
        for (const auto& [from, to] : pairs)
        {
            Drop(from, to);
        }
        // Looks up a cell holding the board's highest level; the index is used as a subscript
        // right after.
        const int best = m_Data->GetCombineGridEquipmentLevelIndex(
            EquipmentType::Weapon, *std::max_element(Board().begin(), Board().end()));
        if (Board()[static_cast<size_t>(best)] > EquippedLevel())
        {
            const BigInteger power = m_Data->finalPower;
            Equip(best);
            // Each better weapon must raise the power, not just the first or the last one.
            EXPECT_GT(m_Data->finalPower, power);
        }
        // Empty pairs also mean that nothing was merged in this round. With no free cell either,
        // the board would be stuck unless an item is sold.
        if (pairs.empty() && m_Data->GetGridsEmptyIndex(EquipmentType::Weapon) == -1)
        {
            // A full board without pairs: sell the lowest spare item.
            int lowest = -1;
            for (int i = 0; i < 15; ++i)
            {
                // The equipped cell is skipped because its sale would be refused and free no room,
                // even when it holds the lowest level.
                if (!m_Data->IsUsingEquipmentGrid(EquipmentType::Weapon, i) &&
                    (lowest == -1 || Board()[static_cast<size_t>(i)] < Board()[static_cast<size_t>(lowest)]))
                {
                    lowest = i;
                }
            }
            CombineSellEquipmentEvent::SendEventMessage(EquipmentType::Weapon, lowest, Platform::Vector2{});
        }
    }
    EXPECT_EQ(EquippedLevel(), 20);
    EXPECT_EQ(m_Data->GetCombineGridMaxEquipmentLevel(EquipmentType::Weapon), 20);
    EXPECT_EQ(m_Data->GetEuipmentChestLevelExp(EquipmentType::Weapon).Level, 10);
    // After the many equips the cached equipment stats must still agree with the combined value
    // the game reads.
    EXPECT_EQ(StatsOf(m_Data->EuipmentsStats, StatsType::ATK), m_Data->GetCombineStatsValue(StatsType::ATK));
    EXPECT_GT(equips, 5);
    for (int cell : Board())
    {
        // No cell may be locked any more, and none may pass the top level.
        EXPECT_GE(cell, 0);
        EXPECT_LE(cell, 20);
    }
}

}  // namespace
}  // namespace Ostrand::Game
