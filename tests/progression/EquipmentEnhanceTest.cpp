/*
 * Covers the gold-paid enhancement of stats and the checks made on its tables. The fixture tests
 * work with two amounts, the gold held in the props and the gold shown in UIGoldNum: upgrades are
 * limited by the shown amount, while the red dot looks at the held one. SetGold brings both to the
 * same value, and a bare HandlePropsDelta moves only the held gold, which is how the tests pull
 * them apart. The last test edits one default table per case and expects an exact message from the
 * builder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressionFixture.h"
#include "core/events/CombineEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;
using Platform::BigInteger;
using nlohmann::json;

// Default rows: ATK and HP rise to 50; ATK level L gives 2L, costs from level 1: 112, 125, 140, 157.
class EquipmentEnhanceTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        // Removes whatever gold the set-up left, so that the amounts in the tests are exact.
        SetGold(0);
        group.Add<EquipmentEnhanceStatsLevelUpdateEvent>([this](EquipmentEnhanceStatsLevelUpdateEvent& m)
                                                         { levels.push_back(m); });
    }
    // Held and shown gold.
    void SetGold(const BigInteger& amount)
    {
        // Gold changes by difference: with 23 held, asking for 400 sends a delta of 377, and
        // asking for less sends a negative one.
        m_Data->HandlePropsDelta(Cfg::PropsType::Gold, amount - Gold(), 0, false, PropsDeltaType::None);
        // Set by hand, because the delta above does not raise the shown amount.
        m_Data->UIGoldNum = amount;
    }
    BigInteger Gold() const { return m_Data->GetPropsNum(Cfg::PropsType::Gold, 0); }
    int Level(StatsType stat) const { return m_Data->GetEquipmentEnhanceStatsLevel(stat); }

    Platform::ListenerGroup group;
    // Copies of the events, so tests can read them after the handler has returned.
    std::vector<EquipmentEnhanceStatsLevelUpdateEvent> levels;
};

TEST_F(EquipmentEnhanceTest, AskingForTenLevelsBuysWhatTheShownGoldCoversInOneSpend)
{
    EXPECT_EQ(Level(StatsType::ATK), 1);
    EXPECT_TRUE(m_Data->EuipmentsEnahnceStats.empty());
    SetGold(400);  // 112 + 125 + 140 = 377, the fourth (157) not
    // Started after SetGold, so the gain does not appear among the records.
    SpendingLog spending;
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::ATK, 10);
    EXPECT_EQ(Level(StatsType::ATK), 4);
    // 400 - 377 = 23, less than the 157 the next level costs.
    EXPECT_EQ(Gold(), 23);
    // One spend, recorded without a reason.
    ASSERT_EQ(spending.records.size(), 1u);
    EXPECT_EQ(spending.records[0].Type, PropsDeltaType::None);
    // Three levels bought in one call give one event, which carries the final level.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].Level, 4);
    EXPECT_FALSE(levels[0].IsMax);
    // Level 4 gives 2 x 4.
    EXPECT_EQ(StatsOf(m_Data->EuipmentsEnahnceStats, StatsType::ATK).ToString(), "8");
    // The merge gear's ATK 5 (weapon 1) plus the enhancement.
    EXPECT_EQ(m_Data->GetCombineStatsValue(StatsType::ATK).ToString(), "13");

    // Held gold without shown gold buys nothing; neither does a request for no level.
    m_Data->HandlePropsDelta(Cfg::PropsType::Gold, 1000, 0, false, PropsDeltaType::None);
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::ATK, 1);
    m_Data->UIGoldNum = Gold();
    // Shown and held gold are now equal at 1023, enough for the 157 of the next level, so only the
    // count of 0 stops the purchase.
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::ATK, 0);
    EXPECT_EQ(Level(StatsType::ATK), 4);
    EXPECT_EQ(levels.size(), 1u);
}

TEST_F(EquipmentEnhanceTest, TheTopEndsTheRunAndALevelAboveItCountsAsTheTop)
{
    SetGold(1000000);
    // Written straight into the record to start one level below the top without paying for the way
    // there.
    Record().EquipmentEnhanceLevels[StatsType::HP] = 49;
    // Asks for five levels where one is left: the run stops at 50 and the event is marked as the
    // maximum.
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::HP, 5);
    EXPECT_EQ(Level(StatsType::HP), 50);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(levels[0].IsMax);
    // At the top a further request changes nothing and sends no event.
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::HP, 5);
    EXPECT_EQ(levels.size(), 1u);

    // HP stands above its top and ATK exactly on it. Neither may be treated as able to rise,
    // however much gold there is.
    Record().EquipmentEnhanceLevels[StatsType::HP] = 60;
    Record().EquipmentEnhanceLevels[StatsType::ATK] = 50;
    const BigInteger gold = Gold();
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::HP, 1);
    EXPECT_EQ(Gold(), gold);
    // The levels were planted in the record without an event, so the dot is refreshed by hand.
    m_Data->RefreshEnhanceRedDot();
    EXPECT_FALSE(Lit("EquipmentEnhance"));
}

TEST_F(EquipmentEnhanceTest, RedDotFollowsTheHeldGoldAgainstTheNextCost)
{
    EXPECT_FALSE(Lit("EquipmentEnhance"));
    // Gold still flying (not shown) lights the dot before it can be spent.
    m_Data->HandlePropsDelta(Cfg::PropsType::Gold, 112, 0, false, PropsDeltaType::None);
    // 112 is exactly the first ATK cost, so an equal amount is enough; the delta of -1 that
    // follows leaves 111 and puts the dot out.
    EXPECT_TRUE(Lit("EquipmentEnhance"));
    m_Data->HandlePropsDelta(Cfg::PropsType::Gold, -1, 0, false, PropsDeltaType::None);
    EXPECT_FALSE(Lit("EquipmentEnhance"));
    // The shown gold is put well above the cost, so the purchase below depends on the held 112
    // alone.
    m_Data->UIGoldNum = 1000;
    m_Data->HandlePropsDelta(Cfg::PropsType::Gold, 1, 0, false, PropsDeltaType::None);
    m_Data->EquipmentEnhanceStatsUpgrade(StatsType::ATK, 1);
    EXPECT_EQ(Level(StatsType::ATK), 2);
    EXPECT_FALSE(Lit("EquipmentEnhance"));  // 0 gold left
}

json Table(const std::map<std::string, std::string>& sources, const std::string& name)
{
    return json::parse(sources.at(name)).at("rows");
}

// The builder refuses equipment data the board and the enhancement would run past.
TEST(EquipDefaultData, TheBuilderRefusesEquipmentRowsTheRulesCannotServe)
{
    struct Case
    {
        const char* name;
        const char* table;
        // Edits the rows of the single table named in the case.
        std::function<void(json&)> edit;
        const char* problem;
    };
    // Builds an edit that removes the rows matching a type and a level. A null type selects the
    // enhancement table, whose key column is StatsType and whose rows are then matched against
    // ATK; otherwise the Type column is compared with the given name.
    auto erase = [](const char* type, const char* field, int level)
    {
        // Captures by copy, since the returned lambda runs long after the parameters of erase are
        // gone.
        return [=](json& rows)
        {
            // remove_if only moves the kept rows to the front; the outer erase then cuts off the
            // tail.
            rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const json& r)
                                      { return r.at(type == nullptr ? "StatsType" : "Type") ==
                                                   (type == nullptr ? "ATK" : type) &&
                                               r.at(field) == level; }),
                       rows.end());
        };
    };
    // The table edited and the table blamed can differ: the first case sets MaxLevel in
    // battle_tbstats, yet the message names the enhancement table that depends on it.
    const std::vector<Case> cases = {
        {"an enhanceable stat without a top", "battle_tbstats", [](json& rows) { rows[0]["MaxLevel"] = 0; },
         "equipment_tbequipmentenhance.json: the enhanceable stat ATK has MaxLevel 0 in battle_tbstats: it cannot "
         "rise"},
        {"enhancement rows short of the top", "equipment_tbequipmentenhance", erase(nullptr, "Level", 50),
         "equipment_tbequipmentenhance.json: no row (ATK, 50): the stat rises to level 50"},
        {"a chest level without a price", "equipment_tbequipmentchestcost", erase("Ring", "Level", 10),
         "equipment_tbequipmentchestcost.json: no row (Ring, 10): a chest of that level is bought for it"},
        {"a chest level without an item", "equipment_tbequipment", erase("Shield", "Level", 3),
         "equipment_tbequipment.json: no row (Shield, 3): a chest of that level sells such a piece"},
    };
    const auto defaults = DefaultDataSources();
    EXPECT_EQ(TestCfg::BuildProblems(defaults), std::vector<std::string>{});
    for (const Case& c : cases)
    {
        // A fresh copy of the default rows, so no case sees the edit of another.
        json rows = Table(defaults, c.table);
        c.edit(rows);
        auto sources = defaults;
        sources[c.table] = json{{"rows", rows}}.dump();
        const auto problems = TestCfg::BuildProblems(sources);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << ":\n" << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace Ostrand::Game
