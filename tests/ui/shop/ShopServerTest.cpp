// The shop window buying a gem pack from the real ostrand-server: two taps on its price button in
// one frame make one order, paid, delivered once and finished on the server; while it runs the
// shop takes no tap.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/ServerProcess.h"
#include "../WindowFixture.h"
#include "config/purchase/CfgShopItem.h"
#include "liveops/GoodsMgr.h"
#include "net/HttpNetTransport.h"
#include "platform/OffThreadWork.h"
#include "ui/shop/UIShop.h"

#include "Protocols.pb.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Platform::BigInteger;

// Passes every exchange to the server over HTTP and keeps what was sent.
class RecordingTransport final : public Game::INetTransport
{
public:
    Game::INetTransport* Inner = nullptr;
    std::string Url;
    std::vector<ProtoBuf::C2SPacket> Sent;

    std::unique_ptr<Game::INetExchange> Post(const std::string&, const std::string& body, double timeout) override
    {
        ProtoBuf::C2SPacket packet;
        if (packet.ParseFromString(body))
        {
            Sent.push_back(packet);
        }
        return Inner->Post(Url, body, timeout);
    }
    std::unique_ptr<Game::INetExchange> Get(const std::string& url, double timeout) override
    {
        return Inner->Get(url, timeout);
    }

    int Count(int msgId) const
    {
        int n = 0;
        for (const auto& packet : Sent)
        {
            n += packet.msgid() == msgId ? 1 : 0;
        }
        return n;
    }
    // Every order id the client asked about or finished.
    std::set<std::string> OrderIds() const
    {
        std::set<std::string> ids;
        for (const auto& packet : Sent)
        {
            if (packet.msgid() == ProtoBuf::Msg_C2S_PayStatusCheck)
            {
                ProtoBuf::C2SPayStatusCheck check;
                if (check.ParseFromString(packet.data()))
                {
                    ids.insert(check.orderid());
                }
            }
            else if (packet.msgid() == ProtoBuf::Msg_C2S_PayOrderFinish)
            {
                ProtoBuf::C2SPayOrderFinish finish;
                if (finish.ParseFromString(packet.data()))
                {
                    ids.insert(finish.orderids().begin(), finish.orderids().end());
                }
            }
        }
        return ids;
    }
};

class ShopServerTest : public WindowTest
{
protected:
    void SetUp() override
    {
        m_Server = std::make_unique<Game::Testing::ServerProcess>(
            m_Dir / "server", std::vector<std::string>{"--package", OSTRAND_PACKAGE_DIR});
        ASSERT_GT(m_Server->Port(), 0) << m_Server->Output();
        m_Recorder.Url = m_Server->Url();
        WindowTest::SetUp();
        m_HttpTransport = std::make_unique<Game::HttpNetTransport>(*m_Http);
        m_Recorder.Inner = m_HttpTransport.get();
        m_Net->SetServiceAddress(m_Server->Url());
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        auto login = m_Net->Login(true, 1, false);
        ASSERT_TRUE(Paced([&] { return login.IsDone(); }));
        const auto reply = login.Result();
        ASSERT_NE(reply, nullptr);
        m_Net->SetToken(reply->logindata().token());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        m_Server.reset();
    }
    Game::INetTransport* NetTransport() override { return &m_Recorder; }

    // Frames until `done`; while an exchange is in flight a frame waits for it (at most its own
    // length of real time), so the fake clock never runs ahead of the server.
    template <class Done>
    bool Paced(Done done, int frames = 6000)
    {
        const Platform::OffThreadWork& offThread = m_Engine->Operations().OffThread();
        for (int i = 0; i < frames && !done(); ++i)
        {
            const std::uint64_t ended = offThread.Ended();
            Frame();
            if (offThread.Pending() > 0)
            {
                offThread.WaitForEnd(ended, Frame60);
            }
        }
        return done();
    }
    int Delivered(int id) const
    {
        const auto& map = m_Goods->DeliveredThisRun();
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }

    RecordingTransport m_Recorder;
    std::unique_ptr<Game::Testing::ServerProcess> m_Server;
    std::unique_ptr<Game::HttpNetTransport> m_HttpTransport;
    Game::GoodsMgr* m_Goods = nullptr;
};

TEST_F(ShopServerTest, AGemPackTappedTwiceInOneFrameMakesOneOrderDeliveredOnce)
{
    constexpr int Pack = 1001;
    UIShop* shop = Open<UIShop>(Platform::UserData{12, std::any()});
    ASSERT_NE(shop, nullptr);
    Frames(2);
    ItemShopWeekGemPackageComps& cell =
        shop->Comps.mUISubShopPageDayWeekCompsShopPageDayWeek.mItemShopWeekGemPackageCompsGemItemList[0];
    const BigInteger gems = m_Data->GetPropsNum(Cfg::PropsType::Gem, 0);
    ASSERT_NE(Pointer().Tap(cell.mBtnBuy->GetGameObject()), nullptr);
    ASSERT_NE(Pointer().Tap(cell.mBtnBuy->GetGameObject()), nullptr);
    // The button presses once for both. While the order runs the waiting blocker takes a tap.
    Frames(2);
    ASSERT_TRUE(m_Data->IsIapPayRunning());
    const Platform::GameObject* third = Pointer().Tap(cell.mBtnBuy->GetGameObject());
    ASSERT_NE(third, nullptr);
    for (const Platform::Transform* node = &third->GetTransform(); node != nullptr; node = node->Parent())
    {
        ASSERT_NE(&node->GetGameObject(), shop->Panel()) << "a tap reached the shop while its order ran";
    }
    ASSERT_TRUE(Paced([&] { return Delivered(Pack) > 0 && !m_Data->IsIapPayRunning(); }));
    // Whatever else the delivery runs (its reward window, the finish) has its time.
    Paced([] { return false; }, 300);

    EXPECT_EQ(Delivered(Pack), 1);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Gem, 0), gems + BigInteger(120));  // 60 and the first-purchase 60
    EXPECT_EQ(m_Recorder.Count(ProtoBuf::Msg_C2S_PayOrder), 1);
    const std::set<std::string> ids = m_Recorder.OrderIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(m_Recorder.Count(ProtoBuf::Msg_C2S_PayOrderFinish), 1);
    EXPECT_TRUE(m_Data->DeliveredOrders().empty());

    auto state = m_Data->RequestPayCheck(*ids.begin());
    ASSERT_TRUE(Paced([&] { return state.IsDone(); }));
    const auto checked = state.Result();
    ASSERT_EQ(checked.first, ProtoBuf::ErrorCode_None);
    ASSERT_NE(checked.second, nullptr);
    EXPECT_EQ(checked.second->state(), ProtoBuf::OrderState_Finished);
    auto open = m_Data->RequestPayCheckAllUnfinished();
    ASSERT_TRUE(Paced([&] { return open.IsDone(); }));
    const auto unfinished = open.Result();
    ASSERT_NE(unfinished.second, nullptr);
    EXPECT_EQ(unfinished.second->orders_size(), 0);
}

}  // namespace
}  // namespace Ostrand::UI
