/*
 * Checks which prefab paths AssetMgr collects from the config tables for a stage, a skill, a
 * bullet or a relic, and which cached prefabs a stage change lets go. One set of small table rows
 * feeds the tests, and the expected lists are built with the same path helpers as the rows. The
 * list checks compare whole vectors, so order counts as well as content. The release test goes
 * further and loads real packaged files through the asset manager before it asks what is still
 * cached. The relic test adds its own rows to a copy of the shared ones.
 */
#include "../config/BattleFixture.h"
#include "../platform/CapturedLog.h"
#include "AssetFixture.h"

#include "config/enums/StageType.h"

#include <algorithm>

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using BattleFixture::Json;
using BattleFixture::Row;
using Cfg::StageType;
using Ostrand::Platform::LogType;
using Paths = std::vector<std::string>;

namespace
{

// The path helpers serve both the table rows and the expected lists, so a changed path pattern
// needs one edit and cannot make the two sides disagree.
std::string Hit(int style)
{
    return "Assets/Res/Prefabs/Battle/Effect/Hit" + std::to_string(style) + ".prefab";
}
std::string Death(int style)
{
    return "Assets/Res/Prefabs/Battle/Effect/Death" + std::to_string(style) + ".prefab";
}
std::string Bullet(int bullet)
{
    return "Assets/Res/Prefabs/Battle/Bullet/Bullet" + std::to_string(bullet) + ".prefab";
}
std::string BulletHit(int bullet)
{
    return "Assets/Res/Prefabs/Battle/Bullet/BulletHit" + std::to_string(bullet) + ".prefab";
}
std::string SceneItem(int scene)
{
    return "Assets/Res/Prefabs/Battle/Scene/Item" + std::to_string(scene) + ".prefab";
}
std::string SkillRes(int skill)
{
    return "Assets/Res/Prefabs/Battle/Skill/Skill" + std::to_string(skill) + ".prefab";
}

// Unit styles 1..3: style 1 has both effects, style 2 only a death effect and bullet 7 (with a hit
// effect), style 3 nothing. Enemy model m uses style m. Scenes 1, 2 hold one item each.
BattleFixture::Sources Sources()
{
    // The flags decide whether a path or an empty string goes into the row. An empty path must add
    // no entry to a list: style(2, 7, false, true) yields Death2 and then the two files of bullet
    // 7, with no entry for the hit effect.
    auto style = [](int id, int bullet, bool hit, bool death)
    {
        return Row("battle_tbunitstyle", {{"Id", id},
                                          {"Bullet", bullet},
                                          {"HittedEffPath", hit ? Hit(id) : ""},
                                          {"DeathEffPath", death ? Death(id) : ""}});
    };
    auto layer = [](std::vector<int> models) { return Json{{"List", models}}; };
    // The one item carries the scene's own id, so an expected list shows which scene was picked.
    auto scene = [](int id)
    {
        const Json row = {{"AnchorHeight", 0},
                          {"Order", 0},
                          {"Rate", 100},
                          {"IsRandom", false},
                          {"ItemGap", {{"Min", 0}, {"Max", 0}}},
                          {"Items", {SceneItem(id)}}};
        // Json::array keeps Layers a list even though it holds a single layer.
        return Row("battle_tbscene", {{"Id", id}, {"Layers", Json::array({row})}});
    };
    // The rows are chosen so that each source of a path can be told apart. The boss of main stage
    // 1 has the bare style 3 and adds nothing, so that stage's effects come from its enemies
    // alone. Bullet 8 has no hit effect, and skill 5 has an empty first sub path. Changing a row
    // here shifts the expected lists of several tests, the relic test included.
    return {
        {"battle_tbunitstyle",
         {style(1, 0, true, true), style(2, 7, false, true), style(3, 0, false, false)}},
        {"battle_tbbullet",
         {Row("battle_tbbullet", {{"Id", 7}, {"ResPath", Bullet(7)}, {"HitEffectPath", BulletHit(7)}}),
          Row("battle_tbbullet", {{"Id", 8}, {"ResPath", Bullet(8)}})}},
        {"battle_tbenemymodel",
         {Row("battle_tbenemymodel", {{"Id", 1}, {"UnitStyle", 1}}),
          Row("battle_tbenemymodel", {{"Id", 2}, {"UnitStyle", 2}}),
          Row("battle_tbenemymodel", {{"Id", 3}, {"UnitStyle", 3}})}},
        {"battle_tbscene", {scene(1), scene(2)}},
        {"battle_tbenemystats", {Row("battle_tbenemystats", Json::object())}},
        {"battle_tbmainstage",
         {Row("battle_tbmainstage", {{"Id", 1},
                                     {"Enemies", {layer({1}), layer({2})}},
                                     {"BossModel", 3},
                                     {"SceneId", 1},
                                     {"EnemyBaseStats", 1},
                                     {"BossStats", 1}}),
          Row("battle_tbmainstage", {{"Id", 2},
                                     {"Level", 2},
                                     {"Enemies", {layer({1, 2})}},
                                     {"BossModel", 2},
                                     {"SceneId", 2},
                                     {"EnemyBaseStats", 1},
                                     {"BossStats", 1}}),
          Row("battle_tbmainstage", {{"Id", 3},
                                     {"Level", 3},
                                     {"Enemies", {layer({2}), layer({2})}},
                                     {"BossModel", 2},
                                     {"SceneId", 2},
                                     {"EnemyBaseStats", 1},
                                     {"BossStats", 1}})}},
        {"battle_tbgemstage",
         {Row("battle_tbgemstage", {{"Id", 1}, {"SceneId", 2}, {"EnemyStyles", {1, 3}}})}},
        {"battle_tbgoldstage", {Row("battle_tbgoldstage", {{"Id", 1}, {"SceneId", 1}, {"BossStyle", 2}})}},
        {"battle_tbrelicstage",
         {Row("battle_tbrelicstage",
              {{"SceneIds", {1, 2}}, {"BuildingModels", {1, 3}}, {"EnemyModels", {2}}})}},
        {"battle_tbtraitstage", {Row("battle_tbtraitstage", {{"SceneId", 2}, {"BossStyle", 1}})}},
        {"battle_tbskill",
         {Row("battle_tbskill", {{"Id", 5},
                                 {"ResPath", SkillRes(5)},
                                 {"SubResPath", {"", SkillRes(50)}},
                                 {"EffectBullets", {7, 8}}})}},
    };
}

class AssetPreloadTest : public Ostrand::Game::Testing::AssetTest
{
protected:
    // Built anew for each test, because gtest makes a fresh fixture object per test, and kept
    // until that test ends. The AssetMgr lookups take only ids, so the rows must be in place
    // before the first call.
    BattleFixture::Built m_Tables{Sources()};
};

TEST_F(AssetPreloadTest, StageSetsByStageType)
{
    struct Case
    {
        StageType type;
        int id;
        Paths paths;
    };
    // Within a style the order is hit effect, death effect, bullet, bullet hit effect. An unknown
    // id such as 99 gives an empty list. For Relic, id 3 modulo 2 is 1, which picks building model
    // 3 (no effects) and scene 2; id 4 modulo 2 is 0, which picks building model 1 and scene 1.
    // The building's files come before those of the enemies.
    const std::vector<Case> cases = {
        // Two layers: every layer's enemies, then the boss, then the scene.
        {StageType::Main, 1, {Hit(1), Death(1), Death(2), Bullet(7), BulletHit(7), SceneItem(1)}},
        // One layer: only the boss and the scene.
        {StageType::Main, 2, {Death(2), Bullet(7), BulletHit(7), SceneItem(2)}},
        {StageType::Main, 99, {}},
        {StageType::Gem, 1, {Hit(1), Death(1), SceneItem(2)}},
        {StageType::Coin, 1, {Death(2), Bullet(7), BulletHit(7), SceneItem(1)}},
        // Building and scene by the stage id modulo their counts.
        {StageType::Relic, 3, {Death(2), Bullet(7), BulletHit(7), SceneItem(2)}},
        {StageType::Relic, 4, {Hit(1), Death(1), Death(2), Bullet(7), BulletHit(7), SceneItem(1)}},
        {StageType::Trait, 0, {Hit(1), Death(1), SceneItem(2)}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(AssetMgr::GetStageSceneAssetPaths(c.type, c.id), c.paths)
            << Cfg::EnumToString(c.type) << " " << c.id;
    }
    // A skill lists its own prefab, then its sub prefabs without the empty one, then each effect
    // bullet with its hit effect if it has one. Bullet 8 therefore ends the list with a single
    // entry.
    EXPECT_EQ(AssetMgr::GetSkillResPaths(5),
              (Paths{SkillRes(5), SkillRes(50), Bullet(7), BulletHit(7), Bullet(8)}));
    EXPECT_EQ(AssetMgr::GetBulletResPaths(8), Paths{Bullet(8)});
}

TEST_F(AssetPreloadTest, StageChangeReleasesOnlyWhatTheNewStageDoesNotUse)
{
    // The package holds the files of all three main stages, so no load fails for want of a file.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& path :
         {Hit(1), Death(1), Death(2), Bullet(7), BulletHit(7), SceneItem(1), SceneItem(2)})
    {
        files.emplace_back(path, Template("x"));
    }
    UsePackage(files);
    auto operation = Assets().PrecacheStageSceneAssets(StageType::Main, 1);
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
    // Without this check the later "gone" checks would also pass if nothing had ever been cached.
    ASSERT_TRUE(Assets().IsCached(Hit(1)));

    Assets().ReleaseLastMainStageAsset(1);  // no stage -1: nothing goes
    EXPECT_TRUE(Assets().IsCached(Hit(1)));
    // The stage looked back at is two below the argument, so 3 releases stage 1's files. Stages 2
    // and 3 both use style 2 and scene 2, which is why Death2 and bullet 7's files stay while
    // style 1's effects and scene item 1 go.
    Assets().ReleaseLastMainStageAsset(3);
    for (const std::string& gone : {Hit(1), Death(1), SceneItem(1)})
    {
        EXPECT_FALSE(Assets().IsCached(gone)) << gone;
    }
    for (const std::string& kept : {Death(2), Bullet(7), BulletHit(7)})
    {
        EXPECT_TRUE(Assets().IsCached(kept)) << kept;
    }
}

TEST(AssetRelicSet, ByTheRelicsTypeAndParameters)
{
    // These rows are made without Row, so each column they carry is spelled out; only the id, type
    // and parameters differ between relics.
    auto relic = [](int id, const char* type, std::vector<int> params)
    {
        return Json{{"Id", id},
                    {"Rarity", "Common"},
                    {"Cost", "0"},
                    {"LockCfg", {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", Json::array()}}},
                    {"OwnedEffect", {{"Base", 0}, {"Delta", 0}, {"Grade", 1}}},
                    {"MaxOwnedEffect", 0},
                    {"IconPath", ""},
                    {"Class", "Stone"},
                    {"Type", type},
                    {"Name", 0},
                    {"Desc", 0},
                    {"Params", params},
                    {"GradeParams", Json::array()}};
    };
    BattleFixture::Sources sources = Sources();
    // Skill 6 is Rare (3) like skill 5; skill 9 is Epic.
    sources["battle_tbskill"].push_back(
        Row("battle_tbskill", {{"Id", 6}, {"Rarity", "Rare"}, {"ResPath", SkillRes(6)}}));
    sources["battle_tbskill"].push_back(
        Row("battle_tbskill", {{"Id", 9}, {"Rarity", "Epic"}, {"ResPath", SkillRes(9)}}));
    // Index 0 is still skill 5, since the new skills were appended behind it.
    sources["battle_tbskill"][0]["Rarity"] = "Rare";
    sources["relic_tbrelic"] = {relic(1, "MessageInABottle", {6}),  relic(2, "SparrowFigurine", {0, 0, 9}),
                                relic(3, "CatFigurine", {0, 8}),    relic(4, "ArtOfWar", {3}),
                                relic(5, "Ruby", {6}),              relic(6, "FriendshipNecklace", {})};
    BattleFixture::Built tables{sources};
    // Must exist before the lookups, so that the error for relic 99 is captured.
    Ostrand::Platform::Testing::CapturedLog log;

    const Paths skill5 = {SkillRes(5), SkillRes(50), Bullet(7), BulletHit(7), Bullet(8)};
    Paths rare = skill5;
    rare.push_back(SkillRes(6));
    struct Case
    {
        int relic;
        Paths paths;
    };
    // The type decides which parameter counts and what it means. Relic 1 names skill 6 in its
    // first parameter, relic 2 names skill 9 in its third, and relic 3 names bullet 8 in its
    // second. Relic 4 gives a rarity instead: 3 selects the Rare skills 5 and 6, in table order.
    // Relic 5 also holds a 6, but its type loads no skill.
    const std::vector<Case> cases = {
        {1, {SkillRes(6)}}, {2, {SkillRes(9)}}, {3, {Bullet(8)}}, {4, rare},
        // Another type has none; a missing parameter names no skill.
        {5, {}},            {6, {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(AssetMgr::GetRelicResPaths(c.relic), c.paths) << "relic " << c.relic;
    }
    EXPECT_TRUE(AssetMgr::GetRelicResPaths(99).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "99"));
}

}  // namespace
