// A fixture account against the real server: the player summons on each machine by tickets, then by
// gems, draws free with the week card and pays a gem pack by vouchers. (The wheel's free and paid
// spins are the player tests'; at this stage the run's time goes to the other screens first.)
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

// The amount of prop `id` in the summary's props list; -1 when absent.
long long PropAmount(const std::string& props, int id)
{
    const std::string key = std::to_string(id) + ":";
    for (size_t at = 0; (at = props.find(key, at)) != std::string::npos; at += key.size())
    {
        if (at == 0 || props[at - 1] == ',')
        {
            return std::stoll(props.substr(at + key.size()));
        }
    }
    return -1;
}

TEST(ShopFixtureRunEndToEnd, TicketsGemsTheWeekCardAndVouchersAreUsedByThePlayer)
{
    constexpr int GearTicket = 20, SkillTicket = 21, PetTicket = 22, Gem = 2, Voucher = 36;
    constexpr int WeekCard = 90304;
    const std::filesystem::path dir = FreshDir("ShopFixtureRunEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const FixtureAccount account = MakeFixtureAccount(dir, 30, [](nlohmann::ordered_json& record)
    {
        // Past every machine's and the wheel's unlock, with tickets, gems, vouchers and a week card
        // that runs for years.
        auto& props = record["PropsPackage"];
        props[std::to_string(GearTicket)] = "3";
        props[std::to_string(SkillTicket)] = "3";
        props[std::to_string(PetTicket)] = "3";
        props[std::to_string(Gem)] = "50000";
        props[std::to_string(Voucher)] = "100";
        record["ShopData"]["ShopTimes"][std::to_string(WeekCard)] = 2000000000;  // 2033
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;

    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "1800"});
    std::ofstream(dir / "run.log", std::ios::binary) << run.Output;  // read when a move is missing
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string played = run["played"];
    EXPECT_GE(Played(played, "shop_small_draw"), 3) << played;
    EXPECT_GE(Played(played, "shop_free_ad_draw"), 1) << played;
    EXPECT_GE(Played(played, "pay_by_voucher"), 1) << played;
    // The tickets went first: the gems were asked for once they ran out. The vouchers paid.
    EXPECT_GE(Played(played, "summon_confirm_gems"), 1) << played;
    const std::string amounts = run["props"];
    EXPECT_LT(PropAmount(amounts, Voucher), 100) << amounts;
    EXPECT_EQ(run.Output.find("GetLanguage Cfg Failed!"), std::string::npos);
    EXPECT_EQ(run.Output.find("[error]"), std::string::npos) << run.Output.substr(0, 4000);
}

}  // namespace
}  // namespace Ostrand::EndToEnd
