// Exchange codes and the server list of the real ostrand-server: each code once per account,
// inside its window and its total uses, a resend answered with the first rewards; the servers
// and the device's accounts with their power.
#include "ServerFixture.h"

#include <chrono>
#include <fstream>
#include <map>

namespace Ostrand::Game::Testing
{
namespace
{

class ServerCodesTest : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        std::ofstream(DataDir() / "codes.json")
            << R"({"codes": [)"
            << R"({"Code": "WELCOME", "Rewards": {"2": "100", "1": "1.5A"}},)"
            << R"({"Code": "FEW", "Rewards": {"2": "1"}, "Uses": 2},)"
            << R"({"Code": "LATER", "Rewards": {"2": "1"}, "Start": )" << now + 3600 << "},"
            << R"({"Code": "OVER", "Rewards": {"2": "1"}, "End": )" << now - 1 << "}"
            << "]}";
    }
    void StartWithCodes(std::vector<std::string> args = {})
    {
        args.insert(args.end(), {"--codes", (DataDir() / "codes.json").string()});
        Start(std::move(args));
    }
    std::string LogIn(const std::string& device)
    {
        const auto login = Login(device, m_Auth[device]);
        EXPECT_TRUE(login);
        m_Auth[device] = login ? login->auth() : std::string();
        return login ? login->token() : std::string();
    }
    ProtoBuf::S2CPacket Redeem(const std::string& token, const std::string& code, const std::string& guid = {})
    {
        ProtoBuf::C2SExchangeCodeRewards ask;
        ask.set_code(code);
        return Exchange(Packet(ProtoBuf::Msg_C2S_ExchangeCodeRewards, ask, token, guid));
    }
    static std::map<int, std::string> Rewards(const ProtoBuf::S2CPacket& reply)
    {
        ProtoBuf::S2CExchangeCodeRewards rewards;
        rewards.ParseFromString(reply.data());
        return {rewards.rewards().begin(), rewards.rewards().end()};
    }
    std::map<std::string, std::string> m_Auth;
};

TEST_F(ServerCodesTest, ACodeIsRedeemedOncePerAccountAndAResendGetsTheSameRewards)
{
    StartWithCodes();
    const std::string a = LogIn("device-a");
    const std::string guid = "dddddddd-0000-0000-0000-000000000001";
    const auto first = Redeem(a, "WELCOME", guid);
    ASSERT_EQ(first.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Rewards(first), (std::map<int, std::string>{{1, "1.5A"}, {2, "100"}}));
    const auto resend = Redeem(a, "WELCOME", guid);
    EXPECT_EQ(resend.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Rewards(resend), Rewards(first));
    EXPECT_EQ(Redeem(a, "WELCOME").error(), ProtoBuf::ErrorCode_CodeRewards_Used_Error);
    // Another account redeems it too; used stays used after a restart.
    EXPECT_EQ(Redeem(LogIn("device-b"), "WELCOME").error(), ProtoBuf::ErrorCode_None);
    m_Server.reset();
    StartWithCodes();
    EXPECT_EQ(Redeem(LogIn("device-a"), "WELCOME").error(), ProtoBuf::ErrorCode_CodeRewards_Used_Error);
}

TEST_F(ServerCodesTest, UnknownCodesWindowsAndTotalUsesAreRefusedWithTheirCodes)
{
    StartWithCodes();
    const std::string a = LogIn("device-a");
    struct Case
    {
        std::string Code;
        ProtoBuf::ErrorCode Error;
    };
    const Case cases[] = {
        {"NOPE", ProtoBuf::ErrorCode_CodeRewards_Code_Error},
        {"welcome", ProtoBuf::ErrorCode_CodeRewards_Code_Error},
        {"", ProtoBuf::ErrorCode_CodeRewards_Code_Error},
        {std::string(200, 'W'), ProtoBuf::ErrorCode_CodeRewards_Code_Error},
        {"LATER", ProtoBuf::ErrorCode_CodeRewards_TimeBefore_Error},
        {"OVER", ProtoBuf::ErrorCode_CodeRewards_TimeOut_Error},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Redeem(a, c.Code).error(), c.Error) << c.Code;
    }
    EXPECT_EQ(Redeem(a, "FEW").error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Redeem(LogIn("device-b"), "FEW").error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Redeem(LogIn("device-c"), "FEW").error(), ProtoBuf::ErrorCode_CodeRewards_NumOver_Error);
    EXPECT_EQ(Redeem(a, "FEW").error(), ProtoBuf::ErrorCode_CodeRewards_Used_Error);
}

TEST_F(ServerCodesTest, ACodeFileThatDoesNotReadStopsTheStart)
{
    for (const std::string& text : {std::string("{\"codes\": [{\"Code\": \"A\"}]}"),
                                   std::string("{\"codes\": [{\"Code\": \"A\", \"Rewards\": {}}, "
                                               "{\"Code\": \"A\", \"Rewards\": {}}]}"),
                                   std::string("{\"codes\": [{\"Code\": \"A\", \"Rewards\": {\"x\": \"1\"}}]}"),
                                   std::string("not json")})
    {
        std::ofstream(DataDir() / "codes.json") << text;
        ServerProcess server(DataDir() / "data", {"--codes", (DataDir() / "codes.json").string()});
        EXPECT_EQ(server.Port(), 0) << text;
        EXPECT_NE(server.Output().find("code file"), std::string::npos) << server.Output();
    }
}

TEST_F(ServerCodesTest, TheServerListShowsTheConfiguredServersAndThisDevicesPowers)
{
    Start({"--server-list", "1,2,3:full"});
    const std::string a = LogIn("device-a");
    // The power the last upload carried.
    const auto upload = Exchange(UploadPacket(a, R"({"UId": 1, "Power": "12.5A"})"));
    ASSERT_EQ(upload.error(), ProtoBuf::ErrorCode_None);
    LogIn("device-b");
    const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_GetServerData, ProtoBuf::C2SGetServerData(), a));
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CGetServerData list;
    ASSERT_TRUE(list.ParseFromString(reply.data()));
    std::vector<std::pair<int, bool>> servers;
    for (const auto& server : list.serverdatas())
    {
        servers.emplace_back(server.serverid(), server.isfull());
    }
    EXPECT_EQ(servers, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));
    ASSERT_EQ(list.infos_size(), 1);
    EXPECT_EQ(list.infos(0).serverid(), 1);
    EXPECT_EQ(list.infos(0).power(), "12.5A");

    for (const char* bad : {"", "1,,2", "x", "0", "2:empty"})
    {
        ServerProcess server(DataDir() / "bad", {"--server-list", bad});
        EXPECT_EQ(server.Port(), 0) << bad;
    }
}

}  // namespace
}  // namespace Ostrand::Game::Testing
