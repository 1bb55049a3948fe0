/*
 * Checks that the table builder reports data a battle could not run on. The default JSON sources
 * are loaded once and must build without a problem; each case then breaks one thing in a copy of
 * them and expects one exact message. The tables travel as parsed JSON while they are edited and
 * go to the builder as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../config/BuiltTables.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Json = nlohmann::json;

// Reads every .json file of the source folder, keyed by its name without the extension:
// battle_tbmainstage.json becomes battle_tbmainstage. A file that does not parse throws and fails
// the test.
std::map<std::string, Json> DefaultSources()
{
    std::map<std::string, Json> sources;
    for (const auto& entry : std::filesystem::directory_iterator(OSTRAND_TABLE_SOURCES))
    {
        if (entry.path().extension() == ".json")
        {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            sources[entry.path().stem().string()] = Json::parse(text.str());
        }
    }
    return sources;
}

TEST(BattleTables, TheBuilderRefusesDataTheBattleCannotFight)
{
    struct Case
    {
        const char* name;
        // Changes the tables in place. The names go through the map's operator[], so a mistyped
        // one adds a new entry instead of failing at the lookup.
        std::function<void(std::map<std::string, Json>&)> edit;
        std::string problem;
    };
    // Messages count rows from 1 and edits from 0: rows[4] is reported as row 5. A problem may
    // also be reported against another table than the edited one, as in the last case, where a
    // skill is changed and the relic that uses it is named.
    const std::vector<Case> cases = {
        {"a wave size that is not the sum of its layers",
         [](auto& t) { t["battle_tbmainstage"]["rows"][0]["WaveNum"] = 4; },
         "battle_tbmainstage.json: row 1: field WaveNum: 4 but the layers of Nnumbers bring 5"},
        {"an enemy without HP",
         [](auto& t) { t["battle_tbenemystats"]["rows"][0]["Stats"][0]["Value"] = "0"; },
         "battle_tbenemystats.json: row 1: field Stats: needs a positive HP"},
        {"a hero without attack speed",
         [](auto& t)
         {
             for (auto& stat : t["global_tbinitial"]["rows"][0]["InitialStats"])
             {
                 // Stats are pairs of name and value, so the entry is found by its name and not by
                 // its place in the list.
                 if (stat[0] == "ASPD")
                 {
                     stat[1] = "0";
                 }
             }
         },
         "global_tbinitial.json: row 1: field InitialStats: ASPD must not be 0"},
        {"four pet offsets", [](auto& t) { t["global_tbcommon"]["rows"][0]["PetDeltaPos"].erase(4); },
         "global_tbcommon.json: row 1: field PetDeltaPos: the battle's 5 pet sites need an offset each, found 4"},
        {"no enemy bubbles", [](auto& t) { t["global_tbcommon"]["rows"][0]["OtherSideDialogs"] = Json::array(); },
         "global_tbcommon.json: row 1: field OtherSideDialogs: the battle's bubbles need at least one text"},
        {"a layer without models",
         [](auto& t) { t["battle_tbmainstage"]["rows"][0]["Enemies"][1]["List"] = Json::array(); },
         "battle_tbmainstage.json: row 1: field Enemies[1].List: a layer that brings enemies needs enemy models"},
        {"a relic short of parameters", [](auto& t) { t["relic_tbrelic"]["rows"][0]["Params"] = Json::array(); },
         "relic_tbrelic.json: row 1: field Params: SlimeMask reads 1 entries"},
        {"a relic on a missing stats row", [](auto& t) { t["relic_tbrelic"]["rows"][0]["Params"][0] = 999; },
         "relic_tbrelic.json: row 1: field Params[0]: no row 999 in battle_tbstats"},
        {"a figure scale of 0", [](auto& t) { t["relic_tbrelic"]["rows"][4]["Params"][0] = 0; },
         "relic_tbrelic.json: row 5: field Params[0]: a figure scale must be above 0"},
        {"a pet tag that is none", [](auto& t) { t["relic_tbrelic"]["rows"][9]["Params"][0] = 5; },
         "relic_tbrelic.json: row 10: field Params[0]: no pet tag 5"},
        {"a relic on a missing skill", [](auto& t) { t["relic_tbrelic"]["rows"][14]["Params"][0] = 999; },
         "relic_tbrelic.json: row 15: field Params[0]: no row 999 in battle_tbskill"},
        {"extra fires on a skill that never fires",
         [](auto& t) { t["battle_tbskill"]["rows"][0]["EffectSpeed"] = 0; },
         "relic_tbrelic.json: row 15: field Params[0]: Opal needs a skill with a positive EffectSpeed"},
    };
    const std::map<std::string, Json> defaults = DefaultSources();
    {
        std::map<std::string, std::string> texts;
        for (const auto& [name, json] : defaults)
        {
            texts[name] = json.dump();
        }
        // The untouched data must be free of problems, so that a problem found in a case comes
        // from its edit.
        EXPECT_TRUE(TestCfg::BuildProblems(texts).empty());
    }
    for (const Case& c : cases)
    {
        // A fresh copy for every case, so edits do not pile up.
        auto sources = defaults;
        c.edit(sources);
        std::map<std::string, std::string> texts;
        for (const auto& [name, json] : sources)
        {
            texts[name] = json.dump();
        }
        const auto problems = TestCfg::BuildProblems(texts);
        // The whole message has to match, but others may stand beside it, since one edit can break
        // several rules.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << ":\n" << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
