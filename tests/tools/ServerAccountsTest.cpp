// Accounts of the real ostrand-server: who may log in to them, resent uploads and spending
// records, a damaged database and the modes of its files.
#include <sys/stat.h>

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

}  // namespace
}  // namespace Ostrand::Game::Testing
