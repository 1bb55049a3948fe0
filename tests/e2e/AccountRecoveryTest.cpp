// The account's record on the server, and a device that lost or damaged its store coming back to it,
// run as the real executable against the real server process.
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "StoreFiles.h"

namespace Ostrand::EndToEnd
{
namespace
{

std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

int ServerAccounts(const std::filesystem::path& serverDir)
{
    return std::atoi(One(ReadOnly(ServerDb(serverDir), "SELECT count(*) FROM accounts")).c_str());
}

std::string DeviceId(const std::filesystem::path& clientDir)
{
    return One(ReadOnly(DeviceDb(clientDir), "SELECT value FROM kv WHERE key = 'DeviceUniqueIdentifier'"));
}

// A new account made now would carry a first-login time different from one made before.
void NextSecond()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::seconds>(now) + std::chrono::milliseconds(1100)));
}

// A run that must leave the first-login save on the server. That upload goes out about 5.6 s into
// the run, and while it is in flight game time keeps to real time: the rest of the run is the time
// the server has to answer, here more than the game's own 15 s request time-out, so a server slowed
// by a busy disk is waited for instead of being cut off by the end of the run.
constexpr const char* UploadedRunSeconds = "25";

class AccountRecoveryEndToEnd : public ::testing::Test
{
protected:
    // One run of the game on `client` against the test's server. The player leaves the merge board
    // alone, so the gold only grows and a copy's gold tells its age.
    GameResult Run(const std::filesystem::path& client, const char* seconds = "10")
    {
        return RunGame(client, {"--server", m_Server->GameUrl(), "--seconds", seconds, "--moves-off", "UIMainCombine"});
    }

    void SetUp() override
    {
        m_Server = std::make_unique<Server>(m_Dir / "server", BuildPath("content"));
        ASSERT_NE(m_Server->Port(), 0);
    }

    std::filesystem::path m_Dir = FreshDir(TestName());
    std::unique_ptr<Server> m_Server;
};

TEST_F(AccountRecoveryEndToEnd, TheServerHoldsTheRecordAndAWipedDeviceGivenItsCredentialGetsItBack)
{
    const auto client = m_Dir / "client";
    // Shorter than two upload windows: only the first-login save can have reached the server.
    const GameResult first = Run(client, "6");
    ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
    const std::string uid = first["uid"];
    ASSERT_NE(uid, "0");
    EXPECT_GE(std::atoi(first["uploads"].c_str()), 1);

    const auto onServer = nlohmann::json::parse(ServerRecord(m_Dir / "server", uid), nullptr, false);
    ASSERT_FALSE(onServer.is_discarded()) << "the server holds no record for " << uid;
    EXPECT_EQ(std::to_string(onServer["UId"].get<int>()), uid);
    EXPECT_EQ(onServer, DeviceRecord(client, uid));

    const std::string credential = DeviceCredential(client);
    ASSERT_FALSE(credential.empty());
    NextSecond();
    StoreWithOnlyCredential(client, credential);
    const GameResult back = Run(client);
    EXPECT_EQ(back["state"], "FsmMainPage") << back.Output;
    EXPECT_EQ(back["uid"], uid);
    const nlohmann::json restored = DeviceRecord(client, uid);
    ASSERT_TRUE(restored.is_object());
    EXPECT_EQ(restored["DayResetTime"], onServer["DayResetTime"]) << "a new record, not the server's";
    EXPECT_EQ(ServerAccounts(m_Dir / "server"), 1);
}

void Exec(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Writes `bytes` over the file from `offset` on.
void Overwrite(const std::filesystem::path& file, std::uintmax_t offset, const std::string& bytes)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Noise(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes)
    {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST_F(AccountRecoveryEndToEnd, EveryKindOfStoreDamageIsLoggedAndWhatStillYieldsTheCredentialComesBack)
{
    constexpr std::uintmax_t Page = 4096;
    struct Case
    {
        const char* name;
        void (*damage)(const std::filesystem::path& db);
        const char* logged;
        bool sameAccount;
    };
    const Case cases[] = {
        {"its last page cut short",
         [](const std::filesystem::path& db)
         { std::filesystem::resize_file(db, std::filesystem::file_size(db) - 100); },
         "is unusable", true},
        {"cut to half",
         [](const std::filesystem::path& db)
         { std::filesystem::resize_file(db, std::filesystem::file_size(db) / 2); },
         "is unusable", false},
        {"random bytes throughout",
         [](const std::filesystem::path& db) { Overwrite(db, 0, Noise(std::filesystem::file_size(db))); },
         "is unusable", false},
        {"a bad header", [](const std::filesystem::path& db) { Overwrite(db, 0, "Not a database!"); },
         "is unusable", false},
        {"a damaged index page",
         [](const std::filesystem::path& db) { Overwrite(db, 2 * Page, Noise(Page)); }, "is unusable", true},
        {"a damaged page of values",
         [](const std::filesystem::path& db) { Overwrite(db, 1 * Page, Noise(Page)); }, "is unusable", true},
        {"a directory in place of the file",
         [](const std::filesystem::path& db)
         {
             std::filesystem::remove(db);
             std::filesystem::create_directory(db);
         },
         "is unusable", false},
        {"a changed schema",
         [](const std::filesystem::path& db) { Exec(db, "ALTER TABLE kv RENAME COLUMN value TO v"); },
         "is unusable", true},
        {"0 bytes", [](const std::filesystem::path& db) { std::filesystem::resize_file(db, 0); },
         "is empty (0 bytes)", false},
        {"a link to nowhere",
         [](const std::filesystem::path& db)
         {
             std::filesystem::remove(db);
             std::filesystem::create_symlink(db.parent_path() / "gone", db);
         },
         "is unusable", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto client = m_Dir / c.name;
        const GameResult first = Run(client, UploadedRunSeconds);
        ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
        ASSERT_GE(std::atoi(first["uploads"].c_str()), 1) << first.Output;
        const std::string uid = first["uid"];
        const auto onServer = nlohmann::json::parse(ServerRecord(m_Dir / "server", uid), nullptr, false);
        ASSERT_TRUE(onServer.is_object()) << "the server holds no record for " << uid;
        NextSecond();
        c.damage(DeviceDb(client));

        const GameResult next = Run(client, "20");
        EXPECT_EQ(next.ExitCode, 0) << next.Output;
        EXPECT_EQ(next["state"], "FsmMainPage") << next.Output;
        EXPECT_TRUE(next.Says("Device store ")) << next.Output;
        EXPECT_TRUE(next.Says(c.logged)) << next.Output;
        if (c.sameAccount)
        {
            EXPECT_EQ(next["uid"], uid) << next.Output;
            EXPECT_TRUE(next.Says("logging in to the same account")) << next.Output;
            const nlohmann::json restored = DeviceRecord(client, uid);
            ASSERT_TRUE(restored.is_object())
                << One(ReadOnly(DeviceDb(client), "SELECT value FROM kv WHERE key = 'GlobalData'")) << "\n"
                << next.Output;
            EXPECT_EQ(restored["DayResetTime"], onServer["DayResetTime"]) << "a new record, not the server's";
        }
        else
        {
            // Nothing logs in to the old account: a new one, said so in the log, never silently.
            EXPECT_NE(next["uid"], uid);
            EXPECT_NE(next["uid"], "0");
            EXPECT_TRUE(next.Says("cannot be logged in to again") || next.Says("is empty (0 bytes)"))
                << next.Output;
            EXPECT_FALSE(next.Says("Login refused: ")) << next.Output;
        }
    }
}

TEST_F(AccountRecoveryEndToEnd, ARefusedCredentialEndsInANewAccountAfterTheConfirmNotInALoop)
{
    struct Case
    {
        const char* name;
        bool newServerDir;
        const char* deviceChange;  // SQL run on the device store between the runs
    };
    const Case cases[] = {
        {"a new server data dir", true, ""},
        {"a damaged credential", false, "UPDATE credential SET value = 'ffffffffffffffffffffffffffffffff'"},
        {"a lost credential row", false, "DELETE FROM credential"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto dir = m_Dir / c.name;
        auto server = std::make_unique<Server>(dir / "server", BuildPath("content"));
        const GameResult first = RunGame(dir / "client", {"--server", server->GameUrl(), "--seconds", "6"});
        ASSERT_EQ(first["state"], "FsmMainPage") << first.Output;
        const std::string oldDevice = DeviceId(dir / "client");
        if (c.newServerDir)
        {
            server.reset();
            server = std::make_unique<Server>(dir / "new-server", BuildPath("content"));
        }
        if (*c.deviceChange != '\0')
        {
            Exec(DeviceDb(dir / "client"), c.deviceChange);
        }
        const GameResult next = RunGame(dir / "client", {"--server", server->GameUrl(), "--seconds", "20"});
        EXPECT_EQ(next.ExitCode, 0) << next.Output;
        EXPECT_EQ(next["state"], "FsmMainPage") << next.Output;
        EXPECT_NE(next["uid"], "0");
        EXPECT_TRUE(next.Says("Login refused: ")) << next.Output;
        EXPECT_TRUE(next.Says("confirm: The server no longer accepts this device's account credential"));
        EXPECT_FALSE(next.Says("confirm: Cannot reach the server")) << next.Output;
        // A new account under a new device id, which the next run keeps.
        const std::string newDevice = DeviceId(dir / "client");
        EXPECT_FALSE(newDevice.empty());
        EXPECT_NE(newDevice, oldDevice);
        EXPECT_FALSE(DeviceCredential(dir / "client").empty());
        const auto serverDir = dir / (c.newServerDir ? "new-server" : "server");
        EXPECT_EQ(ServerAccounts(serverDir), c.newServerDir ? 1 : 2);
        const GameResult again = RunGame(dir / "client", {"--server", server->GameUrl(), "--seconds", "6"});
        EXPECT_EQ(again["uid"], next["uid"]);
        EXPECT_FALSE(again.Says("Login refused: ")) << again.Output;
    }
}

}  // namespace
}  // namespace Ostrand::EndToEnd
