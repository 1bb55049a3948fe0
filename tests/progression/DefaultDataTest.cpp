/*
 * Checks the shipped default tables in two ways. The first test parses the JSON sources itself and
 * looks for rows that must be present. The second damages a copy of the tables, one case at a
 * time, turns it back into source text and expects TestCfg::BuildProblems to report an exact
 * message. Both start from DefaultDataSources, which maps a table name to its JSON text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressionFixture.h"
#include "config/enums/AdType.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using nlohmann::json;

// Parses the text anew on each call and returns the rows by value, so a caller may edit them
// without touching the sources. A missing table name or a missing "rows" key throws from at, which
// fails the test.
json Table(const std::map<std::string, std::string>& sources, const std::string& name)
{
    return json::parse(sources.at(name)).at("rows");
}

// The rows the ad, stage and idle rules look up exist in the data a new account plays.
TEST(DefaultData, HoldsEveryAdTheTopVipLevelTheRemoveAdsOfferAndTheBlessingPacks)
{
    const auto sources = DefaultDataSources();
    const json ads = Table(sources, "output_tbadconfig");
    std::vector<std::string> missing;
    // Walks the enum by number from 0 up to and including LotteryTurntableAd; a larger value would
    // not be checked, so this bound has to move if one is added.
    for (int value = 0; value <= static_cast<int>(Cfg::AdType::LotteryTurntableAd); ++value)
    {
        const std::string name = Cfg::EnumToString(static_cast<Cfg::AdType>(value));
        // Missing names are gathered first, so one run reports them all instead of stopping at the
        // first.
        if (std::none_of(ads.begin(), ads.end(), [&](const json& row) { return row.at("AdType") == name; }))
            missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    const json vip = Table(sources, "global_tbadvip");
    // The top level is taken to be the last row, so the order of the rows matters here; its Exp is
    // 0.
    EXPECT_EQ(vip.back().at("Exp"), 0);

    const json props = Table(sources, "global_tbprops");
    auto removeAd = std::find_if(props.begin(), props.end(), [](const json& row) { return row.at("Type") == "RemoveAd"; });
    // An ASSERT, because the shop search below dereferences removeAd.
    ASSERT_NE(removeAd, props.end());
    const json shop = Table(sources, "purchase_tbshopitem");
    EXPECT_TRUE(std::any_of(shop.begin(), shop.end(),
                            [&](const json& row)
                            {
                                // The offer counts only on the Special page; the same goods on
                                // another page would not satisfy the test.
                                if (row.at("Page") != "Special")
                                    return false;
                                for (const json& goods : row.at("ShopItems"))
                                    if (goods.at("Index") == removeAd->at("Id"))
                                        return true;
                                return false;
                            }));
    const json common = Table(sources, "global_tbcommon").at(0);
    for (const json& pack : common.at("AdBuffShopIds"))
        EXPECT_TRUE(std::any_of(shop.begin(), shop.end(), [&](const json& row) { return row.at("Id") == pack; }))
            << pack;
}

// The builder refuses data whose dungeon levels, idle rows or main stages the rules would run past,
// and a wheel that never lights.
TEST(DefaultData, TheBuilderRefusesLevelsAndStagesTheRulesCannotServe)
{
    struct Case
    {
        const char* name;
        // Receives the tables loaded in the loop below, keyed by name. A case that edits another
        // table must add its name there, or operator[] would start from an empty value instead of
        // the default rows.
        std::function<void(std::map<std::string, json>&)> edit;
        const char* problem;
    };
    // Messages count rows from 1 while the edits index from 0. The coin case raises the top to 22
    // but expects level 21 to be named, the first one without a row. Erasing Drops entry 19
    // removes the twentieth level and leaves 19. Two cases make the same edit, Max = 31, and look
    // for different messages, since one change can break several rules at once.
    const std::vector<Case> cases = {
        {"gem levels short of the top", [](auto& t) { t["global_tbcommon"][0]["DungeonMaxLevel"][0][1] = 21; },
         "battle_tbgemstage.json: no row for the gem dungeon level 21 (TbCommon.DungeonMaxLevel 21)"},
        {"coin levels short of the top", [](auto& t) { t["global_tbcommon"][0]["DungeonMaxLevel"][1][1] = 22; },
         "battle_tbgoldstage.json: no row for the coin dungeon level 21 (TbCommon.DungeonMaxLevel 22)"},
        {"relic drops short of the top", [](auto& t) { t["battle_tbrelicstage"][0]["Drops"].erase(19); },
         "battle_tbrelicstage.json: row 1: field Drops: holds 19 levels, the relic dungeon has 20 "
         "(TbCommon.DungeonMaxLevel)"},
        {"idle rows short of the last stage", [](auto& t) { t["global_tbcommon"][0]["MainStageRange"]["Max"] = 31; },
         "output_tbofflinereward.json: no row serves the main stages up to 31 (TbCommon.MainStageRange.Max)"},
        {"main stages short of the range", [](auto& t) { t["global_tbcommon"][0]["MainStageRange"]["Max"] = 31; },
         "battle_tbmainstage.json: no row for the main stage 31 of TbCommon.MainStageRange"},
        {"a wheel without free spins",
         [](auto& t)
         {
             // The row is found by its AdType, but the expected message names row 7, so moving it
             // in the default data means changing that text.
             for (json& row : t["output_tbadconfig"])
                 if (row["AdType"] == "LotteryTurntable")
                     row["DayFreeCnt"] = 0;
         },
         "output_tbadconfig.json: row 7: field DayFreeCnt: the lucky wheel needs at least one free spin a day, "
         "or it never lights"},
    };
    const auto defaults = DefaultDataSources();
    // The untouched data must give no problem at all; otherwise a message found below might not
    // come from the edit.
    EXPECT_EQ(TestCfg::BuildProblems(defaults), std::vector<std::string>{});
    for (const Case& c : cases)
    {
        // Built afresh for each case, so that edits do not add up.
        std::map<std::string, json> tables;
        for (const char* name : {"global_tbcommon", "battle_tbrelicstage", "output_tbadconfig"})
            tables[name] = Table(defaults, name);
        c.edit(tables);
        auto sources = defaults;
        // The loaded tables go back under the "rows" key, the shape Table reads; the other sources
        // stay as they were.
        for (const auto& [name, rows] : tables)
            sources[name] = json{{"rows", rows}}.dump();
        const auto problems = TestCfg::BuildProblems(sources);
        // The message must match one entry in full, but further problems beside it are accepted.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << ":\n" << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace Ostrand::Game
