/*
 * Feeds the builder default data with one rule broken at a time and expects the matching message,
 * for leader, pet, site unlock and mastery rows. Each case edits parsed tables in place; the loop
 * writes them back as source text over a copy of the defaults and searches the reported problems.
 * The defaults themselves have to pass first, so a message found later comes from the edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressionFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using nlohmann::json;

// The builder refuses leader, pet, skill-site and mastery data the rules cannot use.
TEST(LeaderData, TheBuilderRefusesHeroDataTheRulesCannotServe)
{
    struct Case
    {
        const char* name;
        std::function<void(std::map<std::string, json>&)> edit;
        const char* problem;
    };
    // Rows in the messages count from 1, list positions in brackets from 0. The free level case
    // starts at a cost of 100 and loses 50 every 10 levels: 100 up to level 10, 50 up to 20 and 0
    // at 21, the level named. In the site stage case 14 comes after 20, so entry 2 is blamed. The
    // offset case erases index 4 before 3, because erasing 3 first would shift the last entry down
    // and leave no index 4.
    const std::vector<Case> cases = {
        {"an effect without an unlock level",
         [](auto& t) { t["global_tbcommon"][0]["LeaderEffectUnlockLevels"].erase(2); },
         "battle_tbleader.json: row 1: field Effects: 3 effects but 2 unlock levels in "
         "global_tbcommon.LeaderEffectUnlockLevels"},
        {"a free level below the top",
         [](auto& t) { t["global_tbcommon"][0]["LeaderUpgrade"] = {{"Base", 100}, {"Delta", -50}, {"Grade", 10}}; },
         "global_tbcommon.json: row 1: field LeaderUpgrade: costs 0 at level 21, below LeaderMaxLevel"},
        {"no top level", [](auto& t) { t["global_tbcommon"][0]["LeaderMaxLevel"] = 0; },
         "global_tbcommon.json: row 1: field LeaderMaxLevel: must be at least 1"},
        {"a pet without its range", [](auto& t) { t["pet_tbpet"][1]["Stats"].erase(1); },
         "pet_tbpet.json: row 2: field Stats: needs a AR entry"},
        {"site stages out of order", [](auto& t) { t["global_tbcommon"][0]["PetSiteUnlockStageIds"] = {8, 20, 14}; },
         "global_tbcommon.json: row 1: field PetSiteUnlockStageIds[2]: stage 14 does not follow stage 20"},
        {"a site stage the stages lack",
         [](auto& t) { t["global_tbcommon"][0]["SkillSiteUnlockStageIds"][4] = 100000; },
         "global_tbcommon.json: row 1: field SkillSiteUnlockStageIds[4]: no row 100000 in battle_tbmainstage"},
        {"a pet site without an offset", [](auto& t) { t["global_tbcommon"][0]["PetDeltaPos"].erase(4); t["global_tbcommon"][0]["PetDeltaPos"].erase(3); },
         "global_tbcommon.json: row 1: field PetDeltaPos: needs an offset for each of the 5 pet sites, found 3"},
        {"a front node the tree lacks", [](auto& t) { t["mastery_tbmastery"][1]["FrontIds"] = {99}; },
         "mastery_tbmastery.json: row 2: field FrontIds[0]: no row 99 in mastery_tbmastery"},
    };
    const auto defaults = DefaultDataSources();
    EXPECT_EQ(TestCfg::BuildProblems(defaults), std::vector<std::string>{});
    for (const Case& c : cases)
    {
        std::map<std::string, json> tables;
        // Only these tables can be edited by a case; one that needs another table has to have its
        // name added here.
        for (const char* name : {"global_tbcommon", "pet_tbpet", "mastery_tbmastery"})
            tables[name] = json::parse(defaults.at(name)).at("rows");
        c.edit(tables);
        // Copied for each case, so the defaults stay intact for the next one.
        auto sources = defaults;
        for (const auto& [name, rows] : tables)
            sources[name] = json{{"rows", rows}}.dump();
        const auto problems = TestCfg::BuildProblems(sources);
        // Looks for the full text among the problems and allows others, since one edit may break
        // more than one rule; on failure the whole list is printed.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << ":\n" << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace Ostrand::Game
