// Server mails through the game's own mail rules against the real ostrand-server: a new account
// takes a server mail once (again, or after a server restart, the server refuses), deletes it and
// never sees it again.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "../liveops/ShopFixture.h"
#include "../net/NetFakes.h"
#include "../support/RawHttp.h"
#include "../support/ServerProcess.h"
#include "GameServer.h"
#include "net/HttpNetTransport.h"
#include "platform/HttpClient.h"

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
class Client
{
public:
    Client(const fs::path& device, const std::string& url)
        : m_Tables(ShopSources()), m_Store(device, m_Clock), m_Engine(m_Clock), m_Http(m_Engine.Operations()),
          m_Transport(m_Http)
    {
        auto& singletons = m_Engine.Singletons();
        m_Local = singletons.CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{&m_Store});
        m_Data = singletons.CreateSingleton<DataMgr>(0, DataMgr::Setup{std::string()});
        NetMgr::Setup net;
        net.Settings = {url, 5.0, "1.0.0"};
        net.Services.Transport = &m_Transport;
        net.Services.Presenter = &m_Presenter;
        net.Services.Realtime = [this] { return m_Clock.Realtime(); };
        net.Services.DeviceUId = [] { return std::string("mail-device"); };
        net.Services.StoredAuth = [this] { return m_Local->GetString("AuthKey", "", true); };
        m_Net = singletons.CreateSingleton<NetMgr>(0, net);
        singletons.CreateSingleton<TimeMgr>(0, static_cast<const Platform::IClock*>(&m_Clock));
    }

    template <class T>
    std::optional<T> Await(Platform::Task<T>& task)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsDone())
        {
            if (std::chrono::steady_clock::now() > end)
            {
                return std::nullopt;
            }
            m_Clock.Advance(0.1);
            m_Engine.Tick(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return task.Result();
    }

    bool LogIn()
    {
        auto login = m_Net->Login(true, 1, false);
        const auto reply = Await(login);
        if (!reply || !*reply)
        {
            return false;
        }
        m_Token = (*reply)->logindata().token();
        m_Net->SetToken(m_Token);
        m_Data->Login(**reply);
        m_Clock.Advance(0.1);
        m_Engine.Tick(0.1);
        m_Local->SaveGlobalData();
        return true;
    }
    bool Receive(CMailData& mail)
    {
        auto take = m_Data->ReceiveMail(mail);
        return Await(take).value_or(false);
    }
    void RemoveTaken()
    {
        auto remove = m_Data->RemoveSeeMail();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!remove.IsDone() && std::chrono::steady_clock::now() < end)
        {
            m_Clock.Advance(0.1);
            m_Engine.Tick(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<CMailData>& ServerMails() { return m_Data->ServerMails; }
    const std::string& Token() const { return m_Token; }

private:
    GameTables m_Tables;
    Platform::FakeClock m_Clock;
    Platform::DeviceStore m_Store;
    Platform::Engine m_Engine;
    Platform::HttpClient m_Http;
    HttpNetTransport m_Transport;
    FakePresenter m_Presenter;
    LocalDataMgr* m_Local = nullptr;
    DataMgr* m_Data = nullptr;
    NetMgr* m_Net = nullptr;
    std::string m_Token;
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
        const auto answer = connection.Read(10);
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
