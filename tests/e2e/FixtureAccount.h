// Fixture accounts: a new account made by a short run, moved on by editing its record, stored on the
// server with its test-only admin call, so a run can start past what a new account reaches.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{

struct FixtureAccount
{
    std::string Uid;   // empty when a step failed (the test has failed then)
    GameResult First;  // the six-second run that made the account
};

// The account of a six-second run against a server over `dir`/server and a device in `dir`/`clientFolder`;
// its record put on main stage `mainStage` past the tutorial, then changed by `edit`, stored on the
// server, and the device left only its credential, so the next run loads the server's copy.
inline FixtureAccount MakeFixtureAccount(const std::filesystem::path& dir, int mainStage,
                                         const std::function<void(nlohmann::ordered_json&)>& edit,
                                         const std::string& clientFolder = "client")
{
    FixtureAccount account;
    const auto serverDir = dir / "server";
    const auto client = dir / clientFolder;
    {
        Server server(serverDir, BuildPath("content"));
        if (server.Port() == 0)
        {
            ADD_FAILURE() << "the server did not start";
            return account;
        }
        account.First = RunGame(client, {"--server", server.GameUrl(), "--seconds", "6"});
    }
    if (account.First["state"] != "FsmMainPage")
    {
        ADD_FAILURE() << account.First.Output;
        return account;
    }
    const std::string uid = account.First["uid"];
    const std::string credential = DeviceCredential(client);
    auto record = nlohmann::ordered_json::parse(DeviceRecordText(client, uid), nullptr, false);
    if (credential.empty() || !record.is_object())
    {
        ADD_FAILURE() << "no credential or record on the device";
        return account;
    }
    record["MainStageId"] = mainStage;
    record["MaxMainStageId"] = mainStage;
    record["MainStageWaveIndex"] = 0;
    MarkGuidesDone(record);
    edit(record);
    const auto fixture = dir / "fixture.json";
    std::ofstream(fixture, std::ios::binary) << record.dump();
    ChildProcess store(BuildPath("tools/ostrand-server/ostrand-server").string(),
                       {"--test-admin", "--data-dir", serverDir.string(), "--uid", uid, "--record-file",
                        fixture.string()});
    if (store.Wait(60) != 0)
    {
        ADD_FAILURE() << store.Output();
        return account;
    }
    StoreWithOnlyCredential(client, credential);
    account.Uid = uid;
    return account;
}

}  // namespace Ostrand::EndToEnd
