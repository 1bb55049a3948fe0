// Fixture accounts: a record stored for an account with the server's test-only admin call, which the
// game then loads, so a run can start past what a new account reaches by itself.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

// `ostrand-server --test-admin --data-dir <serverDir> --uid <uid> --record-file <file>` and more
// arguments; its exit code and output.
std::pair<int, std::string> StoreRecord(const std::filesystem::path& serverDir, const std::string& uid,
                                        const std::filesystem::path& file, bool admin = true)
{
    std::vector<std::string> args = {"--data-dir", serverDir.string(), "--uid", uid, "--record-file", file.string()};
    if (admin)
    {
        args.insert(args.begin(), "--test-admin");
    }
    ChildProcess store(BuildPath("tools/ostrand-server/ostrand-server").string(), args);
    const int code = store.Wait(60);
    return {code, store.Output()};
}

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST(FixtureAccountEndToEnd, TheGameLoadsARecordStoredByTheTestAdminCallAndBadRecordsAreRefused)
{
    const std::filesystem::path dir = FreshDir("FixtureAccountEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    std::string uid;
    {
        Server server(serverDir, BuildPath("content"));
        ASSERT_NE(server.Port(), 0);
        const GameResult first = RunGame(client, {"--server", server.GameUrl(), "--seconds", "6"});
        ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
        ASSERT_EQ(first["stage"], "1");
        uid = first["uid"];
    }
    const std::string credential = DeviceCredential(client);
    ASSERT_FALSE(credential.empty());

    // The fixture: the new account's record moved on to main stage 4.
    auto record = nlohmann::ordered_json::parse(DeviceRecordText(client, uid), nullptr, false);
    ASSERT_TRUE(record.is_object());
    record["MainStageId"] = 4;
    record["MaxMainStageId"] = 4;
    record["MainStageWaveIndex"] = 0;
    const auto fixture = dir / "stage4.json";
    Write(fixture, record.dump());

    // Refused, and nothing stored: without the admin flag, for no such account, a record that does not read.
    const std::string before = ServerRecord(serverDir, uid);
    Write(dir / "broken.json", "{\"MainStageId\": \"four\"");
    struct Refusal
    {
        const char* name;
        std::string uid;
        std::filesystem::path file;
        bool admin;
        int code;
        const char* says;
    };
    const Refusal refusals[] = {
        {"no admin flag", uid, fixture, false, 2, "needs --test-admin"},
        {"no such account", "999", fixture, true, 1, "no account 999"},
        {"a broken record", uid, dir / "broken.json", true, 1, "does not read"},
        {"no record file", uid, dir / "missing.json", true, 2, "cannot read"},
    };
    for (const Refusal& r : refusals)
    {
        SCOPED_TRACE(r.name);
        const auto [code, output] = StoreRecord(serverDir, r.uid, r.file, r.admin);
        EXPECT_EQ(code, r.code) << output;
        EXPECT_NE(output.find(r.says), std::string::npos) << output;
    }
    EXPECT_EQ(ServerRecord(serverDir, uid), before);

    const auto [code, output] = StoreRecord(serverDir, uid, fixture);
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(nlohmann::ordered_json::parse(ServerRecord(serverDir, uid), nullptr, false), record);

    // The device given back only its credential takes the server's copy at its login.
    StoreWithOnlyCredential(client, credential);
    Server server(serverDir, BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(client, {"--server", server.GameUrl(), "--seconds", "5"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["state"], "FsmMainPage") << run.Output;
    EXPECT_EQ(run["uid"], uid);
    EXPECT_EQ(run["stage"], "4") << run.Output;
}

}  // namespace
}  // namespace Ostrand::EndToEnd
