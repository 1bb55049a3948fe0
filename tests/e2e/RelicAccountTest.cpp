// A fixture account past the relic unlock with relic coins: the player draws, equips and enhances a
// relic on the relics page. The page is opened as the character hub opens it (`--open-page UIRelic`:
// the window helper with the user data [true]) while the hub has no way in of its own.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// The relic coins' props id and the stage the relics open at, in the default data.
constexpr const char* RelicCoinPropsId = "8";
constexpr int PastRelicUnlockStage = 20;

int PlayedCount(const std::string& played, const std::string& move)
{
    const std::string key = move + ":";
    for (std::size_t at = 0; (at = played.find(key, at)) != std::string::npos; at += key.size())
    {
        if (at == 0 || played[at - 1] == ',')
        {
            return std::stoi(played.substr(at + key.size()));
        }
    }
    return 0;
}

TEST(RelicAccountEndToEnd, ThePlayerDrawsEquipsAndEnhancesARelicOfAFixtureAccount)
{
    const std::filesystem::path dir = FreshDir("RelicAccountEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    std::string uid;
    {
        Server server(serverDir, BuildPath("content"));
        ASSERT_NE(server.Port(), 0);
        // A new account's relics page: every class locked, nothing to draw with, every text there.
        const GameResult first =
            RunGame(client, {"--server", server.GameUrl(), "--seconds", "6", "--open-page", "UIRelic"});
        ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
        EXPECT_EQ(first["relics"], "0") << first.Output;
        EXPECT_FALSE(first.Says("GetLanguage Cfg Failed!"));
        EXPECT_FALSE(first.Says("[error]")) << first.Output;
        uid = first["uid"];
    }
    const std::string credential = DeviceCredential(client);
    ASSERT_FALSE(credential.empty());

    auto record = nlohmann::ordered_json::parse(DeviceRecordText(client, uid), nullptr, false);
    ASSERT_TRUE(record.is_object());
    record["MainStageId"] = PastRelicUnlockStage;
    record["MaxMainStageId"] = PastRelicUnlockStage;
    MarkGuidesDone(record);
    record["MainStageWaveIndex"] = 0;
    record["PropsPackage"][RelicCoinPropsId] = "2000";
    const auto fixture = dir / "relics.json";
    std::ofstream(fixture, std::ios::binary) << record.dump();
    {
        ChildProcess store(BuildPath("tools/ostrand-server/ostrand-server").string(),
                           {"--test-admin", "--data-dir", serverDir.string(), "--uid", uid, "--record-file",
                            fixture.string()});
        ASSERT_EQ(store.Wait(60), 0) << store.Output();
    }

    StoreWithOnlyCredential(client, credential);
    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run =
        RunGame(client, {"--server", server.GameUrl(), "--seconds", "90", "--open-page", "UIRelic",
                         "--moves-off", "UIMainTab"});  // the tab bar's other tabs are played apart
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string played = run["played"];
    for (const char* move : {"draw_relic", "close_new_relic", "equip_relic", "hold_enhance_relic"})
    {
        EXPECT_GE(PlayedCount(played, move), 1) << move << " in " << played;
    }
    EXPECT_GE(std::stoi(run["relics"].empty() ? "0" : run["relics"]), 1) << run.Output;
    EXPECT_FALSE(run.Says("GetLanguage Cfg Failed!"));
    EXPECT_FALSE(run.Says("[error]")) << run.Output;

    // The saved record holds the relic equipped above level 1.
    const nlohmann::json saved = DeviceRecord(client, uid);
    ASSERT_TRUE(saved.contains("RelicData") && saved["RelicData"].is_object()) << saved.dump();
    const nlohmann::json& relics = saved["RelicData"];
    bool raisedAndEquipped = false;
    for (const auto& slot : relics["UsingRelicIds"])
    {
        const std::string id = std::to_string(slot.get<int>());
        if (slot.get<int>() != 0 && relics["RelicLevel"].contains(id) && relics["RelicLevel"][id].get<int>() > 1)
        {
            raisedAndEquipped = true;
        }
    }
    EXPECT_TRUE(raisedAndEquipped) << relics.dump();
}

}  // namespace
}  // namespace Ostrand::EndToEnd
