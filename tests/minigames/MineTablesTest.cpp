/*
 * Checks the mine's design data and its scene layout as they ship in the default package. The
 * table test builds the untouched sources first, then breaks one value at a time and expects the
 * builder to name the field. The scene tests open the real layout through MineTest and check its
 * references, the starting tiles and that block generation depends on the random seed.
 */
#include <gtest/gtest.h>

#include "MineFixture.h"
#include "config/TableBuilder.h"
#include "platform/PackageManifest.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Changes the first match only. If the text is not found the test fails with the searched string,
// so an edit to the shipped tables cannot quietly turn a case into a build of unchanged data.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(MineTablesTest, TheBuilderRefusesMineDataTheRulesCannotUse)
{
    struct Case
    {
        const char* table;
        const char* from;
        const char* to;
        const char* field;
    };
    // Each case is one small edit: an item pointing to another drop id, an interval start moved up
    // by one (20 to 21, 0 to 1), and a recovery time of zero.
    const Case cases[] = {
        {"gameplay_tbmine", R"("DropsId": 1401)", R"("DropsId": 37)", "MineGrids[11].Item.DropsId"},
        {"global_tbcommon", R"({"Min": 20, "Max": 40})", R"({"Min": 21, "Max": 40})", "MineTypes[1].Interval.Min"},
        {"global_tbcommon", R"({"MineId": [1], "Interval": {"Min": 0,)", R"({"MineId": [1], "Interval": {"Min": 1,)",
         "MineTypes[0].Interval.Min"},
        {"global_tbcommon", R"("MinePickaxRecTime": 600)", R"("MinePickaxRecTime": 0)", "MinePickaxRecTime"},
    };
    const auto sources = DefaultPackageSources();
    {
        // The control run: if the untouched tables did not build, the refusals below would prove
        // nothing about the edits.
        Cfg::TableBuilder builder;
        for (const auto& [name, text] : sources)
            builder.AddSource(name, text);
        EXPECT_TRUE(builder.Build()) << builder.ProblemText();
    }
    for (const Case& c : cases)
    {
        Cfg::TableBuilder builder;
        // Only the named table is altered; the others go in unchanged, so the refusal comes from
        // that one edit.
        for (const auto& [name, text] : sources)
            builder.AddSource(name, name == c.table ? Replaced(text, c.from, c.to) : text);
        EXPECT_FALSE(builder.Build()) << c.field;
        EXPECT_NE(builder.ProblemText().find(c.field), std::string::npos) << builder.ProblemText();
    }
}

TEST(MineTablesTest, TheSceneLayoutShipsAsARealFileOfTheDefaultPackage)
{
    const auto manifest = Platform::PackageManifest::Load(std::filesystem::path(OSTRAND_BINARY_DIR) / "package");
    ASSERT_TRUE(manifest.has_value());
    // Looked up by the same path constant that the mine's code declares, so moving the file
    // without changing ScenePath fails here.
    const auto* entry = manifest->Find(Mine::MineMgr::ScenePath);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Tags.empty()) << "not a placeholder";
}

class MineSceneTest : public MineTest
{
};

TEST_F(MineSceneTest, TheLayoutSetsEverySettingAndTheSiblingsAreFound)
{
    Mine::MineMgr& mgr = OpenMine();
    EXPECT_NE(mgr.Grid, nullptr);
    EXPECT_NE(mgr.TilemapRock, nullptr);
    EXPECT_NE(mgr.TilemapSp, nullptr);
    EXPECT_NE(mgr.TilemapBlock, nullptr);
    EXPECT_NE(mgr.SpriteMask, nullptr);
    EXPECT_NE(mgr.CrackPrefab, nullptr);
    EXPECT_NE(mgr.m_Explosion, nullptr);
    for (auto* figure : {mgr.MineHeroAnim, mgr.MineHeroFlyAnim, mgr.EffectBingKuai, mgr.EffectTieKuai,
                         mgr.EffectBaoZha, mgr.EffectQiPaoXiao, mgr.EffectZhaDanChuXian})
        EXPECT_NE(figure, nullptr);
    EXPECT_TRUE(mgr.TileBaseDirt && mgr.TileBaseStone && mgr.TileBaseBlack);
    EXPECT_EQ(mgr.TileRes.size(), 9u);
    EXPECT_NE(mgr.GiantWolf(), nullptr);
    EXPECT_EQ(mgr.TopL, (Platform::Vector3Int{-3, 1, 0}));
    // The three layers: ground on the two bottom rows, the ore picture, dark covers on the bottom row.
    EXPECT_EQ(mgr.TilemapRock->TileCount(), 12u);
    // Twelve ground tiles on two rows make six columns, which matches the six covers on a single
    // row; the ore layer has one picture.
    EXPECT_EQ(mgr.TilemapSp->TileCount(), 1u);
    EXPECT_EQ(mgr.TilemapBlock->TileCount(), 6u);
}

TEST_F(MineSceneTest, AFixedSeedAndClockReproduceABlock)
{
    Mine::MineMgr& mgr = OpenMine();
    std::vector<std::vector<TileData>> blocks;
    for (int i = 0; i < 2; ++i)
    {
        // Seeding again right before each InitConfig matters, since the draws of the first round
        // have already moved the generator on.
        Platform::Random::Global().Seed(99);
        // Emptied so that the comparison sees only the newly made block.
        mgr.Queue().clear();
        mgr.InitConfig();
        blocks.push_back(mgr.Queue());
    }
    EXPECT_EQ(blocks[0], blocks[1]);
    Platform::Random::Global().Seed(100);
    mgr.Queue().clear();
    mgr.InitConfig();
    // Guards against a generator that ignores the seed, which would pass the equality check above.
    EXPECT_NE(mgr.Queue(), blocks[0]);
}

}  // namespace
}  // namespace Ostrand::Game
