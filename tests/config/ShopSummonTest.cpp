/*
 * Checks how the summon table turns total experience into a level and the progress within it. Each
 * case builds a table from level and Exp pairs, loads it, and compares the four results of
 * GetExpAndLv at once.
 */
#include "BuiltTables.h"

#include "config/output/CfgShopSummon.h"

#include <gtest/gtest.h>

using namespace Cfg;
using nlohmann::json;

namespace
{

json SummonLevel(int level, int exp)
{
    return {{"Level", level},
            {"Exp", exp},
            {"SummonPossibilities", {{{"Rarity", "Common"}, {"Possibility", 1000000}}}},
            {"ShowRarity", "Epic"}};
}

struct Walk
{
    bool top;
    int lv;
    int currExp;
    int maxExp;
    bool operator==(const Walk&) const = default;
};

Walk GetExpAndLv(Output::TbShopSummon& table, int exp)
{
    // Starts at -1, which no case expects, so an output left unset shows up.
    Walk walk{false, -1, -1, -1};
    walk.top = table.GetExpAndLv(exp, walk.lv, walk.currExp, walk.maxExp);
    return walk;
}

}  // namespace

// The walk subtracts each row's Exp until the rest is smaller than it: 25 passes the 10 of level 1
// and leaves 15 of 20 at level 2. A row with Exp 0 is the top and ends the walk with true and no
// progress.
TEST(ShopSummon, GetExpAndLvWalksTheLevelsInIndexOrder)
{
    struct Case
    {
        std::vector<std::pair<int, int>> levels;
        int exp;
        Walk expected;
    } cases[] = {
        {{{1, 10}, {2, 20}, {3, 0}}, 0, {false, 1, 0, 10}},
        {{{1, 10}, {2, 20}, {3, 0}}, 9, {false, 1, 9, 10}},
        {{{1, 10}, {2, 20}, {3, 0}}, 10, {false, 2, 0, 20}},
        {{{1, 10}, {2, 20}, {3, 0}}, 25, {false, 2, 15, 20}},
        {{{1, 10}, {2, 20}, {3, 0}}, 29, {false, 2, 19, 20}},
        {{{1, 10}, {2, 20}, {3, 0}}, 30, {true, 3, 0, 0}},
        {{{1, 10}, {2, 20}, {3, 0}}, 5000, {true, 3, 0, 0}},
        // Beyond every level of a table without a top row: the first row's level, what is left.
        {{{1, 10}, {2, 20}}, 35, {false, 1, 5, 10}},
        // The walk follows the index file, not the level numbers.
        {{{2, 20}, {1, 10}, {3, 0}}, 25, {false, 1, 5, 10}},
        {{{1, 0}}, 7, {true, 1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        std::vector<json> rows;
        for (auto [level, exp] : c.levels)
            rows.push_back(SummonLevel(level, exp));
        TestCfg::LoadedTables tables(TestCfg::BuildFiles({{"output_tbshopsummon", TestCfg::Source(rows)}}));
        EXPECT_EQ(GetExpAndLv(tables->TbShopSummon(), c.exp), c.expected) << "exp " << c.exp;
    }
}

// With no rows there is no first level to fall back on, so the call throws.
TEST(ShopSummon, GetExpAndLvOfAnEmptyTableFails)
{
    TestCfg::LoadedTables tables(TestCfg::BuildFiles({}));
    int lv = 0, currExp = 0, maxExp = 0;
    EXPECT_THROW(tables->TbShopSummon().GetExpAndLv(0, lv, currExp, maxExp), std::out_of_range);
}
