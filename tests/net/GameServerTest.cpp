#include "GameServer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ContentServer.h"

namespace Ostrand::Server
{
namespace
{

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name)
{
    const fs::path dir = fs::path(OSTRAND_BINARY_DIR) / "test-tmp" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class GameServerTest : public ::testing::Test
{
protected:
    void SetUp() override { Start({}); }

    void Start(GameServerSettings settings)
    {
        server = std::make_unique<GameServer>(settings, [this] { return now; });
        std::string error;
        ASSERT_TRUE(server->Open(dir, &error)) << error;
    }

    ProtoBuf::S2CPacket Send(ProtoBuf::Msg msg, const google::protobuf::Message& data,
                             const std::string& token = {})
    {
        ProtoBuf::C2SPacket packet;
        packet.set_guid("00000000-0000-0000-0000-000000000000");
        packet.set_msgid(msg);
        packet.set_data(data.SerializeAsString());
        packet.set_token(token);
        ProtoBuf::S2CPacket reply;
        EXPECT_TRUE(reply.ParseFromString(server->HandlePacket(packet.SerializeAsString())));
        return reply;
    }

    ProtoBuf::S2CLogin Login(const std::string& device, const std::string& auth = {})
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(device);
        login.set_version("1.0.0");
        login.set_auth(auth);
        const auto reply = Send(ProtoBuf::Msg_C2S_Login, login);
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_Login);
        ProtoBuf::S2CLogin answer;
        EXPECT_TRUE(answer.ParseFromString(reply.data()));
        return answer;
    }

    std::int64_t now = 1'700'000'000;
    fs::path dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<GameServer> server;
};

TEST_F(GameServerTest, BadRequestsGetErrorReplies)
{
    struct Case
    {
        std::string body;
        ProtoBuf::ErrorCode error;
        int replyId;
    };
    ProtoBuf::C2SPacket unknown;
    unknown.set_msgid(10300);
    unknown.set_token("x");
    ProtoBuf::C2SPacket noToken;
    noToken.set_msgid(10200);
    ProtoBuf::C2SPacket wrongToken = noToken;
    wrongToken.set_token("not-a-token");
    const Case cases[] = {
        {"\xff\xff\xff", ProtoBuf::ErrorCode_Param_Error, 0},
        {unknown.SerializeAsString(), ProtoBuf::ErrorCode_Server_Error, 10301},
        {noToken.SerializeAsString(), ProtoBuf::ErrorCode_Token_Error, 10201},
        {wrongToken.SerializeAsString(), ProtoBuf::ErrorCode_Token_Error, 10201},
    };
    for (const Case& c : cases)
    {
        ProtoBuf::S2CPacket reply;
        ASSERT_TRUE(reply.ParseFromString(server->HandlePacket(c.body)));
        EXPECT_EQ(reply.error(), c.error) << reply.ShortDebugString();
        EXPECT_EQ(reply.msgid(), c.replyId);
        EXPECT_EQ(reply.data(), "");
        EXPECT_EQ(reply.guid().size(), 36u);
    }
}

TEST_F(GameServerTest, DatabaseIsReadableOnlyByItsOwner)
{
    const auto perms = fs::status(dir / "server.db").permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(GameServerTest, ServerStateReportsTheSettingAndTheOpeningTime)
{
    EXPECT_EQ(server->OpenTime(), now);
    ProtoBuf::S2CServerState state;
    ASSERT_TRUE(
        state.ParseFromString(Send(ProtoBuf::Msg_C2S_ServerState, ProtoBuf::C2SServerState()).data()));
    EXPECT_EQ(state.state(), ProtoBuf::ServerState_Opening);
    EXPECT_EQ(state.params_size(), 0);

    Start({ProtoBuf::ServerState_NotOpen, 1'800'000'000});
    ASSERT_TRUE(
        state.ParseFromString(Send(ProtoBuf::Msg_C2S_ServerState, ProtoBuf::C2SServerState()).data()));
    EXPECT_EQ(state.state(), ProtoBuf::ServerState_NotOpen);
    ASSERT_EQ(state.params_size(), 1);
    EXPECT_EQ(state.params(0), "1800000000");
}

TEST_F(GameServerTest, NewAndReturningDevices)
{
    const auto first = Login("device-a");
    const auto& a = first.logindata();
    EXPECT_TRUE(a.isnew());
    EXPECT_GT(a.uid(), 0);
    EXPECT_EQ(a.token().size(), 32u);
    EXPECT_EQ(a.auth().size(), 32u);
    EXPECT_EQ(a.logindays(), 1);
    EXPECT_EQ(a.serverdays(), 1);
    EXPECT_EQ(a.servertime(), now);
    EXPECT_EQ(a.initialversion(), "1.0.0");
    EXPECT_EQ(a.serverid(), 1);
    EXPECT_EQ(first.data(), "");

    EXPECT_NE(Login("device-b").logindata().uid(), a.uid());

    now += 3600;  // same day: the login days stay
    const auto again = Login("device-a").logindata();
    EXPECT_FALSE(again.isnew());
    EXPECT_EQ(again.uid(), a.uid());
    EXPECT_NE(again.token(), a.token());
    EXPECT_EQ(again.logindays(), 1);
    EXPECT_EQ(again.lastlogintimestamp(), a.servertime());

    now += 86400;  // next day, by credential
    const auto byAuth = Login("another-device", a.auth()).logindata();
    EXPECT_EQ(byAuth.uid(), a.uid());
    EXPECT_EQ(byAuth.logindays(), 2);
    EXPECT_EQ(byAuth.serverdays(), 2);

    ProtoBuf::C2SLogin forged;
    forged.set_deviceuid("device-a");
    forged.set_auth("not-a-credential");
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_Login, forged).error(), ProtoBuf::ErrorCode_Param_Error);
}

TEST_F(GameServerTest, UploadedRecordComesBackMaskedWithTheNextToken)
{
    const auto login = Login("device-a").logindata();
    const std::string record = R"({"UId":1,"NickName":"n"})";
    ProtoBuf::C2SUploadData upload;
    std::string masked = record;
    MaskWithToken(masked, login.token());
    upload.set_data(masked);
    const auto reply = Send(ProtoBuf::Msg_C2S_UploadData, upload, login.token());
    EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_UploadData);

    Start({});  // the record is on disk, not in memory
    const auto again = Login("device-a");
    std::string data = again.data();
    MaskWithToken(data, again.logindata().token());
    EXPECT_EQ(data, record);
    // The old token no longer opens the account.
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_UploadData, upload, login.token()).error(),
              ProtoBuf::ErrorCode_Token_Error);
}

TEST_F(GameServerTest, SpendingRecordsAreStoredOncePerGuid)
{
    const auto login = Login("device-a").logindata();
    ProtoBuf::C2SPropsCostUpdate update;
    for (const char* guid : {"g1", "g2", "g1", ""})
    {
        auto* cost = update.add_costdatas();
        cost->set_guid(guid);
        cost->set_time(now);
        cost->set_event("Cost_PetUpgrade");
        cost->set_id(3);
        cost->set_cost("10");
    }
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_PropsCostUpdate, update, login.token()).error(),
              ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_PropsCostUpdate, update, login.token()).msgid(), 11002);
    const auto costs = server->Store().Costs(login.uid());
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].Guid, "g1");
    EXPECT_EQ(costs[0].Event, "Cost_PetUpgrade");
    EXPECT_EQ(costs[0].Cost, "10");
    EXPECT_EQ(costs[1].Guid, "g2");
}

TEST(ContentServer, ResolvesOnlyFilesInsideThePackage)
{
    const fs::path root = FreshDir("content");
    const fs::path package = root / "package";
    fs::create_directories(package / "Assets/Res");
    std::ofstream(package / "manifest.json") << "{}";
    std::ofstream(package / "Assets/Res/a.bytes") << "a";
    std::ofstream(root / "secret.txt") << "s";
    fs::create_symlink(root / "secret.txt", package / "Assets/Res/link.bytes");

    struct Case
    {
        std::string path;
        bool found;
    };
    const Case cases[] = {
        {"/CDN/PC/1.0.0/manifest.json", true},
        {"/CDN/PC/1.0.0/Assets/Res/a.bytes", true},
        {"/CDN/PC/1.0.0/Assets/Res/missing.bytes", false},
        {"/CDN/PC/1.0.0/Assets/Res", false},
        {"/CDN/PC/1.0.0/../secret.txt", false},
        {"/CDN/PC/1.0.0/Assets/../../secret.txt", false},
        {"/CDN/PC/1.0.0//etc/passwd", false},
        {"/CDN/PC/../secret.txt", false},
        {"/CDN/PC/manifest.json", false},
        {"/CDN/Android/1.0.0/manifest.json", false},
        {"/CDN/PC/1.0.0/Assets/Res/link.bytes", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ResolveContentPath(package, c.path).has_value(), c.found) << c.path;
    }
}

}  // namespace
}  // namespace Ostrand::Server
