// A fixture account past the pet unlock holding pets and a second head: the headless player opens the
// pet tab, puts the pets into the open slots, levels one in its information, upgrades all, and wears
// the head from the side menu's decorations; the summary shows it.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// The count a played=<move>:<count>,... list gives a move; 0 when absent.
int Played(const std::string& played, const std::string& move)
{
    const std::string key = move + ":";
    size_t at = 0;
    while ((at = played.find(key, at)) != std::string::npos)
    {
        if (at == 0 || played[at - 1] == ',')
            return std::atoi(played.c_str() + at + key.size());
        at += key.size();
    }
    return 0;
}

TEST(PetFixtureEndToEnd, ThePlayerPlacesAndLevelsTheFixturePetsAndWearsItsSecondHead)
{
    const std::filesystem::path dir = FreshDir("PetFixtureEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const FixtureAccount account = MakeFixtureAccount(dir, 15, [](nlohmann::ordered_json& record)
    {
        // Two pet slots at this stage, three pets with shards for levels, a second head.
        record["PetData"]["UnlockedPetSiteCount"] = 2;
        record["PetData"]["PetsLevel"] = {{"1", 1}, {"2", 1}, {"3", 1}};
        record["PropsPackage"]["4701"] = "7";
        record["PropsPackage"]["4702"] = "3";
        record["PropsPackage"]["4703"] = "1";
        record["PropsPackage"]["5302"] = "1";
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;
    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    // The pass is left unbought: its leader would bring a third head.
    const GameResult run =
        RunGame(client, {"--server", server.GameUrl(), "--seconds", "900", "--moves-off", "UIPassCard"});
    std::ofstream(dir / "run.log", std::ios::binary) << run.Output;  // read when a move is missing
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_EQ(run["state"], "FsmMainPage") << run.Output;
    const std::string played = run["played"];
    for (const char* move : {"open_pets", "place_pet", "open_pet_info", "level_pet", "upgrade_all_pets",
                             "close_upgrade_result", "close_pets", "open_decorations", "wear_head"})
        EXPECT_GE(Played(played, move), 1) << move << " in " << played;
    // At least the two open slots filled, and the levels above the three held at first (the run's
    // summons and stages may add pets, shards and a slot).
    const std::string pets = run["pets"];
    const auto slash = pets.find('/');
    ASSERT_NE(slash, std::string::npos) << run.Output;
    EXPECT_GE(std::atoi(pets.c_str()), 2) << pets;
    EXPECT_GE(std::atoi(pets.c_str() + slash + 1), 6) << pets;
    const nlohmann::json stored = DeviceRecord(client, uid);
    EXPECT_GE(stored["PetData"]["PetsLevel"]["1"].get<int>(), 4);
    EXPECT_EQ(stored["PlayerDecoData"]["UsingHeadId"], 5302);
    EXPECT_FALSE(run.Says("[error]")) << run.Output;
}

}  // namespace
}  // namespace Ostrand::EndToEnd
