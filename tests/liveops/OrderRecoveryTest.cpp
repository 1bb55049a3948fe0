// Paid orders against the real ostrand-server: a purchase in each pay mode, orders paid after the
// polling gave up, lost replies, and a client killed (SIGKILL, in a forked process) at each step
// between the pay answer and the end of delivery, then restarted on the same device.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "../net/NetFakes.h"
#include "../support/RawHttp.h"
#include "../support/ServerClient.h"
#include "../support/ServerProcess.h"
#include "GameServer.h"
#include "ShopFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
namespace fs = std::filesystem;

// Passes exchanges on; kills this process just before a message of one id is sent, or just as
// the answer to one arrives (the server applied it, the client never read it).
class KillSwitchTransport final : public INetTransport
{
public:
    explicit KillSwitchTransport(INetTransport& inner) : m_Inner(inner) {}

    int KillBefore = 0;
    int KillAfter = 0;

    std::unique_ptr<INetExchange> Post(const std::string& url, const std::string& body, double timeout) override
    {
        ProtoBuf::C2SPacket packet;
        const int msg = packet.ParseFromString(body) ? packet.msgid() : 0;
        if (msg != 0 && msg == KillBefore)
        {
            ::raise(SIGKILL);
        }
        auto exchange = m_Inner.Post(url, body, timeout);
        if (msg != 0 && msg == KillAfter)
        {
            return std::make_unique<KillWhenDone>(std::move(exchange));
        }
        return exchange;
    }
    std::unique_ptr<INetExchange> Get(const std::string& url, double timeout) override
    {
        return m_Inner.Get(url, timeout);
    }

private:
    class KillWhenDone final : public INetExchange
    {
    public:
        explicit KillWhenDone(std::unique_ptr<INetExchange> inner) : m_Exchange(std::move(inner)) {}
        bool IsDone() const override
        {
            if (m_Exchange->IsDone())
            {
                ::raise(SIGKILL);
            }
            return false;
        }
        const NetExchangeResult& Result() const override { return m_Exchange->Result(); }

    private:
        std::unique_ptr<INetExchange> m_Exchange;
    };

    INetTransport& m_Inner;
};

// One run of the game's client side with the goods manager, its requests through a kill switch.
class Client : public ServerClient
{
public:
    Client(const fs::path& device, const std::string& url, const std::string& deviceId)
        : ServerClient(device, url, deviceId, ShopSources(),
                       [](INetTransport& http) { return std::make_unique<KillSwitchTransport>(http); })
    {
        Singletons().CreateSingleton<GoodsMgr>();
    }

    KillSwitchTransport& Transport() { return static_cast<KillSwitchTransport&>(*Wrapper()); }

    // Logs the device in and loads its record; the load's order check runs to its end.
    bool LogIn()
    {
        return LogInAndLoad() && RunUntil([&] { return !Data().IsLoginCheckRunning(); });
    }

    Platform::BigInteger Gems() { return Data().GetPropsNum(Props::Gem); }
    std::vector<std::string> Unfinished()
    {
        auto ask = Data().RequestPayCheckAllUnfinished();
        const auto reply = Await(ask);
        std::vector<std::string> ids;
        if (reply && reply->first == ProtoBuf::ErrorCode_None && reply->second)
        {
            for (const auto& order : reply->second->orders())
            {
                ids.push_back(order.orderid());
            }
        }
        return ids;
    }
};

constexpr int Offer = Offers::Gems;            // 6.0 in the served package
const Platform::BigInteger FirstPurchase(600);  // 300 and the first-purchase 300

class OrderRecoveryTest : public ::testing::Test
{
protected:
    fs::path Dir(const std::string& name)
    {
        const fs::path dir = fs::path(OSTRAND_BINARY_DIR) / "test-tmp" / "orders" /
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() / name;
        return dir;
    }
    void SetUp() override
    {
        fs::remove_all(Dir(""));
        fs::create_directories(Dir(""));
        L10nHelper::SetDeviceLanguage(SystemLanguage::English);
    }
    void TearDown() override { L10nHelper::SetDeviceLanguage(std::nullopt); }

    void StartServer(std::vector<std::string> args = {})
    {
        args.insert(args.begin(), {"--package", OSTRAND_PACKAGE_DIR, "--test-admin"});
        m_Server = std::make_unique<ServerProcess>(Dir("server"), std::move(args));
        ASSERT_GT(m_Server->Port(), 0) << m_Server->Output();
    }
    std::unique_ptr<Client> NewClient(const std::string& device)
    {
        fs::create_directories(Dir(device));
        return std::make_unique<Client>(Dir(device), m_Server->Url(), device);
    }
    // The publisher's paid notice for every payment so far.
    void NoticePaid()
    {
        ProtoBuf::C2SPacket packet;
        packet.set_msgid(Server::GameServer::AdminMarkPaidMsg);
        RawConnection connection(m_Server->Port());
        ASSERT_TRUE(connection.Send(PostRequest(packet.SerializeAsString(), true)));
        const auto answer = connection.Read();
        ASSERT_TRUE(answer && answer->Status == 200);
    }

    std::unique_ptr<ServerProcess> m_Server;
};

TEST_F(OrderRecoveryTest, APurchaseEndsByTheServersPayMode)
{
    struct Case
    {
        std::vector<std::string> args;
        bool bought;
    };
    const Case cases[] = {
        {{}, true},                                  // paid at the first check
        {{"--pay-mode", "after", "--pay-after", "3"}, true},  // the fourth and last check
        {{"--pay-mode", "after", "--pay-after", "4"}, false},
        {{"--pay-mode", "never"}, false},
    };
    int run = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "first" : c.args[1] + (c.args.size() > 2 ? " " + c.args[3] : ""));
        m_Server.reset();
        fs::remove_all(Dir("server"));
        StartServer(c.args);
        auto client = NewClient("device-" + std::to_string(++run));
        ASSERT_TRUE(client->LogIn());
        auto pay = client->Data().iapPay(Offer);
        EXPECT_EQ(client->Await(pay), std::optional<bool>(c.bought));
        EXPECT_EQ(client->Gems(), c.bought ? FirstPurchase : Platform::BigInteger(0));
        EXPECT_EQ(client->Unfinished(), std::vector<std::string>{});
        if (!c.bought)
        {
            // Paid once the polling gave up: the next check delivers it.
            NoticePaid();
            auto check = client->Data().loginCheckIap();
            EXPECT_EQ(client->Await(check), std::optional<bool>(true));
            EXPECT_EQ(client->Gems(), FirstPurchase);
        }
        EXPECT_TRUE(client->Data().DeliveredOrders().empty());
    }
}

TEST_F(OrderRecoveryTest, TwoOrdersPaidWhileAwayAreBothDeliveredAtTheNextLogin)
{
    StartServer({"--pay-mode", "never"});
    {
        auto client = NewClient("device-a");
        ASSERT_TRUE(client->LogIn());
        for (int i = 0; i < 2; ++i)
        {
            auto pay = client->Data().iapPay(Offer);
            EXPECT_EQ(client->Await(pay), std::optional<bool>(false));
        }
        client->Save();
    }
    NoticePaid();
    auto client = NewClient("device-a");
    ASSERT_TRUE(client->LogIn());
    EXPECT_EQ(client->Gems(), FirstPurchase + Platform::BigInteger(300));
    EXPECT_EQ(client->Unfinished(), std::vector<std::string>{});

    // With a paid order waiting, a buy button delivers it and makes no new order.
    NoticePaid();  // nothing is UnPaid any more
    {
        auto pay = client->Data().iapPay(Offer);
        ASSERT_EQ(client->Await(pay), std::optional<bool>(false));  // never paid
    }
    NoticePaid();
    auto again = client->Data().iapPay(Offer);
    EXPECT_EQ(client->Await(again), std::optional<bool>(true));
    EXPECT_EQ(client->Gems(), FirstPurchase + Platform::BigInteger(600));
    EXPECT_EQ(client->Unfinished(), std::vector<std::string>{});
}

TEST_F(OrderRecoveryTest, LostRepliesOfCreateAndFinishMakeNoSecondOrderOrGrant)
{
    for (const char* msg : {"10600", "10604"})
    {
        SCOPED_TRACE(msg);
        m_Server.reset();
        fs::remove_all(Dir("server"));
        StartServer({"--drop-reply-once", msg});
        auto client = NewClient(std::string("device-") + msg);
        ASSERT_TRUE(client->LogIn());
        auto pay = client->Data().iapPay(Offer);
        EXPECT_EQ(client->Await(pay), std::optional<bool>(true));
        EXPECT_TRUE(m_Server->WaitForOutput("is dropped"));
        EXPECT_EQ(client->Gems(), FirstPurchase);
        EXPECT_EQ(client->Unfinished(), std::vector<std::string>{});
        auto check = client->Data().loginCheckIap();
        EXPECT_EQ(client->Await(check), std::optional<bool>(false));
        EXPECT_EQ(client->Gems(), FirstPurchase);
        EXPECT_TRUE(client->Data().DeliveredOrders().empty());
    }
}

TEST_F(OrderRecoveryTest, AClientKilledAtAnyStepOfDeliveryHoldsTheGoodsOnceAfterARestart)
{
    struct Case
    {
        const char* name;
        int killBefore;
        int killAfter;
    };
    const Case cases[] = {
        {"before the first status check", ProtoBuf::Msg_C2S_PayStatusCheck, 0},
        {"with the paid answer unread", 0, ProtoBuf::Msg_C2S_PayStatusCheck},
        {"granted, before the finish", ProtoBuf::Msg_C2S_PayOrderFinish, 0},
        {"finished, its answer unread", 0, ProtoBuf::Msg_C2S_PayOrderFinish},
    };
    StartServer();
    int run = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string device = "device-" + std::to_string(++run);
        {
            // A first run makes the account and its record, so the killed run starts from a login.
            auto client = NewClient(device);
            ASSERT_TRUE(client->LogIn());
            client->Save();
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            int code = 3;  // the kill point was never reached
            {
                auto client = NewClient(device);
                client->Transport().KillBefore = c.killBefore;
                client->Transport().KillAfter = c.killAfter;
                if (client->LogIn())
                {
                    auto pay = client->Data().iapPay(Offer);
                    client->Await(pay);
                }
                else
                {
                    code = 4;
                }
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        NoticePaid();  // an order killed before its first check is paid at the publisher all the same

        auto client = NewClient(device);
        ASSERT_TRUE(client->LogIn());
        EXPECT_EQ(client->Gems(), FirstPurchase);
        EXPECT_EQ(client->Data().GetShopPurchaseHistoryCnt(Offer), 1);
        EXPECT_EQ(client->Unfinished(), std::vector<std::string>{});
        EXPECT_TRUE(client->Data().DeliveredOrders().empty());
        // And again: nothing more.
        auto check = client->Data().loginCheckIap();
        EXPECT_EQ(client->Await(check), std::optional<bool>(false));
        EXPECT_EQ(client->Gems(), FirstPurchase);
    }
}

}  // namespace
}  // namespace Ostrand::Game
