// The paid order flow against a scripted order server: polling on the engine clock, one flow at a
// time, delivery written with its mark before the finish, and what is never granted.
#include <gtest/gtest.h>

#include <map>

#include "ShopFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Answers the order messages the way a game server would, from a few orders in memory.
struct OrderServer
{
    struct Order
    {
        int ShopItemId = 0;
        ProtoBuf::OrderState State = ProtoBuf::OrderState_UnPaid;
    };
    // Sorted by id, so the unfinished list goes out in that order: an empty id first, then away-1,
    // then away-2.
    std::map<std::string, Order> Orders;
    // Holds just the orders made through PayOrder. New ids are numbered from its size, so orders
    // placed directly in Orders do not shift them and the first purchase is order-1.
    std::vector<std::string> Created;
    // The state a status check answers for the n-th check of an order (1-based); Paid by default.
    std::function<ProtoBuf::OrderState(int check)> PayAt = [](int) { return ProtoBuf::OrderState_Paid; };
    // Status checks answered with an error first, then as usual.
    int FailingChecks = 0;
    int FailingFinishes = 0;
    std::vector<std::pair<int, double>> Requests;  // (message id, engine time)
    std::map<std::string, int> Checks;

    NetExchangeResult Answer(const ProtoBuf::C2SPacket& packet, double now)
    {
        // Recorded before the answer is chosen, so requests that get an error reply are counted
        // too.
        Requests.emplace_back(packet.msgid(), now);
        switch (packet.msgid())
        {
            case ProtoBuf::Msg_C2S_PayOrder:
            {
                ProtoBuf::C2SPayOrder ask;
                ask.ParseFromString(packet.data());
                const std::string id = "order-" + std::to_string(Created.size() + 1);
                Orders[id] = {ask.shopitemid(), ProtoBuf::OrderState_UnPaid};
                Created.push_back(id);
                ProtoBuf::S2CPayOrder reply;
                reply.mutable_info()->set_orderid(id);
                reply.mutable_info()->set_shopitemid(ask.shopitemid());
                return Reply(10601, reply);
            }
            case ProtoBuf::Msg_C2S_PayStatusCheck:
            {
                ProtoBuf::C2SPayStatusCheck ask;
                ask.ParseFromString(packet.data());
                // A failing check returns before Checks is raised, so the number handed to PayAt
                // counts successful answers alone: after one failure the next check is still
                // number 1.
                if (FailingChecks > 0)
                {
                    --FailingChecks;
                    return Reply(10603, ProtoBuf::S2CPayStatusCheck(), ProtoBuf::ErrorCode_Tiemout);
                }
                // Looking up an id that is not there adds it as an unpaid order with item 0, so a
                // check for an unknown id is answered like one for a new order.
                Order& order = Orders[ask.orderid()];
                const int check = ++Checks[ask.orderid()];
                // PayAt decides just while the order is unpaid. Once it is Paid or Finished,
                // further checks report that state unchanged.
                if (order.State == ProtoBuf::OrderState_UnPaid)
                {
                    order.State = PayAt(check);
                }
                ProtoBuf::S2CPayStatusCheck reply;
                reply.set_state(order.State);
                return Reply(10603, reply);
            }
            case ProtoBuf::Msg_C2S_PayOrderFinish:
            {
                // The error is returned before any state changes, so the order stays Paid and
                // shows up again in the next unfinished list.
                if (FailingFinishes > 0)
                {
                    --FailingFinishes;
                    return Reply(10605, ProtoBuf::S2CPayOrderFinish(), ProtoBuf::ErrorCode_Server_Error);
                }
                ProtoBuf::C2SPayOrderFinish ask;
                ask.ParseFromString(packet.data());
                for (const std::string& id : ask.orderids())
                {
                    Orders[id].State = ProtoBuf::OrderState_Finished;
                }
                return Reply(10605, ProtoBuf::S2CPayOrderFinish());
            }
            case ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet:
            {
                ProtoBuf::S2CPayAllUnfinishedOrdersGet reply;
                for (const auto& [id, order] : Orders)
                {
                    // Unpaid and finished orders are left out, so an order is offered for delivery
                    // from its payment until its finish is accepted.
                    if (order.State == ProtoBuf::OrderState_Paid)
                    {
                        auto* info = reply.add_orders();
                        info->set_orderid(id);
                        info->set_shopitemid(order.ShopItemId);
                    }
                }
                return Reply(10607, reply);
            }
            default:
                // Other requests get an empty reply whose id is one above the request's, the same
                // pairing as 10601 and 10603 above, so the rest of the login is not left waiting.
                return Reply(packet.msgid() + 1, ProtoBuf::S2CUploadData());
        }
    }
    int Count(int msgId) const
    {
        return static_cast<int>(std::count_if(Requests.begin(), Requests.end(),
                                              [msgId](const auto& r) { return r.first == msgId; }));
    }
};

class OrderFlowTest : public ShopTest
{
protected:
    // The token is set before the base login here, so requests made during login already have it.
    // Settling afterwards lets the login's own traffic finish before a test starts its flow.
    void LogIn() override
    {
        m_Net->SetToken("tok");
        ShopTest::LogIn();
        Settle();
    }
    // Frames of 0.25 s, every request answered as it is sent, until the flow is idle.
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Serving before the step answers what the test posted since the last frame; serving
            // after it answers what the frame itself posted, so a reply is ready for the next
            // frame.
            Serve();
            Step();
            Serve();
        }
    }
    void Settle() { Steps(200); }
    void Serve()
    {
        for (auto& post : m_Transport.Posts)
        {
            if (post.State->Done || post.State->Abandoned)
            {
                continue;
            }
            ProtoBuf::C2SPacket packet;
            packet.ParseFromString(post.Body);
            // The engine's real time is stored with the request, which is what the polling test
            // measures its gaps from.
            post.State->Result = m_Orders.Answer(packet, m_Clock.Realtime());
            post.State->Done = true;
        }
    }
    template <class T>
    T Run(Platform::Task<T>& task)
    {
        // 400 frames of 0.25 s give a flow 100 s of engine time, well beyond four checks three
        // seconds apart.
        for (int i = 0; i < 400 && !task.IsDone(); ++i)
        {
            Steps(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : T{};
    }
    // A paid order the server holds, as if paid while the game was closed.
    void PaidWhileAway(const std::string& id, int shopItemId = Offers::Gems)
    {
        m_Orders.Orders[id] = {shopItemId, ProtoBuf::OrderState_Paid};
    }

    OrderServer m_Orders;
};

TEST_F(OrderFlowTest, AnUnpaidOrderIsPolledFourTimesThreeSecondsApartAndNothingIsGranted)
{
    m_Orders.PayAt = [](int) { return ProtoBuf::OrderState_UnPaid; };
    auto pay = m_Data->iapPay(Offers::Gems);
    EXPECT_FALSE(Run(pay));
    std::vector<double> checks;
    for (const auto& [msg, at] : m_Orders.Requests)
    {
        if (msg == ProtoBuf::Msg_C2S_PayStatusCheck)
        {
            checks.push_back(at);
        }
    }
    ASSERT_EQ(checks.size(), 4u);
    for (std::size_t i = 1; i < checks.size(); ++i)
    {
        // Time moves in frames of 0.25 s, so a check can fall a little after the three seconds;
        // the tolerance allows two frames.
        EXPECT_NEAR(checks[i] - checks[i - 1], 3.0, 0.5) << i;
    }
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayOrderFinish), 0);
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(0));
}

TEST_F(OrderFlowTest, AFailedStatusCheckIsPolledAgainAndThePaidOrderDeliveredOnce)
{
    m_Orders.FailingChecks = 1;
    auto pay = m_Data->iapPay(Offers::Gems);
    EXPECT_TRUE(Run(pay));
    // The first check gets the error and the second the Paid state, so two requests lead to a
    // single grant.
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayStatusCheck), 2);
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));
    EXPECT_EQ(m_Orders.Orders["order-1"].State, ProtoBuf::OrderState_Finished);
    EXPECT_TRUE(m_Data->DeliveredOrders().empty());
}

TEST_F(OrderFlowTest, AFailedFinishKeepsTheGrantMarkedAndTheNextCheckOnlyFinishesIt)
{
    m_Orders.FailingFinishes = 1;
    auto pay = m_Data->iapPay(Offers::Gems);
    // The purchase still answers true: the goods were handed out, and the failed finish is left
    // for a later check.
    EXPECT_TRUE(Run(pay));
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));
    // The grant and its mark reached the device together, before the finish was asked for.
    EXPECT_EQ(m_Data->DeliveredOrders(), std::vector<std::string>{"order-1"});
    // Searches the record as stored on the device, not the one in memory, for prop 2 with 600.
    EXPECT_NE(StoredRecord(Uid).find("\"2\":\"600\""), std::string::npos);
    EXPECT_EQ(m_Orders.Orders["order-1"].State, ProtoBuf::OrderState_Paid);

    auto check = m_Data->loginCheckIap();
    EXPECT_FALSE(Run(check));  // finished, not granted again
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));
    EXPECT_EQ(m_Orders.Orders["order-1"].State, ProtoBuf::OrderState_Finished);
    EXPECT_TRUE(m_Data->DeliveredOrders().empty());
}

TEST_F(OrderFlowTest, OlderPaidOrdersAreDeliveredInsteadOfANewPurchase)
{
    PaidWhileAway("away-1");
    PaidWhileAway("away-2", Offers::Cheap);
    PaidWhileAway("");  // an empty id is skipped without a request
    // The two waiting orders take the place of this purchase, so no new order is created and the
    // Dear item gets no purchase history, although the call answers true.
    auto pay = m_Data->iapPay(Offers::Dear);
    EXPECT_TRUE(Run(pay));
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayOrder), 0);
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayStatusCheck), 2);
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));
    EXPECT_EQ(Held(Props::Gold), Platform::BigInteger(10));
    EXPECT_EQ(m_Data->GetShopPurchaseHistoryCnt(Offers::Dear), 0);
}

TEST_F(OrderFlowTest, OneOrderFlowRunsAtATime)
{
    // The first check answers UnPaid, which keeps the flow waiting for its next check about three
    // seconds later and leaves time to start other calls.
    m_Orders.PayAt = [](int check) { return check >= 2 ? ProtoBuf::OrderState_Paid : ProtoBuf::OrderState_UnPaid; };
    auto first = m_Data->iapPay(Offers::Gems);
    // Two frames are half a second, so the first purchase is still between its checks when the
    // second one is tried.
    Steps(2);
    auto second = m_Data->iapPay(Offers::Gems);
    // A second purchase is refused at once, without a frame passing, while a login check waits for
    // the running flow. That check answers false even though the purchase it waited for succeeded.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result());
    auto joined = m_Data->loginCheckIap();
    EXPECT_TRUE(Run(first));
    EXPECT_FALSE(Run(joined));
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayOrder), 1);
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(600));

    // Two checks at once: the second joins the first, one list request, one delivery.
    PaidWhileAway("away-1", Offers::Cheap);
    // Earlier checks have already asked for the list, so the test compares against the count at
    // this point.
    const int lists = m_Orders.Count(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet);
    auto a = m_Data->loginCheckIap();
    auto b = m_Data->loginCheckIap();
    EXPECT_TRUE(Run(a));
    EXPECT_TRUE(Run(b));
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet), lists + 1);
    EXPECT_EQ(Held(Props::Gold), Platform::BigInteger(10));
}

TEST_F(OrderFlowTest, AnOrderForAnUnknownShopRowIsLoggedAndLeftUnfinished)
{
    LogCapture log;
    PaidWhileAway("away-1", 424242);
    auto check = m_Data->loginCheckIap();
    EXPECT_FALSE(Run(check));
    // The order stays Paid on the server, so it is listed again at the next check instead of being
    // closed without a grant.
    EXPECT_EQ(m_Orders.Orders["away-1"].State, ProtoBuf::OrderState_Paid);
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayOrderFinish), 0);
    EXPECT_TRUE(log.Contains("no shop item 424242"));
}

TEST_F(OrderFlowTest, AMarkWhoseOrderIsFinishedIsDroppedWithoutAGrant)
{
    // Writes the mark directly under this player's key. The server does not list finished orders,
    // so the mark is the one trace of done-1 that the game still has.
    m_Local->SetString(DataMgrIap::DeliveredOrdersKey(Uid), R"(["done-1"])", true);
    m_Orders.Orders["done-1"] = {Offers::Gems, ProtoBuf::OrderState_Finished};
    auto check = m_Data->loginCheckIap();
    EXPECT_FALSE(Run(check));
    EXPECT_TRUE(m_Data->DeliveredOrders().empty());
    EXPECT_EQ(m_Orders.Count(ProtoBuf::Msg_C2S_PayOrderFinish), 0);
    EXPECT_EQ(Held(Props::Gem), Platform::BigInteger(0));
}

}  // namespace
}  // namespace Ostrand::Game

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// A window the pop-up queue is showing: it stays open for the test.
class ShowingWindow final : public Platform::AsyncOperationBase
{
protected:
    // Neither override ends the operation, so it counts as still running until the test lets go of
    // it.
    void OnStart() override {}
    void OnUpdate() override {}
};

class OrderFlowWindowsTest : public OrderFlowTest
{
protected:
    void LogIn() override
    {
        // The pop-up manager is created before the login, so it is there when deliveries look for
        // a place to show their rewards.
        m_Popups = m_Engine->Singletons().CreateSingleton<WindowPopupMgr>();
        OrderFlowTest::LogIn();
    }
};

TEST_F(OrderFlowWindowsTest, OnlyTheFirstDeliveryOfALoginQueuesItsRewardWindow)
{
    // With a window already showing, a queued reward stays in the queue, where the test can take
    // it out and look at it.
    m_Popups->curWindowOperation = std::make_shared<ShowingWindow>();
    PaidWhileAway("away-1");
    PaidWhileAway("away-2", Offers::Cheap);
    auto check = m_Data->loginCheckIap();
    EXPECT_TRUE(Run(check));
    // away-1 is listed first and its 600 gems are the queued reward. The gold of away-2 is granted
    // all the same, though its window is not in the queue.
    const auto queued = TakeQueuedRewards();
    ASSERT_EQ(queued.size(), 1u);  // the second opened at once
    ASSERT_EQ(queued[0].size(), 1u);
    EXPECT_EQ(queued[0][0].first->Id, Props::Gem);
    EXPECT_EQ(queued[0][0].second, Platform::BigInteger(600));
    EXPECT_EQ(Held(Props::Gold), Platform::BigInteger(10));
    // Releases the window that never finishes, so the manager no longer holds it when the fixture
    // is torn down.
    m_Popups->curWindowOperation.reset();
}

}  // namespace
}  // namespace Ostrand::Game
