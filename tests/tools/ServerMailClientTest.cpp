// Server mails through the game's own mail rules against the real ostrand-server: a new account
// takes a server mail once (again, or after a server restart, the server refuses), deletes it and
// never sees it again.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "../liveops/ShopFixture.h"
#include "../net/NetFakes.h"
#include "../support/RawHttp.h"
#include "../support/ServerClient.h"
#include "../support/ServerProcess.h"
#include "GameServer.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
namespace fs = std::filesystem;

std::int32_t RealNow()
{
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// One run of the game's client side on a device directory, over HTTP to the server.
class Client : public ServerClient
{
public:
    Client(const fs::path& device, const std::string& url) : ServerClient(device, url, "mail-device", ShopSources())
    {
    }

    bool LogIn()
    {
        if (!LogInAndLoad())
        {
            return false;
        }
        Step();
        Local().SaveGlobalDataNow();
        return true;
    }
    bool Receive(CMailData& mail)
    {
        auto take = Data().ReceiveMail(mail);
        return Await(take).value_or(false);
    }
    void RemoveTaken()
    {
        auto remove = Data().RemoveSeeMail();
        RunUntil([&] { return remove.IsDone(); });
    }

    std::vector<CMailData>& ServerMails() { return Data().ServerMails; }
};

class ServerMailClientTest : public ::testing::Test
{
protected:
    fs::path Dir(const std::string& name) const
    {
        return fs::path(OSTRAND_BINARY_DIR) / "test-tmp" / "server-mail-client" / name;
    }
    void SetUp() override
    {
        fs::remove_all(Dir(""));
        fs::create_directories(Dir("device"));
        L10nHelper::SetDeviceLanguage(SystemLanguage::English);
    }
    void TearDown() override { L10nHelper::SetDeviceLanguage(std::nullopt); }

    void StartServer()
    {
        m_Server.reset();
        m_Server = std::make_unique<ServerProcess>(Dir("server"), std::vector<std::string>{"--test-admin"});
        ASSERT_GT(m_Server->Port(), 0) << m_Server->Output();
    }
    // A fresh run of the game on the same device, logged in.
    std::unique_ptr<Client> Run()
    {
        m_Client.reset();
        auto client = std::make_unique<Client>(Dir("device"), m_Server->Url());
        EXPECT_TRUE(client->LogIn());
        return client;
    }
    void Post(const std::string& token)
    {
        ProtoBuf::MailData mail;
        mail.set_id("welcome-1");
        mail.set_title("Welcome");
        mail.set_starttime(RealNow() - 60);
        mail.set_endtime(RealNow() + 3600);
        (*mail.mutable_rewards())[Props::Gem] = "2.5A";
        ProtoBuf::C2SPacket packet;
        packet.set_msgid(Server::GameServer::AdminPostMailMsg);
        packet.set_token(token);
        packet.set_data(mail.SerializeAsString());
        RawConnection connection(m_Server->Port());
        ASSERT_TRUE(connection.Send(PostRequest(packet.SerializeAsString(), true)));
        const auto answer = connection.Read();
        ASSERT_TRUE(answer && answer->Status == 200);
        ProtoBuf::S2CPacket reply;
        ASSERT_TRUE(reply.ParseFromString(answer->Body));
        ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    }

    std::unique_ptr<ServerProcess> m_Server;
    std::unique_ptr<Client> m_Client;
};

TEST_F(ServerMailClientTest, ANewAccountTakesAServerMailOnceDeletesItAndNeverSeesItAgain)
{
    StartServer();
    m_Client = Run();
    ASSERT_TRUE(m_Client->ServerMails().empty());
    Post(m_Client->Token());

    m_Client = Run();
    ASSERT_EQ(m_Client->ServerMails().size(), 1u);
    CMailData& mail = m_Client->ServerMails()[0];
    EXPECT_EQ(mail.Id, "welcome-1");
    EXPECT_EQ(mail.MailType, 2);
    ASSERT_TRUE(mail.Rewards && mail.Rewards->size() == 1u);
    EXPECT_EQ((*mail.Rewards)[0].Value, Platform::BigInteger(2500));
    EXPECT_TRUE(m_Client->Receive(mail));
    EXPECT_FALSE(m_Client->Receive(mail));
    // A client that lost its mark asks again: the server refuses, before and after a restart.
    mail.Statue = 0;
    EXPECT_FALSE(m_Client->Receive(mail));
    StartServer();
    m_Client = Run();
    ASSERT_EQ(m_Client->ServerMails().size(), 1u);
    EXPECT_EQ(m_Client->ServerMails()[0].Statue, 2);
    m_Client->ServerMails()[0].Statue = 0;
    EXPECT_FALSE(m_Client->Receive(m_Client->ServerMails()[0]));

    m_Client->ServerMails()[0].Statue = 2;
    m_Client->RemoveTaken();
    EXPECT_TRUE(m_Client->ServerMails().empty());
    m_Client = Run();
    EXPECT_TRUE(m_Client->ServerMails().empty());
    StartServer();
    m_Client = Run();
    EXPECT_TRUE(m_Client->ServerMails().empty());
}

}  // namespace
}  // namespace Ostrand::Game
