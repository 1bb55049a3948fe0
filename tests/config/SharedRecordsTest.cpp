/*
 * Checks the small value records that many tables share, and the helpers that turn enums into
 * texts and task ids. Several of them reach process-wide state instead of taking it as an
 * argument: the random source, the installed text functions and the props table. A test therefore
 * sets that state up before calling the record. The random source and the text functions are put
 * back to null afterwards so that later tests do not inherit them.
 */
#include "TestTables.h"

#include "config/ConfigTexts.h"
#include "config/enums/RarityTypeExt.h"
#include "config/enums/TaskActionTypeExt.h"
#include "config/shared/Drops.h"
#include "config/shared/GradeValue.h"
#include "config/shared/GradeValueM.h"
#include "config/shared/Interval.h"
#include "config/shared/Item.h"
#include "config/shared/LayerEnemies.h"
#include "config/shared/ShopItem.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace Cfg;
using TestCfg::Bytes;
using TestCfg::Files;
using TestCfg::MapIndex;
using TestCfg::WriteRows;

namespace
{

// Answers every draw with the highest value allowed and remembers the ranges asked for.
struct HighestRandom : Ostrand::Platform::Random
{
    std::vector<std::pair<int, int>> IntRanges;
    std::vector<std::pair<float, float>> FloatRanges;

    // The upper bound is exclusive for ints, so the highest answer is b - 1. A range with nothing
    // in it answers a.
    int Range(int a, int b) override
    {
        IntRanges.emplace_back(a, b);
        return b > a ? b - 1 : a;
    }
    // The upper bound is inclusive for floats, unlike the int version, so b itself is returned.
    float Range(float a, float b) override
    {
        FloatRanges.emplace_back(a, b);
        return b;
    }
};

// Puts the fixed source in place for one scope. The destructor removes it even when a failed
// assertion ends the test early, so no pointer to the dead Source stays installed.
struct InstalledRandom
{
    HighestRandom Source;
    InstalledRandom() { Ostrand::Platform::Random::Install(&Source); }
    ~InstalledRandom() { Ostrand::Platform::Random::Install(nullptr); }
};

}  // namespace

// The value is Base + Delta * floor((level - 1) / Grade). Level 4 gives floor(3 / 3) = 1 and so
// 15. Below level 1 the floor goes down, not towards zero: level -3 gives floor(-4 / 3) = -2 and
// so 10 - 10 = 0.
TEST(GradeValue, GrowsByDeltaEveryGradeLevels)
{
    GradeValue g;
    g.Base = 10;
    g.Delta = 5;
    g.Grade = 3;
    const std::pair<int, std::int64_t> cases[] = {{1, 10}, {3, 10}, {4, 15}, {7, 20},
                                                  {0, 5},  {-2, 5}, {-3, 0}};
    for (auto [level, value] : cases)
        EXPECT_EQ(g.GetValue(level), value) << "level " << level;

    // The division is single precision: 16777217 / 1 rounds to 16777216 before the floor.
    GradeValue fine;
    fine.Base = 0;
    fine.Delta = 1;
    fine.Grade = 1;
    EXPECT_EQ(fine.GetValue(16777218), 16777216);

    // With Grade 0 there is no step to divide by, and the result is Base alone.
    g.Grade = 0;
    EXPECT_EQ(g.GetValue(9), 10);
}

// The value is rounded after each level, not once at the end: 3 * 1.5 = 4.5 becomes 4, then 4 *
// 1.5 = 6, where rounding only at the end would turn 6.75 into 7. Ties go to the even number, so
// 2.5 gives 2 and 3.5 gives 4. Level 0 gives 0, a negative level gives the base, and a result too
// large for 64 bits stops at the highest value.
TEST(GradeValueM, MultipliesPerLevelRoundingHalvesToEven)
{
    struct Case
    {
        std::int64_t base;
        float delta;
        int level;
        std::int64_t value;
    } cases[] = {
        {100, 1.5f, 1, 100},      {100, 1.5f, 2, 150},
        {100, 1.5f, 3, 225},      {3, 1.5f, 2, 4},
        {3, 1.5f, 3, 6},          {3, 1.5f, 0, 0},
        {3, 1.5f, 1, 3},          {3, 1.5f, -2, 3},
        {5, 0.5f, 2, 2},          {7, 0.5f, 2, 4},
        {7, 1.0f, 2000000000, 7}, {3, 1e30f, 3, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases)
    {
        GradeValueM g;
        g.BaseM = c.base;
        g.DeltaM = c.delta;
        EXPECT_EQ(g.GetValue(c.level), c.value) << c.base << " x " << c.delta << " level " << c.level;
    }
}

// Value asks for the range from Min to Max + 1, because the int draw leaves out its upper bound.
// FloatValue passes the same bounds to the float draw, which may return the bound itself, so 1 to
// 3 can give 4.0. IfInRange accepts Min <= x < Max, so an interval from 5 to 5 draws 5 yet
// contains nothing.
TEST(Interval, DrawsIncludeMaxButTheRangeTestExcludesIt)
{
    InstalledRandom random;
    Interval i;
    i.Min = 1;
    i.Max = 3;
    EXPECT_EQ(i.Value(), 3);
    EXPECT_EQ(random.Source.IntRanges.back(), (std::pair{1, 4}));
    EXPECT_EQ(i.FloatValue(), 4.0f);
    EXPECT_EQ(random.Source.FloatRanges.back(), (std::pair{1.0f, 4.0f}));
    EXPECT_TRUE(i.IfInRange(1));
    EXPECT_TRUE(i.IfInRange(2));
    EXPECT_FALSE(i.IfInRange(3));
    EXPECT_FALSE(i.IfInRange(0));

    Interval five;
    five.Min = five.Max = 5;
    EXPECT_EQ(five.Value(), 5);
    EXPECT_FALSE(five.IfInRange(5));
}

TEST(Interval, SeededDrawsStayInRange)
{
    // The fixed seed makes the draws repeatable, so the check that 1, 2 and 3 all turn up cannot
    // fail by chance.
    Ostrand::Platform::Random::Global().Seed(7);
    Interval i;
    i.Min = 1;
    i.Max = 3;
    std::set<int> seen;
    for (int n = 0; n < 200; ++n)
    {
        seen.insert(i.Value());
        const float f = i.FloatValue();
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 4.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(SharedRecords, PropsLookupsAndTexts)
{
    Files files;
    Global::CfgProps gold, idle;
    gold.Id = 1;
    gold.Type = PropsType::Gold;
    idle.Id = 2;
    idle.Type = PropsType::IdleGold;
    auto offsets = WriteRows(files.Data["global_tbprops"], std::vector{gold, idle});
    // The index maps each id to the offset at which WriteRows placed its row.
    files.Index["global_tbprops"] = MapIndex({{1, offsets[0]}, {2, offsets[1]}});
    Global::TbProps props(files.IndexLoader()("global_tbprops"), files.DataLoader());
    ConfigTexts::Install([](int id) { return "text" + std::to_string(id); }, [] { return "h"; });

    ShopItem item;
    // Item 2 is IdleGold, whose amount is shown with the installed hour text; gold gets the form
    // "x5". Index 3 has no props row, so the lookup throws.
    item.Index = 2;
    item.Num = 2;
    EXPECT_EQ(item.GetNumStr(), "2h");
    item.Index = 1;
    item.Num = 5;
    EXPECT_EQ(item.GetNumStr(), "x5");
    item.Index = 3;
    EXPECT_THROW(item.GetNumStr(), std::out_of_range);

    Drops drops;
    drops.DropsId = 2;
    EXPECT_EQ(&drops.CfgProps(), &props.Get(2));
    Cfg::Item amount;
    amount.Id = 9;
    EXPECT_THROW(amount.CfgProps(), std::out_of_range);

    // The text id is 90000 plus the rarity's number, from None at 0 to Exotic at 7.
    EXPECT_EQ(RarityTypeExt::GetLanguage(RarityType::None), "text90000");
    EXPECT_EQ(RarityTypeExt::GetLanguage(RarityType::Exotic), "text90007");
    // Without text functions the lookup gives an empty text instead of failing.
    ConfigTexts::Install(nullptr, nullptr);
    EXPECT_EQ(RarityTypeExt::GetLanguage(RarityType::Common), "");
}

TEST(SharedRecords, SaveTaskIds)
{
    // The dungeon ids start at 500 and the stage picks the one within them; Enemy is asked for
    // without a stage.
    EXPECT_EQ(TaskActionTypeExt::GetSaveTaskId(TaskActionType::Dungeon, StageType::Gem), 501);
    EXPECT_EQ(TaskActionTypeExt::GetSaveTaskId(TaskActionType::Dungeon, StageType::Main), 500);
    EXPECT_EQ(TaskActionTypeExt::GetSaveTaskId(TaskActionType::Dungeon, StageType::Trait), 504);
    EXPECT_EQ(TaskActionTypeExt::GetSaveTaskId(TaskActionType::Enemy), 2);
}

TEST(SharedRecords, LayerEnemiesKeepsNoneForAMissingModel)
{
    Files files;
    Battle::CfgEnemyModel model;
    model.Id = 4;
    auto offsets = WriteRows(files.Data["battle_tbenemymodel"], std::vector{model});
    files.Index["battle_tbenemymodel"] = MapIndex({{4, offsets[0]}});
    Battle::TbEnemyModel models(files.IndexLoader()("battle_tbenemymodel"), files.DataLoader());
    TableRegistry registry;
    registry.Add(models);
    models.CacheTables(registry);

    LayerEnemies layer;
    // List_Ref must stay parallel to List. Id 5 has no model and keeps a null in its place, and
    // both entries for 4 point to the same row.
    layer.List = {4, 5, 4};
    layer.Resolve(&registry);
    ASSERT_EQ(layer.List_Ref.size(), 3u);
    EXPECT_EQ(layer.List_Ref[0], &models.Get(4));
    EXPECT_EQ(layer.List_Ref[1], nullptr);
    EXPECT_EQ(layer.List_Ref[2], layer.List_Ref[0]);
}
