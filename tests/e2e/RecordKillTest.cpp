// The record survives kills of the game at any moment: the device copy, which wins at the next
// login, is never older than what the server acknowledged, so no acknowledged progress is lost.
#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// Gold held in a record text; -1 when the record or its gold entry is missing.
long long Gold(const nlohmann::json& record)
{
    if (!record.is_object() || !record.contains("PropsPackage") || !record["PropsPackage"].contains("1"))
    {
        return -1;
    }
    const nlohmann::json& gold = record["PropsPackage"]["1"];
    return gold.is_string() ? std::stoll(gold.get<std::string>()) : gold.get<long long>();
}

long long Gold(const std::string& text)
{
    return Gold(nlohmann::json::parse(text, nullptr, false));
}

TEST(RecordKillEndToEnd, AKillAtAnyMomentLeavesTheDeviceNoOlderThanTheServerAndTheRerunKeepsTheAccount)
{
    const std::filesystem::path dir = FreshDir("RecordKillEndToEnd");
    const std::filesystem::path client = dir / "client";
    Server server(dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    // The player leaves the merge board alone, so the gold only grows and a copy's gold tells its age.
    const std::vector<std::string> args = {"--server", server.GameUrl(), "--moves-off", "UIMainCombine"};

    // The account and its first uploads; gold only grows in a headless run (kills pay it, nothing
    // spends it), so it orders the texts of one account.
    auto first = args;
    first.insert(first.end(), {"--seconds", "30"});
    const GameResult start = RunGame(client, first);
    ASSERT_EQ(start.ExitCode, 0) << start.Output;
    const std::string uid = start["uid"];
    ASSERT_FALSE(uid.empty());
    long long acknowledged = Gold(ServerRecord(dir / "server", uid));
    ASSERT_GT(acknowledged, 0);

    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> moment(0, 1500);
    constexpr int Kills = 32;
    int killedWhileRunning = 0;
    for (int kill = 0; kill < Kills; ++kill)
    {
        auto long_run = args;
        long_run.insert(long_run.end(), {"--seconds", "36000"});
        auto game = StartGame(client, long_run);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        killedWhileRunning += game->IsRunning() ? 1 : 0;
        game->Signal(SIGKILL);
        game->Wait(30);

        const long long device = Gold(DeviceRecord(client, uid));
        const long long stored = Gold(ServerRecord(dir / "server", uid));
        ASSERT_GE(device, stored) << "kill " << kill << ": the device copy is older than the server's\n"
                                  << game->Output();
        // The next login takes the device copy: an upload from it never goes below what was acknowledged.
        ASSERT_GE(stored, acknowledged) << "kill " << kill << ": an acknowledged upload was overwritten";
        acknowledged = stored;
        // Read what the server wrote, so its output pipe never fills and blocks its log.
        server.Output();
        ASSERT_TRUE(server.IsRunning()) << "kill " << kill << ": the server ended with " << server.Wait(1) << "\n"
                                        << server.Output();
    }
    EXPECT_EQ(killedWhileRunning, Kills);

    // Long enough for the login's exchanges on a busy machine: game time waits for them.
    auto last = args;
    last.insert(last.end(), {"--seconds", "60"});
    const GameResult rerun = RunGame(client, last);
    ASSERT_EQ(rerun.ExitCode, 0) << rerun.Output;
    EXPECT_EQ(rerun["uid"], uid) << rerun.Output;
    EXPECT_GE(Gold(ServerRecord(dir / "server", uid)), acknowledged);
}

}  // namespace
}  // namespace Ostrand::EndToEnd
