// The builder's checks of what the rules rely on, run over the default sources: the default set
// passes, and each break of one rule is refused with its own problem.
#include "config/TableBuilder.h"
#include "config/enums/StageDegree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using nlohmann::json;
using Sources = std::map<std::string, json>;

namespace
{

// Reads the directory on the first call only and hands out the same const map afterwards, so a
// test that changes rows has to work on a copy. The key is the file name without its extension:
// global_tbprops.json is found as "global_tbprops", the name that the builder and the helpers
// below take.
const Sources& DefaultSources()
{
    static const Sources sources = []
    {
        Sources read;
        // The directory lists its entries in no fixed order. The map sorts them by table name, so
        // the builder gets the sources in the same order on every machine. A file that is not
        // valid JSON throws here and fails the calling test.
        for (const auto& entry : std::filesystem::directory_iterator(OSTRAND_TABLE_SOURCES))
            if (entry.path().extension() == ".json")
                read[entry.path().stem().string()] = json::parse(std::ifstream(entry.path()));
        return read;
    }();
    return sources;
}

// Builds the given sources with a builder of its own, so no problem of one case can show up in the
// next. An empty result means that the sources passed.
std::vector<std::string> Problems(const Sources& sources)
{
    Cfg::TableBuilder builder;
    // The builder takes text, so edited sources are written out as JSON again and go through its
    // parser as a file would.
    for (const auto& [name, source] : sources)
        builder.AddSource(name, source.dump());
    // The outcome is read from Problems() alone, so it must be asked after Build() has run.
    builder.Build();
    std::vector<std::string> texts;
    for (const auto& problem : builder.Problems())
        texts.push_back(problem.Text());
    return texts;
}

// Returns a reference into the sources, so edits through it reach the builder. at() throws on a
// mistyped table name, where [] would quietly add an empty source.
json& Rows(Sources& sources, const std::string& table)
{
    return sources.at(table).at("rows");
}

// The first row of a table whose field holds this value.
json& RowWhere(Sources& sources, const std::string& table, const std::string& field, const json& value)
{
    // Returns the row itself, not a copy. Adding or erasing rows afterwards may leave the
    // reference dangling, so use it before the table changes size.
    for (auto& row : Rows(sources, table))
        if (row.at(field) == value)
            return row;
    // Throws rather than returning nothing: a case whose row is gone from the default data fails
    // here with the table and value named, and does not run on unchanged sources.
    throw std::out_of_range(table + " has no row of " + field + " " + value.dump());
}

// Removes the first matching row only. The rows after it move up by one, which the expected
// problems have to count in: with pass-card level 5 gone from row 5, level 6 stands in row 5, and
// that row is the one reported.
void EraseWhere(Sources& sources, const std::string& table, const std::string& field, const json& value)
{
    auto& rows = Rows(sources, table);
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it->at(field) == value)
        {
            // erase() makes the iterator invalid, so the function leaves at once and does not go
            // on with the loop.
            rows.erase(it);
            return;
        }
    throw std::out_of_range(table + " has no row of " + field + " " + value.dump());
}

// The common table holds its settings as the fields of one row, so its cases edit row 0 directly.
json& Common(Sources& sources)
{
    return Rows(sources, "global_tbcommon").at(0);
}

}  // namespace

// The cases below only ask that their problem is among those found, so they would also pass if the
// default set already had it. This test rules that out. Comparing the lists, not their sizes,
// prints the problems on a failure.
TEST(DefaultDataSet, PassesTheBuildersChecks)
{
    EXPECT_EQ(Problems(DefaultSources()), std::vector<std::string>{});
}

// Each case breaks one thing in a fresh copy of the default sources and names the problem the
// builder must report. The texts are compared whole, with the ids, values and row numbers of the
// default data in them, so moving or renumbering such a row means changing its case as well.
TEST(DefaultDataSet, EachBreakOfARuleTheGameReliesOnIsRefused)
{
    struct Case
    {
        const char* what;
        // Changes the sources it is given in place; it may throw when the row it looks for is not
        // there.
        std::function<void(Sources&)> mutate;
        // The full text of one problem, not a part of it. Rows count from 1, as they stand after
        // the change: at(1) in a mutation is row 2 in the text.
        std::string problem;
    } cases[] = {
        {"ad-VIP levels without a top level",
         [](Sources& s) { Rows(s, "global_tbadvip").back()["Exp"] = 50; },
         "global_tbadvip.json: the levels need a top level of Exp 0 at their end"},
        {"a stat without its row", [](Sources& s) { EraseWhere(s, "battle_tbstats", "StatsType", "EVA"); },
         "battle_tbstats.json: no row for the stat EVA"},
        {"a store id used twice",
         [](Sources& s)
         {
             // Offer 1002 takes over the store id of offer 1001. The later of the two rows is the
             // one refused, row 2, and the text points back to row 1.
             RowWhere(s, "purchase_tbshopitem", "Id", 1002)["Sku"] =
                 RowWhere(s, "purchase_tbshopitem", "Id", 1001)["Sku"];
         },
         "purchase_tbshopitem.json: row 2: field Sku: store id \"ostrand.offer.1001\" is used again (first "
         "in row 1)"},
        {"a gap in the pass-card levels",
         [](Sources& s) { EraseWhere(s, "purchase_tbpasscard", "Level", 5); },
         "purchase_tbpasscard.json: row 5: field Level: pass-card levels run from 1 without gaps in row "
         "order: "
         "expected 5, found 6"},
        {"no flying chest", [](Sources& s) { EraseWhere(s, "output_tbactivitychest", "Id", 5); },
         "output_tbactivitychest.json: no row 5 for the flying chest"},
        {"a board cell without its price",
         [](Sources& s)
         {
             auto& rows = Rows(s, "equipment_tbequipmentcombinegridunlock");
             // EraseWhere compares one field, but a cell is known by its Type and Pos together, so
             // this case searches for itself.
             for (auto it = rows.begin(); it != rows.end(); ++it)
                 if ((*it)["Type"] == "Ring" && (*it)["Pos"] == 15)
                 {
                     // The iterator is invalid after this, so the loop has to be left before its
                     // next step.
                     rows.erase(it);
                     break;
                 }
         },
         "equipment_tbequipmentcombinegridunlock.json: no row (Ring, 15): a new board reads it"},
        {"idle gold counted in part minutes",
         [](Sources& s) { Rows(s, "output_tbofflinereward").at(0)["GoldCollectTime"] = 59; },
         "output_tbofflinereward.json: row 1: field GoldCollectTime: must be at least 60 seconds, found 59"},
        {"idle items without a period",
         [](Sources& s) { Rows(s, "output_tbofflinereward").at(0)["ItemCollectTime"] = 0; },
         "output_tbofflinereward.json: row 1: field ItemCollectTime: must be above 0, found 0"},
        {"more idle item kinds than cells",
         [](Sources& s) { Rows(s, "output_tbofflinereward").at(1)["MaxTypeCount"] = 17; },
         "output_tbofflinereward.json: row 2: field MaxTypeCount: must be 16 or less, found 17"},
        {"a blessing pack of six items",
         [](Sources& s)
         {
             auto& items = RowWhere(s, "purchase_tbshopitem", "Id", 3002)["ShopItems"];
             // Repeats the first item until there are six, one more than the limit of five,
             // whatever number the pack starts with. The problem is reported on the common table
             // because the limit comes from the list there: pack 3002 is its second entry, hence
             // AdBuffShopIds[1].
             while (items.size() < 6)
                 items.push_back(items[0]);
         },
         "global_tbcommon.json: row 1: field AdBuffShopIds[1]: blessing pack 3002 holds 6 items, at most 5 show"},
        {"a single prop without index 0",
         [](Sources& s) { RowWhere(s, "global_tbprops", "Type", "MarketPoint")["Index"] = 4; },
         "global_tbprops.json: no row of kind MarketPoint with index 0"},
        {"a head that is not a head prop", [](Sources& s) { Rows(s, "global_tbhead").at(0)["Id"] = 1; },
         "global_tbhead.json: row 1: field Id: props 1 is not of kind Head"},
        {"a head of a missing leader",
         [](Sources& s) { Rows(s, "global_tbhead").at(0)["UnlockLeadId"] = 99; },
         "global_tbhead.json: row 1: field UnlockLeadId: no row 99 in battle_tbleader"},
        {"a sound without its row", [](Sources& s) { EraseWhere(s, "global_tbsound", "Type", "EnemyHit"); },
         "global_tbsound.json: no row for the sound EnemyHit"},
        {"an ad-locked slot naming no ad",
         [](Sources& s) { Common(s)["SkillSiteAdLockCfgs"][0]["LockParams"] = json::array({999}); },
         "global_tbcommon.json: row 1: field SkillSiteAdLockCfgs[0].LockParams[0]: no row 999 in "
         "output_tbadconfig"},
        {"an ad-locked slot without its ad",
         [](Sources& s) { Common(s)["PetSiteAdLockCfgs"][0]["LockParams"] = json::array(); },
         "global_tbcommon.json: row 1: field PetSiteAdLockCfgs[0].LockParams: an unlock by Ad needs its ad "
         "configuration in LockParams[0]"},
        {"a gift pack naming no offer", [](Sources& s) { Common(s)["ShopGifts"][0]["Items"][1] = 999; },
         "global_tbcommon.json: row 1: field ShopGifts[0].Items[1]: no row 999 in purchase_tbshopitem"},
        {"a blessing pack naming no offer", [](Sources& s) { Common(s)["AdBuffShopIds"][2] = 999; },
         "global_tbcommon.json: row 1: field AdBuffShopIds[2]: no row 999 in purchase_tbshopitem"},
        {"a blessing list short of a pack", [](Sources& s) { Common(s)["AdBuffCostGemSub"].erase(2); },
         "global_tbcommon.json: row 1: field AdBuffCostGemSub: needs one value per blessing pack, 3, found "
         "2"},
        {"a skill without its props row", [](Sources& s) { EraseWhere(s, "global_tbprops", "Id", 4612); },
         "battle_tbskill.json: row 15: field Id: skill 12 (Pyrokinesis) has no row of kind Skill with "
         "Index 12 in global_tbprops, so no account can own it"},
        {"a dungeon's double-reward ad missing",
         [](Sources& s) { Rows(s, "battle_tbdungeonenter").at(1)["DoubleRewardsAdId"] = 999; },
         "battle_tbdungeonenter.json: row 2: field DoubleRewardsAdId: no row 999 in output_tbadconfig"},
    };
    for (const auto& c : cases)
    {
        // Copying the map copies all the JSON in it, so changes of one case never reach the shared
        // default set or the next case.
        Sources sources = DefaultSources();
        c.mutate(sources);
        // Contains, because one break can lead to further problems. EXPECT, so that the remaining
        // cases still run after a failure.
        EXPECT_THAT(Problems(sources), ::testing::Contains(c.problem)) << c.what;
    }
}

// The builder does not look up texts, so the skill screens' texts are checked here: the name and
// description of every skill in play and of every skill's props row, in each language.
TEST(DefaultDataSet, EverySkillHasItsTextsInEveryLanguage)
{
    // A copy because Rows takes sources that can be changed. The text index below points into it,
    // so it must stay as it is until the end of the test.
    Sources sources = DefaultSources();
    std::map<int, const json*> texts;
    for (const auto& row : Rows(sources, "global_tblocalization"))
        texts[row.at("Id").get<int>()] = &row;
    std::vector<std::string> missing;
    // Adds one entry per language without a text. An id with no row at all counts as missing in
    // all three languages and gives three entries; 0 is looked up like any other id.
    auto need = [&](const std::string& where, const json& id)
    {
        auto it = texts.find(id.get<int>());
        for (const char* language : {"Chinese", "English", "Korean"})
            if (it == texts.end() || it->second->at(language).get<std::string>().empty())
                missing.push_back(where + " " + id.dump() + " " + language);
    };
    // Skills that are not valid are left out. The description is spelled Des in this table and
    // Desc in the props table, and at() throws on the wrong one.
    for (const auto& skill : Rows(sources, "battle_tbskill"))
        if (skill.at("Valid").get<bool>())
            for (const char* field : {"Name", "Des"})
                need("skill " + skill.at("Id").dump() + " " + field, skill.at(field));
    // Props rows have no such filter here: every row of kind Skill needs its texts, even when its
    // skill is not in play.
    for (const auto& prop : Rows(sources, "global_tbprops"))
        if (prop.at("Type") == "Skill")
            for (const char* field : {"Name", "Desc"})
                need("props " + prop.at("Id").dump() + " " + field, prop.at(field));
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The ranking windows' texts and banners over the default data: the event window's countdown, pack
// limit and round texts, each activity's four texts and its banner, the progress rankings' dungeon
// names and the stage degrees of the main-stage score text, each text in every language.
TEST(DefaultDataSet, EveryRankingWindowTextAndBannerIsThere)
{
    Sources sources = DefaultSources();
    std::map<int, const json*> texts;
    for (const auto& row : Rows(sources, "global_tblocalization"))
        texts[row.at("Id").get<int>()] = &row;
    std::vector<std::string> missing;
    // Takes a plain int, since the ids here come from fixed numbers and an enum as well as from
    // table fields.
    auto need = [&](const std::string& where, int id)
    {
        auto it = texts.find(id);
        for (const char* language : {"Chinese", "English", "Korean"})
            if (it == texts.end() || it->second->at(language).get<std::string>().empty())
                missing.push_back(where + " " + std::to_string(id) + " " + language);
    };
    for (int id : {950005, 950016, 950022})
        need("window text", id);
    for (const auto& activity : Rows(sources, "ranking_tbtoprankingactivity"))
    {
        const std::string where = "activity " + activity.at("Type").get<std::string>();
        for (const char* field : {"Name", "ScoreName", "Desc", "TaskDesc"})
            need(where + " " + field, activity.at(field).get<int>());
        // Only the start of the path is compared; whether a file lies there is not looked at.
        if (!activity.at("BannerPath").get<std::string>().starts_with("Assets/Res/"))
            missing.push_back(where + " BannerPath " + activity.at("BannerPath").dump());
        // The first value of a pack is the Id of its offer, and the offer's Name is the text
        // needed. A pack without an offer makes RowWhere throw, which ends the test there and adds
        // nothing to the list.
        for (const auto& pack : activity.at("Packs"))
            need(where + " pack " + pack.at(0).dump() + " Name",
                 RowWhere(sources, "purchase_tbshopitem", "Id", pack.at(0)).at("Name").get<int>());
    }
    for (const char* dungeon : {"Gem", "Coin", "Relic", "Trait"})
        need(std::string("dungeon ") + dungeon,
             RowWhere(sources, "battle_tbdungeonenter", "Type", dungeon).at("Name").get<int>());
    for (const auto& stage : Rows(sources, "battle_tbmainstage"))
    {
        // The row stores the degree by its member name, while the number of that member is the id
        // of its text. A name the enum does not know gives no value and is listed as missing
        // itself.
        const auto degree = Cfg::EnumParse<Cfg::StageDegree>(stage.at("StageDegree").get<std::string>());
        if (!degree)
            missing.push_back("stage " + stage.at("Id").dump() + " StageDegree");
        else
            need("stage " + stage.at("Id").dump() + " StageDegree", static_cast<int>(*degree));
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}
