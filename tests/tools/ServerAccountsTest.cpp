// Accounts of the real ostrand-server: who may log in to them, resent uploads and spending
// records, uploads that reuse a Guid, a damaged database and the modes of its files.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ServerFixture.h"
#include "ServerStore.h"

namespace Ostrand::Game::Testing
{
namespace
{

namespace fs = std::filesystem;

class ServerAccountsTest : public ServerFixture
{
};

TEST_F(ServerAccountsTest, ADeviceIdAloneCannotTakeOverAnAccount)
{
    Start();
    const auto owner = Login("device-a");
    ASSERT_TRUE(owner);
    ASSERT_EQ(Exchange(UploadPacket(owner->token(), "owner's record")).error(), ProtoBuf::ErrorCode_None);

    for (const std::string& auth : {std::string(), std::string("0123456789abcdef0123456789abcdef")})
    {
        const auto refused = Exchange(LoginPacket("device-a", auth));
        EXPECT_EQ(refused.error(), ProtoBuf::ErrorCode_Param_Error);
        EXPECT_EQ(refused.data(), "");
    }
    // Nothing was rotated: the owner's token still works, and the credential opens the account.
    EXPECT_EQ(Exchange(UploadPacket(owner->token(), "owner's newer record")).error(), ProtoBuf::ErrorCode_None);
    std::string record;
    const auto back = Login("another-device", owner->auth(), &record);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->uid(), owner->uid());
    EXPECT_EQ(record, "owner's newer record");
    EXPECT_TRUE(m_Server->WaitForOutput("needs its credential"));
}

TEST_F(ServerAccountsTest, ResentUploadsAndSpendingRecordsChangeNothing)
{
    Start();
    const auto a = Login("device-a");
    const auto b = Login("device-b");
    ASSERT_TRUE(a && b);
    const std::string first = "11111111-2222-3333-4444-555555555555";
    ASSERT_EQ(Exchange(UploadPacket(a->token(), "older", first)).error(), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(Exchange(UploadPacket(a->token(), "newer")).error(), ProtoBuf::ErrorCode_None);
    const auto resent = Exchange(UploadPacket(a->token(), "older", first));
    EXPECT_EQ(resent.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(resent.msgid(), ProtoBuf::Msg_S2C_UploadData);

    // Both accounts send a spending record under one Guid: each keeps its own.
    ProtoBuf::C2SPropsCostUpdate costs;
    auto* cost = costs.add_costdatas();
    cost->set_guid("cost-guid");
    cost->set_event("Cost_PetUpgrade");
    cost->set_id(3);
    cost->set_cost("-30");
    ASSERT_EQ(Exchange(Packet(ProtoBuf::Msg_C2S_PropsCostUpdate, costs, a->token())).error(), ProtoBuf::ErrorCode_None);
    cost->set_cost("-5");
    ASSERT_EQ(Exchange(Packet(ProtoBuf::Msg_C2S_PropsCostUpdate, costs, b->token())).error(), ProtoBuf::ErrorCode_None);

    std::string record;
    ASSERT_TRUE(Login("device-a", a->auth(), &record));
    EXPECT_EQ(record, "newer");
    EXPECT_EQ(m_Server->Terminate(), 0);

    Server::ServerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(DataDir() / "data", &error)) << error;
    ASSERT_EQ(store.Costs(a->uid()).size(), 1u);
    EXPECT_EQ(store.Costs(a->uid())[0].Cost, "-30");
    ASSERT_EQ(store.Costs(b->uid()).size(), 1u);
    EXPECT_EQ(store.Costs(b->uid())[0].Cost, "-5");
}

TEST_F(ServerAccountsTest, AnUploadUnderAUsedGuidWithAnotherBodyIsRefusedAndStoresNothing)
{
    Start();
    const std::string creatingGuid = "cccccccc-1111-2222-3333-444444444444";
    const std::string creating = LoginPacket("device-a", {}, creatingGuid);
    ProtoBuf::S2CLogin created;
    ASSERT_TRUE(created.ParseFromString(Exchange(creating).data()));
    const ProtoBuf::LoginData a = created.logindata();
    const std::string guid = "22222222-3333-4444-5555-666666666666";
    const std::string first = UploadPacket(a.token(), "first", guid);
    ASSERT_EQ(Exchange(first).error(), ProtoBuf::ErrorCode_None);

    ProtoBuf::C2SPropsCostUpdate costs;
    auto* cost = costs.add_costdatas();
    cost->set_guid("cost-guid");
    cost->set_event("Cost_PetUpgrade");
    cost->set_cost("-30");
    ASSERT_EQ(Exchange(Packet(ProtoBuf::Msg_C2S_PropsCostUpdate, costs, a.token())).error(), ProtoBuf::ErrorCode_None);

    for (int restart = 0; restart < 2; ++restart)
    {
        // The exact resend is answered as the first upload was; another body under its Guid is
        // refused, also once the server has restarted.
        const auto resent = Exchange(first);
        EXPECT_EQ(resent.error(), ProtoBuf::ErrorCode_None) << restart;
        EXPECT_EQ(resent.msgid(), ProtoBuf::Msg_S2C_UploadData) << restart;
        for (const std::string& other : {std::string("second"), std::string()})
        {
            const auto changed = Exchange(UploadPacket(a.token(), other, guid));
            EXPECT_EQ(changed.error(), ProtoBuf::ErrorCode_Param_Error) << restart << " '" << other << "'";
            EXPECT_EQ(changed.msgid(), ProtoBuf::Msg_S2C_UploadData);
            EXPECT_EQ(changed.data(), "");
        }
        // A spending record's Guid is the record itself: another amount under it is still taken
        // as the record already stored.
        cost->set_cost("-99");
        EXPECT_EQ(Exchange(Packet(ProtoBuf::Msg_C2S_PropsCostUpdate, costs, a.token())).error(),
                  ProtoBuf::ErrorCode_None);
        EXPECT_TRUE(m_Server->WaitForOutput("its Guid came before with another body", 5));
        if (restart == 0)
        {
            ASSERT_EQ(m_Server->Terminate(), 0);
            Start();
        }
    }

    // The resend of the creating login, its reply lost, still opens the account and gets the first body.
    ProtoBuf::S2CLogin again;
    const auto relogin = Exchange(creating);
    ASSERT_EQ(relogin.error(), ProtoBuf::ErrorCode_None);
    ASSERT_TRUE(again.ParseFromString(relogin.data()));
    EXPECT_EQ(again.logindata().uid(), a.uid());
    std::string record = again.data();
    MaskWithToken(record, again.logindata().token());
    EXPECT_EQ(record, "first");
    std::string byAuth;
    ASSERT_TRUE(Login("another-device", a.auth(), &byAuth));
    EXPECT_EQ(byAuth, "first");
    EXPECT_EQ(m_Server->Terminate(), 0);

    Server::ServerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(DataDir() / "data", &error)) << error;
    ASSERT_EQ(store.Costs(a.uid()).size(), 1u);
    EXPECT_EQ(store.Costs(a.uid())[0].Cost, "-30");
}

TEST_F(ServerAccountsTest, AStoreFromBeforeUploadKeysGainsThemAndKeepsItsRecords)
{
    Start();
    const auto a = Login("device-a");
    ASSERT_TRUE(a);
    const std::string guid = "33333333-4444-5555-6666-777777777777";
    const std::string old = UploadPacket(a->token(), "kept", guid);
    ASSERT_EQ(Exchange(old).error(), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(m_Server->Terminate(), 0);
    // Back to the layout before the keys: uploads remembered by Guid alone.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((DataDir() / "data" / "server.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE uploads DROP COLUMN replay_key; PRAGMA user_version = 4", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Start();
    // Which body came under an old Guid is not known: none may pass as its resend, nothing is stored.
    EXPECT_EQ(Exchange(UploadPacket(a->token(), "other", guid)).error(), ProtoBuf::ErrorCode_Param_Error);
    const std::string next = UploadPacket(a->token(), "newer", "44444444-5555-6666-7777-888888888888");
    ASSERT_EQ(Exchange(next).error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Exchange(next).error(), ProtoBuf::ErrorCode_None);
    std::string record;
    ASSERT_TRUE(Login("device-a", a->auth(), &record));
    EXPECT_EQ(record, "newer");
    ASSERT_EQ(m_Server->Terminate(), 0);
    EXPECT_EQ(StoreVersion(), 5);
}

TEST_F(ServerAccountsTest, ARecordBeyondTheLimitIsRefused)
{
    Start({"--max-record", "1000"});
    const auto a = Login("device-a");
    ASSERT_TRUE(a);
    EXPECT_EQ(Exchange(UploadPacket(a->token(), std::string(1000, 'r'))).error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Exchange(UploadPacket(a->token(), std::string(1001, 'r'))).error(), ProtoBuf::ErrorCode_Param_Error);
    std::string record;
    ASSERT_TRUE(Login("device-a", a->auth(), &record));
    EXPECT_EQ(record, std::string(1000, 'r'));
}

TEST_F(ServerAccountsTest, ADamagedDatabaseStopsTheStartWithAClearMessage)
{
    const fs::path data = DataDir() / "data";
    {
        Server::ServerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(data, &error)) << error;
        for (int i = 0; i < 200; ++i)
        {
            Server::Account account;
            account.DeviceUId = "device-" + std::to_string(i);
            account.Auth = "auth-" + std::to_string(i);
            account.Record = std::string(2000, 'r');
            ASSERT_TRUE(store.Create(account));
        }
    }
    const fs::path db = data / "server.db";
    const auto size = fs::file_size(db);
    std::string original;
    {
        std::ifstream in(db, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case
    {
        const char* what;
        std::size_t at;
        std::size_t length;
        bool truncate;
    };
    const Case cases[] = {
        {"pages overwritten", size / 2, 3 * 4096, false},
        {"header overwritten", 0, 100, false},
        {"truncated", size / 2, 0, true},
    };
    for (const Case& c : cases)
    {
        {
            std::ofstream out(db, std::ios::binary | std::ios::trunc);
            if (c.truncate)
            {
                out.write(original.data(), static_cast<std::streamsize>(c.at));
            }
            else
            {
                std::string damaged = original;
                damaged.replace(c.at, c.length, std::string(c.length, '\x5a'));
                out.write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
            }
        }
        ServerProcess process(data);
        EXPECT_EQ(process.Port(), 0) << c.what;
        EXPECT_EQ(process.Terminate(), 1) << c.what;
        EXPECT_NE(process.Output().find("is damaged"), std::string::npos) << c.what << ": " << process.Output();
    }
}

TEST_F(ServerAccountsTest, DatabaseFilesWithLooserModesArePrivateOnceTheServerRuns)
{
    const fs::path data = DataDir() / "data";
    fs::create_directories(data);
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"})
    {
        std::ofstream(data / name).flush();
        ::chmod((data / name).c_str(), 0644);
    }
    Start();
    ASSERT_TRUE(Login("device-a"));
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"})
    {
        struct stat info
        {
        };
        ASSERT_EQ(::stat((data / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// Another process reading the database while the server runs (a test, a backup, the sqlite shell)
// shares the server's write-ahead index. The server keeps its lock on the index, so the reader
// finds it in use: one that found it free would take itself for its first user and cut it to a few
// bytes under the server, which then died of a bus error at its next write.
TEST_F(ServerAccountsTest, AReaderOfTheDatabaseFindsTheRunningServersIndexInUse)
{
    Start();
    ASSERT_TRUE(Login("device-a"));
    const fs::path db = DataDir() / "data" / "server.db";
    const std::string index = db.string() + "-shm";
    {
        const int fd = ::open(index.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        struct flock probe{};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_GETLK, &probe), 0);
        ::close(fd);
        EXPECT_NE(probe.l_type, F_UNLCK) << "the server holds no lock on its index";
    }
    for (int read = 0; read < 3; ++read)
    {
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open_v2(db.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM accounts", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(reader);
        ASSERT_TRUE(Login("device-" + std::to_string(read))) << "read " << read;
    }
    EXPECT_EQ(m_Server->Terminate(), 0);
}

TEST_F(ServerAccountsTest, ACredentialOfTheDevicesCharacterOpensItsCharacterOnAnotherServer)
{
    Start();
    const auto first = Login("device-a");
    ASSERT_TRUE(first);
    const auto onServer = [&](const std::string& device, const std::string& auth, int serverId)
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(device);
        login.set_version("1.0.0");
        login.set_auth(auth);
        login.set_serverid(serverId);
        const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_Login, login, {}, {}));
        ProtoBuf::S2CLogin answer;
        return reply.error() == ProtoBuf::ErrorCode_None && answer.ParseFromString(reply.data())
                   ? std::optional<ProtoBuf::LoginData>(answer.logindata())
                   : std::nullopt;
    };
    // Server 2: a character of its own, made once and found again.
    const auto second = onServer("device-a", first->auth(), 2);
    ASSERT_TRUE(second) << m_Server->Output();
    EXPECT_NE(second->uid(), first->uid());
    EXPECT_EQ(second->serverid(), 2);
    const auto again = onServer("device-a", first->auth(), 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid(), second->uid());
    // Server 1 is still the first character; another device proves nothing with the credential.
    const auto back = onServer("device-a", first->auth(), 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->uid(), first->uid());
    EXPECT_FALSE(onServer("device-b", first->auth(), 2));
    EXPECT_FALSE(onServer("device-a", "0123456789abcdef0123456789abcdef", 2));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
