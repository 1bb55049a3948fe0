/*
 * Turns a few short JSON rows into table sources and runs them through the table builder. Row
 * merges a test's changes into a table's defaults, and Texts wraps the rows of each table into one
 * source text. From there a test takes one of two paths: Built compiles and loads the tables so
 * that records can be read, while Problems runs the compiler over a chosen list of tables and
 * returns its complaints as text.
 */
#pragma once

// Rows of the battle, gear, mine, book, mastery, trait and research tables for small fixtures
// built with the table builder: each table's defaults, overridden field by field.
#include "config/TableBuilder.h"
#include "config/TableCompiler.h"
#include "config/Tables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BattleFixture
{

using Json = nlohmann::json;

// Every stored field of a row of each table, with values that pass the builder's checks.
inline const std::map<std::string, Json>& Defaults()
{
    // Created on the first call and shared by all later ones. Row copies the entry it changes, so
    // one test cannot alter the defaults that another test sees.
    static const std::map<std::string, Json> defaults = {
        {"global_tbprops",
         R"({"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0,
            "Icon": "", "Index": 0})"_json},
        {"battle_tbleader", R"({"Id": 1, "UnlockGem": 0, "Quality": "B", "Effects": [], "Skill": 0,
            "UnitStyleId": 0, "Name": 0, "IconPath": "", "GrayIconPath": ""})"_json},
        {"battle_tbenemystats", R"({"Id": 1, "Stats": [], "IsBoss": false})"_json},
        {"battle_tbenemymodel", R"({"Id": 1, "UnitStyle": 0, "StatsRatio": []})"_json},
        {"battle_tbunitstyle", R"({"Id": 1, "Name": 0, "AtkSfx": "None", "Bullet": 0, "ShootPos": [0, 0],
            "Height": 100, "ShadowType": 0, "ShadowSize": [1, 1], "HpBarType": 0, "Scale": 1, "Skin": "default",
            "ResPath": "", "HittedEffPos": [0, 0], "HittedEffPath": "", "DeathEffPath": ""})"_json},
        {"battle_tbbullet",
         R"({"Id": 1, "FlyType": 0, "DeltaHeight": 0, "MainAxisY": false, "ArrivedHit": false,
            "Speed": 1000, "HitRange": 10, "DelayMove": 0, "DelayHide": 0, "HitShake": false,
            "HitNoRotatation": false, "ResPath": "", "HitEffectPath": ""})"_json},
        {"battle_tbskill", R"({"Id": 1, "Valid": true, "Type": "Rage", "Rarity": "Common",
            "LockCfg": {"FrontId": 0, "LockType": "None", "LockParams": []},
            "OwnedEffect": {"Base": 0, "Delta": 0, "Grade": 1}, "EffectValue": {"Base": 0, "Delta": 0, "Grade": 1},
            "CoolDown": 10, "Duration": 1, "EffectSpeed": 0, "EffectRange": 500, "EffectDelay": 0,
            "EffectFade": 0, "EffectType": 0, "EffectBullets": [], "ExtraParams": [], "Name": 0, "Des": 0,
            "IconPath": "", "GrayIconPath": "", "ResPath": "", "SubResPath": []})"_json},
        {"battle_tbstats", R"({"Id": 1, "StatsType": "ATK", "IsRatio": false, "Growth": true, "MaxLevel": 0,
            "PreStatsType": "ATK", "PreStatsLevel": 0, "Name": 0, "Desc": 0, "Icon": "", "IconGrey": ""})"_json},
        {"battle_tbscene", R"({"Id": 1, "EnvironmentColor": [255, 255, 255], "Layers": []})"_json},
        {"battle_tbmainstage", R"({"Id": 1, "Name": "", "StageDegree": "Normal", "Chapter": 1, "Level": 1,
            "WaveNum": 0, "Nnumbers": [], "Enemies": [], "BossModel": 0, "SceneId": 0, "EnemyBaseStats": 0,
            "BossStats": 0, "BossDrops": {"DropsId": 0, "Num": "0", "Possibility": 0}, "CoinDrop": "0",
            "WaveCount": 0, "WaveStart": 0, "WaveGap": 0})"_json},
        {"battle_tbgemstage", R"({"Id": 1, "SceneId": 0, "EnemyStyles": [0], "EnemyStats": [],
            "ClearReward": {"DropsId": 0, "Num": "0", "Possibility": 0}, "ClearRewardEx": [], "WaveStart": 0,
            "WaveGap": 0, "Name": ""})"_json},
        {"battle_tbgoldstage", R"({"Id": 1, "SceneId": 0, "BossStats": 0, "BossStyle": 0,
            "ClearReward": {"DropsId": 0, "Num": "0", "Possibility": 0}, "WaveStart": 0, "Name": ""})"_json},
        {"battle_tbrelicstage", R"({"LimitTime": 60, "SceneIds": [0], "WaveCount": 1, "WaveStart": 0,
            "WaveGap": 0, "BuildingModels": [0], "EnemyModels": [], "EnemyCount": 0, "StartStatsId": 0,
            "DropPropsId": 0, "Drops": ["1"]})"_json},
        {"battle_tbtraitstage", R"({"LimitTime": 60, "SceneId": 0, "WaveStart": 0, "BossStyle": 0,
            "SleepTime": 1, "TransTime": 0.5, "DropPropsId": 0, "StatsIds": [0], "DropCoins": [],
            "DropTypeCount": [], "DropNumRange": []})"_json},
        {"battle_tbdungeonenter", R"({"Type": "Gem", "Name": 0, "Desc": 0, "UnLockType": "Shop",
            "KeyPropsId": 0, "AdType": "ShopEquip", "DoubleRewardsAdId": 0, "CoverPath": "",
            "FlagPath": ""})"_json},
        {"gear_tbweapon", R"({"Id": 1, "Valid": true, "Rarity": "Common",
            "LockCfg": {"FrontId": 0, "LockType": "None", "LockParams": []},
            "OwnedEffect": {"Base": 0, "Delta": 0, "Grade": 1}, "MaxOwnedEffect": 0,
            "EquippedEffect": {"Base": 0, "Delta": 0, "Grade": 1}, "SkillId": 0, "Name": 0,
            "IconPath": ""})"_json},
        {"gameplay_tbmine", R"({"Id": 1, "Depth": {"Min": 0, "Max": 1}, "MineGrids": [{"MineType": "Mud",
            "Interval": {"Min": 0, "Max": 6}, "Item": {"DropsId": 0, "Num": "0", "Possibility": 0},
            "TexPath": ""}]})"_json},
        {"illustrated_tbpictorialbook", R"({"Id": 1, "LockCfg": {"FrontId": 0, "LockType": "None",
            "LockParams": []}, "PropsType": "Gear", "StatsType": "ATK", "Ids": [], "IsRatio": false,
            "UpgradeValue": {"Base": 0, "Delta": 0, "Grade": 1}, "Name": 0})"_json},
        {"mastery_tbmastery", R"({"Id": 1, "IsPromotion": false, "Row": 1, "RowNodeCount": 1, "Index": 1,
            "FrontIds": [], "StatsValue": {"Type": "ATK", "Value": "0"}, "MaxLevel": 1, "Cost": 1,
            "Desc": 0})"_json},
        {"trait_tbtraitentry", R"({"Id": 0, "Name": 0, "Dsc": 0, "StatsType": "ATK", "IsRatio": false,
            "Quality": [], "Addition": []})"_json},
        {"trait_tbtraiteffect", R"({"Id": 1, "Name": 0, "Dsc": 0, "IsRatio": false, "TraitEffectLevels": [],
            "IconPath": "", "BgPath": ""})"_json},
        {"research_tbresearch", R"({"Id": 1, "Type": "ATK", "IsRatio": true, "Condition": [], "MaxLevel": 1,
            "ResourceCost": {"BaseM": 0, "DeltaM": 1, "GradeM": 0}, "TimeCost": {"BaseM": 0, "DeltaM": 1,
            "GradeM": 0}, "Improvement": {"Base": 0, "Delta": 0, "Grade": 1}, "TitleId": 0, "DesId": 0,
            "IconPath": "", "IconGrayPath": ""})"_json},
    };
    return defaults;
}

// A row of a table: its defaults with the given fields replaced (nested objects merged).
inline Json Row(const std::string& table, const Json& changes)
{
    // An armor row starts from the weapon defaults, which works only while both tables store the
    // same fields. A table name without an entry makes at() throw std::out_of_range.
    std::string defaultsOf = table == "gear_tbarmor" ? "gear_tbweapon" : table;
    Json row = Defaults().at(defaultsOf);
    // Objects merge key by key, but a list or plain value is replaced whole, and a null removes
    // the field. For example {"LockCfg": {"FrontId": 9}} keeps LockType None and the empty
    // LockParams, while a new EffectBullets list drops the old one.
    row.merge_patch(changes);
    return row;
}

// Table sources: per file name, its rows.
using Sources = std::map<std::string, std::vector<Json>>;

inline std::map<std::string, std::string> Texts(const Sources& sources)
{
    std::map<std::string, std::string> texts;
    // A table with an empty row list still gets a source, {"rows":[]}, which is not the same as a
    // table left out of the map.
    for (const auto& [name, rows] : sources)
        texts[name] = Json{{"rows", rows}}.dump();
    return texts;
}

// The tables built from a few sources; every other table is empty.
struct Built
{
    // Declared before Tables because members are destroyed in reverse order: the loaders given to
    // Tables come from this object, which therefore outlives them.
    Cfg::TableFiles Files;
    std::unique_ptr<Cfg::Tables> Tables;

    explicit Built(const Sources& sources)
    {
        Cfg::TableBuilder builder;
        for (const auto& [name, text] : Texts(sources))
            builder.AddSource(name, text);
        // A refused source fails the test with the builder's problems as its message, but EXPECT
        // does not leave the constructor, so the steps below still run. Build has to come before
        // TakeFiles, and the files must be in their member before loaders are made from them.
        EXPECT_TRUE(builder.Build(true)) << builder.ProblemText();
        Files = builder.TakeFiles();
        Tables = std::make_unique<Cfg::Tables>(Files.IndexLoader(), Files.DataLoader());
    }
};

// The problems of building these sources over the tables of a list (a full set when every table of
// the list has a source), one per line.
template <class List>
std::string Problems(const Sources& sources)
{
    // Filled during Run and read afterwards. The files next to it are dropped when the function
    // returns, so only the complaints reach the test.
    std::vector<Cfg::BuildProblem> problems;
    Cfg::TableFiles files;
    const auto texts = Texts(sources);
    Cfg::CompileState state{texts, true, problems, files, {}, {}, {}};
    // List decides what counts as a full set: a lone stats source is complete for
    // TypeList<TbStats>, but only one of many for AllTables.
    Cfg::TableCompiler<List>(state).Run();
    std::string text;
    for (const auto& p : problems)
        text += p.Text() + "\n";
    return text;
}

}  // namespace BattleFixture
