// Paid-store orders of the real ostrand-server: create, state, finish and the unfinished list, the
// pay modes that simulate the publisher's notice, and requests replayed with their Guid.
#include "ServerFixture.h"

#include "GameServer.h"

#include <map>

namespace Ostrand::Game::Testing
{
namespace
{

constexpr int PaidOffer = 1001;    // 6.0, sold through the store
constexpr int FreeOffer = 2001;    // no price
constexpr int OtherOffer = 1002;

class ServerOrdersTest : public ServerFixture
{
protected:
    ServerProcess& StartShop(std::vector<std::string> args = {})
    {
        args.insert(args.begin(), {"--package", OSTRAND_PACKAGE_DIR});
        return Start(std::move(args));
    }

    // Logs a device in (again with its credential), making its token the one requests carry.
    void LogIn(const std::string& device = "device-a")
    {
        const auto login = Login(device, m_Auth[device]);
        ASSERT_TRUE(login);
        m_Token = login->token();
        m_Auth[device] = login->auth();
    }

    ProtoBuf::S2CPacket Create(int shopItemId, const std::string& guid = {})
    {
        ProtoBuf::C2SPayOrder ask;
        ask.set_shopitemid(shopItemId);
        return Exchange(Packet(ProtoBuf::Msg_C2S_PayOrder, ask, m_Token, guid));
    }

    std::string NewOrder(int shopItemId = PaidOffer)
    {
        ProtoBuf::S2CPayOrder order;
        const auto reply = Create(shopItemId);
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        EXPECT_TRUE(order.ParseFromString(reply.data()));
        return order.info().orderid();
    }

    // The state the server answers, or None on an error.
    ProtoBuf::OrderState Check(const std::string& orderId, ProtoBuf::ErrorCode* error = nullptr)
    {
        ProtoBuf::C2SPayStatusCheck ask;
        ask.set_orderid(orderId);
        const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_PayStatusCheck, ask, m_Token));
        if (error)
        {
            *error = reply.error();
        }
        ProtoBuf::S2CPayStatusCheck state;
        state.ParseFromString(reply.data());
        return state.state();
    }

    ProtoBuf::ErrorCode Finish(const std::vector<std::string>& ids, const std::string& guid = {})
    {
        ProtoBuf::C2SPayOrderFinish ask;
        for (const std::string& id : ids)
        {
            ask.add_orderids(id);
        }
        return Exchange(Packet(ProtoBuf::Msg_C2S_PayOrderFinish, ask, m_Token, guid)).error();
    }

    std::vector<std::string> Unfinished()
    {
        const auto reply =
            Exchange(Packet(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet, ProtoBuf::C2SPayAllUnfinishedOrdersGet(), m_Token));
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        ProtoBuf::S2CPayAllUnfinishedOrdersGet orders;
        orders.ParseFromString(reply.data());
        std::vector<std::string> ids;
        for (const auto& order : orders.orders())
        {
            ids.push_back(order.orderid());
        }
        return ids;
    }

    ProtoBuf::ErrorCode AdminMarkPaid(const std::string& orderId)
    {
        ProtoBuf::C2SPacket packet;
        packet.set_guid("admin-1");
        packet.set_msgid(Server::GameServer::AdminMarkPaidMsg);
        packet.set_data(orderId);
        return Exchange(packet.SerializeAsString()).error();
    }

    std::string m_Token;
    std::map<std::string, std::string> m_Auth;
};

TEST_F(ServerOrdersTest, AnOrderIsMadeForAPricedOfferPaidFinishedOnceAndListedOnlyWhilePaid)
{
    StartShop();
    LogIn();
    const auto reply = Create(PaidOffer);
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CPayOrder order;
    ASSERT_TRUE(order.ParseFromString(reply.data()));
    EXPECT_FALSE(order.info().orderid().empty());
    EXPECT_EQ(order.info().sku(), "ostrand.offer.1001");
    EXPECT_EQ(order.info().shopitemid(), PaidOffer);
    EXPECT_NE(order.info().params().find(order.info().orderid()), std::string::npos);

    const std::string id = order.info().orderid();
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});  // not paid yet
    EXPECT_EQ(Check(id), ProtoBuf::OrderState_Paid);      // local play: paid at the first check
    EXPECT_EQ(Unfinished(), std::vector<std::string>{id});
    EXPECT_EQ(Finish({id}), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Check(id), ProtoBuf::OrderState_Finished);
    EXPECT_EQ(Finish({id}), ProtoBuf::ErrorCode_None);  // again: succeeds, stays Finished
    EXPECT_EQ(Check(id), ProtoBuf::OrderState_Finished);
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});

    for (int refused : {FreeOffer, 424242})
    {
        EXPECT_EQ(Create(refused).error(), ProtoBuf::ErrorCode_Param_Error) << refused;
    }
}

TEST_F(ServerOrdersTest, OffersAreReadFromAPackageOrTheDefaultPackageOfAContentRoot)
{
    for (const std::string& served : {std::string(OSTRAND_PACKAGE_DIR), std::string(OSTRAND_BINARY_DIR) + "/content"})
    {
        SCOPED_TRACE(served);
        m_Server.reset();
        std::filesystem::remove_all(DataDir() / "data");
        m_Auth.clear();
        Start({"--package", served});
        LogIn();
        EXPECT_EQ(Create(PaidOffer).error(), ProtoBuf::ErrorCode_None);
    }
    // Without a package every order is refused.
    m_Server.reset();
    std::filesystem::remove_all(DataDir() / "data");
    m_Auth.clear();
    Start();
    LogIn();
    EXPECT_EQ(Create(PaidOffer).error(), ProtoBuf::ErrorCode_Param_Error);
}

TEST_F(ServerOrdersTest, UnpaidAndForeignOrdersAreNeverFinishedAndUnknownIdsAreRefused)
{
    StartShop({"--pay-mode", "never"});
    LogIn("device-b");
    const std::string foreign = NewOrder();
    ASSERT_EQ(AdminMarkPaid(foreign), ProtoBuf::ErrorCode_Server_Error);  // no admin without the switch
    LogIn("device-a");
    const std::string unpaid = NewOrder();
    EXPECT_EQ(Check(unpaid), ProtoBuf::OrderState_UnPaid);
    for (const auto& ids : std::vector<std::vector<std::string>>{
             {unpaid}, {foreign}, {"no-such-order"}, {std::string(200, 'x')}, {}})
    {
        EXPECT_EQ(Finish(ids), ProtoBuf::ErrorCode_Param_Error) << (ids.empty() ? "(none)" : ids[0]);
    }
    EXPECT_EQ(Check(unpaid), ProtoBuf::OrderState_UnPaid);
    ProtoBuf::ErrorCode error = ProtoBuf::ErrorCode_None;
    Check(foreign, &error);
    EXPECT_EQ(error, ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
}

TEST_F(ServerOrdersTest, PayModesDecideAtWhichStatusCheckAnOrderIsPaid)
{
    struct Case
    {
        std::vector<std::string> args;
        int unpaidChecks;  // checks answered UnPaid before Paid; -1 never paid
    };
    const Case cases[] = {
        {{}, 0},
        {{"--pay-mode", "after", "--pay-after", "2"}, 2},
        {{"--pay-mode", "never", "--test-admin"}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "first" : c.args[1]);
        m_Server.reset();
        std::filesystem::remove_all(DataDir() / "data");
        m_Auth.clear();
        StartShop(c.args);
        LogIn();
        const std::string id = NewOrder();
        const int checks = c.unpaidChecks < 0 ? 4 : c.unpaidChecks;
        for (int i = 0; i < checks; ++i)
        {
            EXPECT_EQ(Check(id), ProtoBuf::OrderState_UnPaid) << "check " << i;
        }
        if (c.unpaidChecks < 0)
        {
            // The publisher's notice, by the test admin call.
            ASSERT_EQ(AdminMarkPaid(id), ProtoBuf::ErrorCode_None);
            EXPECT_EQ(AdminMarkPaid(id), ProtoBuf::ErrorCode_Param_Error);  // only an UnPaid order
        }
        EXPECT_EQ(Check(id), ProtoBuf::OrderState_Paid);
    }
}

TEST_F(ServerOrdersTest, UnfinishedOrdersAreTheAccountsPaidOnesOldestFirstAndKeptOverARestart)
{
    StartShop();
    LogIn();
    const std::string first = NewOrder(PaidOffer);
    const std::string second = NewOrder(OtherOffer);
    const std::string finished = NewOrder(PaidOffer);
    for (const std::string& id : {second, first, finished})
    {
        ASSERT_EQ(Check(id), ProtoBuf::OrderState_Paid);
    }
    ASSERT_EQ(Finish({finished}), ProtoBuf::ErrorCode_None);
    LogIn("device-b");
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
    m_Server.reset();
    StartShop();
    LogIn();
    EXPECT_EQ(Unfinished(), (std::vector<std::string>{first, second}));
}

TEST_F(ServerOrdersTest, ARequestReplayedWithItsGuidGetsTheFirstAnswerAndNoSecondOrder)
{
    // The first create is applied and its reply lost; the client's retry sends the same bytes.
    StartShop({"--drop-reply-once", "10600"});
    LogIn();
    const std::string guid = "cccccccc-0000-0000-0000-000000000001";
    EXPECT_EQ(Create(PaidOffer, guid).error(), ProtoBuf::ErrorCode_RequestError);
    EXPECT_TRUE(m_Server->WaitForOutput("is dropped"));
    const auto retried = Create(PaidOffer, guid);
    ASSERT_EQ(retried.error(), ProtoBuf::ErrorCode_None);
    const auto again = Create(PaidOffer, guid);
    EXPECT_EQ(again.data(), retried.data());
    ProtoBuf::S2CPayOrder order;
    ASSERT_TRUE(order.ParseFromString(retried.data()));
    const std::string id = order.info().orderid();
    ASSERT_EQ(Check(id), ProtoBuf::OrderState_Paid);
    EXPECT_EQ(Unfinished(), std::vector<std::string>{id});  // one order, not two

    const std::string finishGuid = "cccccccc-0000-0000-0000-000000000002";
    EXPECT_EQ(Finish({id}, finishGuid), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Finish({id}, finishGuid), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Unfinished(), std::vector<std::string>{});
    // A new Guid is a new order.
    EXPECT_NE(NewOrder(), id);
}

TEST_F(ServerOrdersTest, AGuidSentAgainWithAnotherBodyOrByAnotherAccountIsANewRequest)
{
    StartShop();
    LogIn();
    const std::string guid = "dddddddd-0000-0000-0000-000000000001";
    const auto first = Create(PaidOffer, guid);
    ProtoBuf::S2CPayOrder paid;
    ASSERT_TRUE(paid.ParseFromString(first.data()));

    // Another offer under the same Guid is its own order, not the stored answer.
    const auto other = Create(OtherOffer, guid);
    ASSERT_EQ(other.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CPayOrder second;
    ASSERT_TRUE(second.ParseFromString(other.data()));
    EXPECT_EQ(second.info().shopitemid(), OtherOffer);
    EXPECT_NE(second.info().orderid(), paid.info().orderid());
    // The true resend still gets the first answer.
    EXPECT_EQ(Create(PaidOffer, guid).data(), first.data());

    // A finish of another order under a Guid already answered is judged anew: this one is unpaid
    // (no status check has paid it).
    ASSERT_EQ(Check(paid.info().orderid()), ProtoBuf::OrderState_Paid);
    EXPECT_EQ(Finish({paid.info().orderid()}, guid), ProtoBuf::ErrorCode_None);
    const std::string unpaid = second.info().orderid();
    EXPECT_EQ(Finish({unpaid}, guid), ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(Finish({paid.info().orderid()}, guid), ProtoBuf::ErrorCode_None);

    // Another account's same request is that account's own.
    LogIn("device-b");
    const auto foreign = Create(PaidOffer, guid);
    ProtoBuf::S2CPayOrder theirs;
    ASSERT_TRUE(theirs.ParseFromString(foreign.data()));
    EXPECT_NE(theirs.info().orderid(), paid.info().orderid());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
