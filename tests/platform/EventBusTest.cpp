/*
 * Checks how the bus delivers a message to its listeners, newest first, and what happens when a
 * listener adds, removes, clears or throws while a send is under way. Handlers write to a shared
 * call list, so the expected vectors fix both who ran and in what order. A ListenerGroup holds the
 * registrations made through it, and several tests mix group calls with direct bus calls to show
 * that both agree on what is registered. The lifetime tests let a group outlive its bus or engine.
 */
#include "platform/EventBus.h"

#include "platform/Clock.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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
// Carries no data: messages are told apart by their C++ type alone.
struct ResetCd
{
};
struct Other
{
};

class EventBusTest : public ::testing::Test
{
protected:
    // Groups in the fixture's tests are locals of the test body, so they are destroyed before this
    // bus.
    EventBus m_Bus;
    std::vector<std::string> m_Calls;
};

}  // namespace

TEST_F(EventBusTest, NewestListenerRunsFirstAndTheSenderReadsBackChanges)
{
    ListenerGroup group(m_Bus);
    group.Add<CutHp>([&](CutHp& m) { m_Calls.push_back("old saw " + std::to_string(m.DeltaHp)); });
    group.Add<CutHp>(
        [&](CutHp& m)
        {
            m_Calls.push_back("new saw " + std::to_string(m.DeltaHp));
            m.DeltaHp /= 2;
        });
    group.Add<Other>([&](Other&) { m_Calls.push_back("other"); });

    // The message needs a name here, since the sender reads the halved value back after the send.
    CutHp hit{100};
    m_Bus.Send(hit);
    EXPECT_EQ(hit.DeltaHp, 50);
    // The newer listener sees 100 and halves it, so the older one sees 50.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"new saw 100", "old saw 50"}));
    m_Bus.Send(ResetCd{});  // no listener: nothing happens
}

TEST_F(EventBusTest, NestedSendsCompleteInsideTheOuterDispatch)
{
    ListenerGroup group(m_Bus);
    group.Add<ResetCd>([&](ResetCd&) { m_Calls.push_back("reset"); });
    group.Add<CutHp>(
        [&](CutHp&)
        {
            m_Calls.push_back("cut begins");
            // The nested send returns only after its listeners have run, which puts "reset"
            // between the two cut entries.
            m_Bus.Send(ResetCd{});
            m_Calls.push_back("cut ends");
        });
    m_Bus.Send(CutHp{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"cut begins", "reset", "cut ends"}));
}

TEST_F(EventBusTest, ListenersAddedDuringADispatchWaitForTheNextMessage)
{
    ListenerGroup group(m_Bus);
    group.Add<CutHp>(
        [&](CutHp&)
        {
            m_Calls.push_back("adder");
            // The list holds just the entry pushed above on the first call, so the second listener
            // is registered once and not on each message.
            if (m_Calls.size() == 1)
            {
                group.Add<CutHp>([&](CutHp&) { m_Calls.push_back("added"); });
            }
        });
    m_Bus.Send(CutHp{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"adder"}));
    m_Bus.Send(CutHp{});
    // In the second send the added listener is the newer one and runs before "adder".
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"adder", "added", "adder"}));
}

TEST_F(EventBusTest, ListenersRemovedDuringADispatchAreNotCalledAgain)
{
    // A shield removes its own listener and the older one while a hit is delivered, also from a
    // nested send of the same type.
    ListenerGroup shield(m_Bus);
    ListenerGroup older(m_Bus);
    older.Add<CutHp>([&](CutHp&) { m_Calls.push_back("older"); });
    // Declared before the listener because the lambda captures it by reference; it is assigned
    // before the first send.
    EventBus::ListenerId self = 0;
    self = shield.Add<CutHp>(
        [&](CutHp& m)
        {
            m_Calls.push_back("shield " + std::to_string(m.DeltaHp));
            // Only the outer hit enters this block, so the nested hit of 2 could not recurse even
            // if it reached the shield.
            if (m.DeltaHp == 1)
            {
                m_Bus.RemoveListener(self);
                // The shield is already removed, so this reaches only "older". That listener is
                // removed next, and the outer dispatch then passes it by, which is why "older"
                // appears once.
                m_Bus.Send(CutHp{2});
                older.RemoveAll();
            }
        });
    EXPECT_TRUE(shield.IsRegistered<CutHp>());
    m_Bus.Send(CutHp{1});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"shield 1", "older"}));
    EXPECT_FALSE(shield.IsRegistered<CutHp>());
    EXPECT_FALSE(m_Bus.IsRegistered(self));
    EXPECT_EQ(m_Bus.ListenerCount<CutHp>(), 0u);
    m_Bus.Send(CutHp{3});
    EXPECT_EQ(m_Calls.size(), 2u);
}

TEST_F(EventBusTest, AThrowingListenerIsDroppedAndTheExceptionReachesTheSender)
{
    ListenerGroup group(m_Bus);
    group.Add<CutHp>([&](CutHp&) { m_Calls.push_back("older"); });
    group.Add<CutHp>(
        [&](CutHp&)
        {
            m_Calls.push_back("thrower");
            throw std::runtime_error("broken listener");
        });
    EXPECT_THROW(m_Bus.Send(CutHp{}), std::runtime_error);
    // Only the thrower is dropped. The exception ended the first send before "older" had its turn,
    // so its one entry below comes from the second send.
    EXPECT_EQ(m_Bus.ListenerCount<CutHp>(), 1u);
    m_Bus.Send(CutHp{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"thrower", "older"}));
}

TEST_F(EventBusTest, GroupsTrackTheirOwnRegistrationsAndLeaveOthersAlone)
{
    ListenerGroup window(m_Bus);
    ListenerGroup manager(m_Bus);
    auto handler = [&](auto&) { m_Calls.push_back("window"); };
    window.Add<CutHp>(handler);
    window.Add<ResetCd>(handler);
    manager.Add<CutHp>([&](CutHp&) { m_Calls.push_back("manager"); });
    EXPECT_TRUE(window.IsRegistered<ResetCd>());
    // The bus does have a ResetCd listener, but it belongs to the other group: a group answers for
    // its own registrations.
    EXPECT_FALSE(manager.IsRegistered<ResetCd>());

    window.RemoveAll();
    EXPECT_FALSE(window.IsRegistered<CutHp>());
    m_Bus.Send(CutHp{});
    m_Bus.Send(ResetCd{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"manager"}));
}

TEST_F(EventBusTest, FreedPlacesAreReusedWithoutDisturbingOrderOrIds)
{
    // Registrations come and go as skills are cast: the newest still runs first, and an old id never
    // reaches the listener that took its place.
    auto note = [this](std::string name) { return [this, name](CutHp&) { m_Calls.push_back(name); }; };
    EventBus::ListenerId a = m_Bus.AddListener<CutHp>(note("a"));
    // Passing a ready std::function checks that it is accepted just like a plain lambda.
    EventBus::ListenerId b = m_Bus.AddListener<CutHp>(std::function<void(CutHp&)>(note("b")));
    m_Bus.AddListener<CutHp>(note("c"));
    EventBus::ListenerId other = m_Bus.AddListener<Other>([](Other&) {});
    m_Bus.RemoveListener(b);
    // This follows the removal of b, as the next registration follows that of a, so freed places
    // are available both times.
    EventBus::ListenerId d = m_Bus.AddListener<CutHp>(note("d"));
    m_Bus.RemoveListener(a);
    std::array<char, 200> big{'e'};  // larger than a handler's own buffer
    m_Bus.AddListener<CutHp>([this, big](CutHp&) { m_Calls.push_back(std::string(1, big[0])); });

    for (EventBus::ListenerId stale : {a, b})
    {
        // Removing a stale id again must do nothing; if it matched by place alone, it could take
        // out a newer listener.
        m_Bus.RemoveListener(stale);
        EXPECT_FALSE(m_Bus.IsRegistered(stale));
    }
    EXPECT_TRUE(m_Bus.IsRegistered(d));
    EXPECT_TRUE(m_Bus.IsRegistered(other));
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    // c, d and e remain for CutHp, and the one listener for Other makes four in total.
    EXPECT_EQ(m_Bus.ListenerCount<CutHp>(), 3u);
    EXPECT_EQ(m_Bus.TotalListenerCount(), 4u);

    m_Bus.Send(CutHp{});
    // The order follows the time of registration, not the place reused: d and e came after c.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"e", "d", "c"}));
    m_Bus.RemoveListener(other);  // an id only leads to its own type's listeners
    EXPECT_EQ(m_Bus.ListenerCount<CutHp>(), 3u);
    EXPECT_EQ(m_Bus.TotalListenerCount(), 3u);
}

TEST_F(EventBusTest, ARunningListenerKeepsItsStateWhileItIsReplaced)
{
    // A skill ending on a hit removes its listener and the older one, then the next cast registers;
    // the running handler's captures stay intact until it returns, and the new one waits.
    ListenerGroup cast(m_Bus);
    ListenerGroup older(m_Bus);
    older.Add<CutHp>([this](CutHp&) { m_Calls.push_back("older"); });
    // The handler holds its own copy of this text on the heap, so a closure destroyed too early
    // would lose it.
    std::string name = "first cast, long enough to live outside a string's own buffer";
    cast.Add<CutHp>(
        [this, &cast, &older, name](CutHp&)
        {
            // This removes the handler that is running. The lines after it still use the captured
            // groups and the name, so the closure has to survive until it returns.
            cast.RemoveAll();
            older.RemoveAll();
            cast.Add<CutHp>([this](CutHp&) { m_Calls.push_back("second cast"); });
            older.Add<CutHp>([this](CutHp&) { m_Calls.push_back("older again"); });
            m_Calls.push_back(name);
        });
    m_Bus.Send(CutHp{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{name}));
    EXPECT_EQ(m_Bus.ListenerCount<CutHp>(), 2u);
    m_Bus.Send(CutHp{});
    // "older again" was registered after "second cast", so it runs first.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{name, "older again", "second cast"}));
}

TEST_F(EventBusTest, ClearDuringADispatchStopsItAndKeepsWhatIsAddedAfter)
{
    ListenerGroup group(m_Bus);
    group.Add<Other>([this](Other&) { m_Calls.push_back("other"); });
    group.Add<CutHp>([this](CutHp&) { m_Calls.push_back("older"); });
    group.Add<CutHp>(
        [this, &group](CutHp&)
        {
            m_Calls.push_back("clearer");
            m_Bus.Clear();
            group.Add<CutHp>([this](CutHp&) { m_Calls.push_back("after clear"); });
        });
    m_Bus.Send(CutHp{});
    // Only the listener added after the clear is left, and it did not run in the dispatch that
    // added it.
    EXPECT_EQ(m_Bus.TotalListenerCount(), 1u);
    // The group was not told about the clear, yet it must not report a registration the bus has
    // dropped.
    EXPECT_FALSE(group.IsRegistered<Other>());
    m_Bus.Send(Other{});
    m_Bus.Send(CutHp{});
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"clearer", "after clear"}));
    group.RemoveAll();  // its cleared registrations are gone already
    EXPECT_EQ(m_Bus.TotalListenerCount(), 0u);
}

TEST(EventBusLifetime, AGroupOutlivingItsBusDoesNotTouchIt)
{
    // The optional lets the group be built inside the bus's scope and destroyed at a chosen point
    // after it.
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
    // The first engine takes its registration with it, so each run has one live listener and adds
    // one to the count. The same group object has to register anew on the second engine's bus.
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
