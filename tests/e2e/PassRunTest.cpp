// A fixture account past the pass's unlock against the real server: the player opens the pass,
// claims its finished quest and free levels, and buys the pass once through the store order; the
// level-1 paid reward (a leader) comes once by itself, and the crystals of the quest and of the
// purchase become levels as they land.
#include <ctime>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

int Played(const std::string& played, const std::string& move)
{
    const std::string key = move + ":";
    for (size_t at = 0; (at = played.find(key, at)) != std::string::npos; at += key.size())
    {
        if (at == 0 || played[at - 1] == ',')
        {
            return std::stoi(played.substr(at + key.size()));
        }
    }
    return 0;
}

TEST(PassRunEndToEnd, ThePassIsBoughtOnceItsLeaderPaidOnceAndQuestCrystalsBecomeLevels)
{
    constexpr int HighPass = 4001, PlusPass = 4002, Leader = 3, EnemyQuest = 1;
    const std::filesystem::path dir = FreshDir("PassRunEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const long long now = static_cast<long long>(std::time(nullptr));
    const FixtureAccount account = MakeFixtureAccount(dir, 30, [now](nlohmann::ordered_json& record)
    {
        // A season under way with the day's enemy quest finished and not claimed.
        record["PassCardData"] = {
            {"Lv", 1},
            {"NoneReward", nlohmann::ordered_json::array()},
            {"IapReward", nlohmann::ordered_json::array()},
            {"Quest", {{std::to_string(EnemyQuest), {{"key", now + 86400}, {"value", 0}}}}},
            {"Assignments", {{std::to_string(EnemyQuest), 50}}},
            {"EndTime", now + 20 * 86400},
            {"LvChestNum", 0},
            {"LvChestConsumeNum", 0},
        };
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;

    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "1200"});
    std::ofstream(dir / "run.log", std::ios::binary) << run.Output;  // read when a move is missing
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string played = run["played"];
    EXPECT_GE(Played(played, "open_pass"), 1) << played;
    EXPECT_GE(Played(played, "pass_quest"), 1) << played;
    EXPECT_GE(Played(played, "pass_level"), 1) << played;
    EXPECT_EQ(Played(played, "pass_buy"), 1) << played;

    const nlohmann::json record = DeviceRecord(client, uid);
    ASSERT_TRUE(record.is_object());
    ASSERT_TRUE(record.contains("PassCardData") && record.contains("ShopData") && record.contains("Leaders"));
    const nlohmann::json& pass = record["PassCardData"];
    ASSERT_TRUE(pass.contains("IapReward") && pass.contains("Lv") && record["ShopData"].contains("Shops"));
    // Bought once through the order flow, the Plus pass never.
    const nlohmann::json& shops = record["ShopData"]["Shops"];
    ASSERT_TRUE(shops.contains(std::to_string(HighPass))) << shops.dump();
    EXPECT_EQ(shops[std::to_string(HighPass)], 1);
    EXPECT_FALSE(shops.contains(std::to_string(PlusPass)));
    // The level-1 paid reward granted and marked once.
    int marks = 0;
    for (const auto& level : pass["IapReward"])
        marks += level == 1 ? 1 : 0;
    EXPECT_EQ(marks, 1) << pass.dump();
    EXPECT_TRUE(record["Leaders"].contains(std::to_string(Leader))) << record["Leaders"].dump();
    // The quest claimed; its crystals and the purchase's ten levels' worth became levels.
    EXPECT_EQ(pass.value("Quest", nlohmann::json::object()).value(std::to_string(EnemyQuest), nlohmann::json::object()).value("value", 0), 1)
        << pass.dump();
    EXPECT_GE(pass["Lv"].get<int>(), 11) << pass.dump();
    EXPECT_EQ(run.Output.find("GetLanguage Cfg Failed!"), std::string::npos);
    EXPECT_EQ(run.Output.find("[error]"), std::string::npos) << run.Output.substr(0, 4000);
}

}  // namespace
}  // namespace Ostrand::EndToEnd
