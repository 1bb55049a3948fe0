#include "platform/EventBus.h"

#include "platform/Clock.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

struct CutHp
{
    int DeltaHp = 0;
};
struct ResetCd
{
};
struct Other
{
};

class EventBusTest : public ::testing::Test
{
protected:
    EventBus bus;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(EventBusTest, NewestListenerRunsFirstAndTheSenderReadsBackChanges)
{
    ListenerGroup group(bus);
    group.Add<CutHp>([&](CutHp& m) { calls.push_back("old saw " + std::to_string(m.DeltaHp)); });
    group.Add<CutHp>(
        [&](CutHp& m)
        {
            calls.push_back("new saw " + std::to_string(m.DeltaHp));
            m.DeltaHp /= 2;
        });
    group.Add<Other>([&](Other&) { calls.push_back("other"); });

    CutHp hit{100};
    bus.Send(hit);
    EXPECT_EQ(hit.DeltaHp, 50);
    EXPECT_EQ(calls, (std::vector<std::string>{"new saw 100", "old saw 50"}));
    bus.Send(ResetCd{});  // no listener: nothing happens
}

TEST_F(EventBusTest, NestedSendsCompleteInsideTheOuterDispatch)
{
    ListenerGroup group(bus);
    group.Add<ResetCd>([&](ResetCd&) { calls.push_back("reset"); });
    group.Add<CutHp>(
        [&](CutHp&)
        {
            calls.push_back("cut begins");
            bus.Send(ResetCd{});
            calls.push_back("cut ends");
        });
    bus.Send(CutHp{});
    EXPECT_EQ(calls, (std::vector<std::string>{"cut begins", "reset", "cut ends"}));
}

TEST_F(EventBusTest, ListenersAddedDuringADispatchWaitForTheNextMessage)
{
    ListenerGroup group(bus);
    group.Add<CutHp>(
        [&](CutHp&)
        {
            calls.push_back("adder");
            if (calls.size() == 1)
            {
                group.Add<CutHp>([&](CutHp&) { calls.push_back("added"); });
            }
        });
    bus.Send(CutHp{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    bus.Send(CutHp{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added", "adder"}));
}

TEST_F(EventBusTest, ListenersRemovedDuringADispatchAreNotCalledAgain)
{
    // A shield removes its own listener and the older one while a hit is delivered, also from a
    // nested send of the same type.
    ListenerGroup shield(bus);
    ListenerGroup older(bus);
    older.Add<CutHp>([&](CutHp&) { calls.push_back("older"); });
    EventBus::ListenerId self = 0;
    self = shield.Add<CutHp>(
        [&](CutHp& m)
        {
            calls.push_back("shield " + std::to_string(m.DeltaHp));
            if (m.DeltaHp == 1)
            {
                bus.RemoveListener(self);
                bus.Send(CutHp{2});
                older.RemoveAll();
            }
        });
    EXPECT_TRUE(shield.IsRegistered<CutHp>());
    bus.Send(CutHp{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"shield 1", "older"}));
    EXPECT_FALSE(shield.IsRegistered<CutHp>());
    EXPECT_FALSE(bus.IsRegistered(self));
    EXPECT_EQ(bus.ListenerCount<CutHp>(), 0u);
    bus.Send(CutHp{3});
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventBusTest, AThrowingListenerIsDroppedAndTheExceptionReachesTheSender)
{
    ListenerGroup group(bus);
    group.Add<CutHp>([&](CutHp&) { calls.push_back("older"); });
    group.Add<CutHp>(
        [&](CutHp&)
        {
            calls.push_back("thrower");
            throw std::runtime_error("broken listener");
        });
    EXPECT_THROW(bus.Send(CutHp{}), std::runtime_error);
    EXPECT_EQ(bus.ListenerCount<CutHp>(), 1u);
    bus.Send(CutHp{});
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "older"}));
}

TEST_F(EventBusTest, GroupsTrackTheirOwnRegistrationsAndLeaveOthersAlone)
{
    ListenerGroup window(bus);
    ListenerGroup manager(bus);
    auto handler = [&](auto&) { calls.push_back("window"); };
    window.Add<CutHp>(handler);
    window.Add<ResetCd>(handler);
    manager.Add<CutHp>([&](CutHp&) { calls.push_back("manager"); });
    EXPECT_TRUE(window.IsRegistered<ResetCd>());
    EXPECT_FALSE(manager.IsRegistered<ResetCd>());

    window.RemoveAll();
    EXPECT_FALSE(window.IsRegistered<CutHp>());
    bus.Send(CutHp{});
    bus.Send(ResetCd{});
    EXPECT_EQ(calls, (std::vector<std::string>{"manager"}));
}

TEST(EventBusLifetime, AGroupOutlivingItsBusDoesNotTouchIt)
{
    std::optional<ListenerGroup> group;
    {
        EventBus bus;
        group.emplace(bus);
        group->Add<Other>([](Other&) {});
    }
    EXPECT_FALSE(group->IsRegistered<Other>());
    group.reset();  // the bus is gone with its registrations: nothing to remove
}

TEST(EventBusLifetime, ADefaultGroupMovesToTheNextEngineBus)
{
    // A group kept across engines (a test fixture, a long-lived object) registers on the live bus.
    ListenerGroup group;
    int heard = 0;
    for (int run = 0; run < 2; ++run)
    {
        FakeClock clock;
        Engine engine(clock);
        group.Add<Other>([&](Other&) { ++heard; });
        EXPECT_TRUE(group.IsRegistered<Other>());
        EventBus::Current().Send(Other{});
    }
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(group.IsRegistered<Other>());
}
