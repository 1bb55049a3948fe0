// A fixture account past the skill unlock, holding skills, weapons, armors and their shards: the
// headless player opens the hub's pages (through the hub stand-in's page move), equips and levels
// them, and the summary shows it.
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// "<move>:<count>,..." as a map.
std::map<std::string, int> Played(const std::string& played)
{
    std::map<std::string, int> moves;
    std::stringstream in(played);
    std::string item;
    while (std::getline(in, item, ','))
    {
        const auto colon = item.rfind(':');
        if (colon != std::string::npos)
            moves[item.substr(0, colon)] = std::stoi(item.substr(colon + 1));
    }
    return moves;
}

TEST(SkillsGearEndToEnd, AFixtureAccountEquipsAndLevelsSkillsWeaponsAndArmorsThroughThePlayer)
{
    const std::filesystem::path dir = FreshDir("SkillsGearEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const FixtureAccount account = MakeFixtureAccount(dir, 5, [](nlohmann::ordered_json& record)
    {
        // Past the skill unlock with two open skill slots, three skills (skill 1 with shards for
        // three levels), weapons 1 (equipped, shards for two levels) and 5 (better), armors 1 and 3.
        record["SkillData"] = {{"UnlockedSkillSiteCount", 2},
                               {"SkillsLevel", {{"1", 1}, {"2", 1}, {"3", 1}}},
                               {"ShopSkillExp", 0},
                               {"UsingSkillIds", {0, 0, 0, 0, 0, 0}}};
        record["EquipData"] = {{"WeaponsLevel", {{"1", 1}, {"5", 1}}},
                               {"ArmorsLevel", {{"1", 1}, {"3", 1}}},
                               {"UsingWeaponId", 1},
                               {"UsingArmorId", 0},
                               {"EquipShopExp", 0}};
        for (const auto& [props, amount] : std::map<std::string, std::string>{
                 {"4601", "7"}, {"4602", "1"}, {"4603", "1"}, {"4401", "5"}, {"4405", "1"}, {"4501", "1"}, {"4503", "3"}})
            record["PropsPackage"][props] = amount;
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;
    // A new account has nothing for these pages: the hero tab is left alone.
    EXPECT_EQ(Played(account.First["played"]).count("open_hero"), 0u) << account.First["played"];
    EXPECT_EQ(account.First["skills"], "0/0") << account.First.Output;
    EXPECT_EQ(account.First["gear"], "0/0") << account.First.Output;
    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "900"});
    std::ofstream(dir / "run.log", std::ios::binary) << run.Output;  // read when a move is missing
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const auto played = Played(run["played"]);
    for (const char* move : {"hub_page", "equip_skill", "skill_detail", "enhance_skill",
                             "select_badged_gear", "equip_gear", "level_gear", "upgrade_all_gear"})
        EXPECT_GE(played.count(move) ? played.at(move) : 0, 1) << move << " in " << run["played"];
    // Both open slots filled at least (slots opened by ad and the shop's summons may add more);
    // skill 1 at level 4 at least.
    const std::string skills = run["skills"];
    const size_t slash = skills.find('/');
    ASSERT_NE(slash, std::string::npos) << run.Output;
    EXPECT_GE(std::stoi(skills.substr(0, slash)), 2) << skills;
    EXPECT_GE(std::stoi(skills.substr(slash + 1)), 6) << skills;
    // A weapon and an armor equipped (armor 3, or a better one the later minutes brought);
    // armor 3 levelled with its shards.
    const std::string gear = run["gear"];
    const size_t gearSlash = gear.find('/');
    ASSERT_NE(gearSlash, std::string::npos) << run.Output;
    EXPECT_GE(std::stoi(gear.substr(0, gearSlash)), 1) << gear;
    EXPECT_GE(std::stoi(gear.substr(gearSlash + 1)), 1) << gear;
    const auto stored = nlohmann::json::parse(ServerRecord(serverDir, uid), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_GE(stored["EquipData"]["ArmorsLevel"]["3"].get<int>(), 2) << stored["EquipData"].dump();
    EXPECT_EQ(run.Output.find("missing"), std::string::npos) << run.Output;
}

}  // namespace
}  // namespace Ostrand::EndToEnd
