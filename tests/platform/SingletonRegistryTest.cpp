/*
 * Creates small singletons in a registry and checks the order in which their create, update and
 * destroy hooks run. The hooks append lines to one shared list, which the tests clear just before
 * the step they want to look at and then compare as a whole. Instances are reached through static
 * access on their own class, so the tests also check that this access ends when the registry
 * destroys them. Other cases change the registry from inside a hook, let a hook throw and hand
 * over a ready-made instance.
 */
#include "platform/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedLog.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;

namespace
{

// Lives outside the fixture because the hooks have no access to the test object. SetUp empties it,
// so lines from an earlier test cannot leak into the next.
std::vector<std::string> events;

// Each number gives a separate type and so a separate singleton, while the number in the recorded
// line tells which one ran.
template <int N>
struct Named : ServiceSingleton<Named<N>>
{
    std::any param;
    void OnCreate(const std::any& p) override
    {
        param = p;
        events.push_back("create " + std::to_string(N));
    }
    void OnUpdate() override { events.push_back("update " + std::to_string(N)); }
    void OnDestroy() override { events.push_back("destroy " + std::to_string(N)); }
};
using A = Named<1>;
using B = Named<2>;
using C = Named<3>;

// Destroys itself and creates C during its own per-frame hook.
struct Churner : ServiceSingleton<Churner>
{
    SingletonRegistry* registry = nullptr;
    // The cast needs exactly a SingletonRegistry pointer in the parameter. Any other content, or
    // none, makes std::any_cast throw.
    void OnCreate(const std::any& p) override { registry = std::any_cast<SingletonRegistry*>(p); }
    void OnUpdate() override
    {
        events.push_back("churn");
        registry->DestroySingleton<B>();
        registry->CreateSingleton<C>();
        // Comes last because the calls before it read the registry pointer from this same object.
        registry->DestroySingleton<Churner>();
    }
};

// A singleton whose constructor takes what it needs.
struct WithServices : ServiceSingleton<WithServices>
{
    // Leaves the type without a default constructor, so the test builds the object itself and
    // passes it to AddSingleton.
    explicit WithServices(std::string serviceAddress) : address(std::move(serviceAddress)) {}
    std::string address;
};

// No per-frame hook of its own; a derived class adds one.
struct Quiet : ServiceSingleton<Quiet>
{
    void OnDestroy() override { events.push_back("destroy quiet"); }
};
// Passes the final type on to ServiceSingleton, so the singleton belongs to the derived class
// although the update hook is inherited from here.
template <class T>
struct TickingBase : ServiceSingleton<T>
{
    void OnUpdate() override { events.push_back("update base"); }
};
struct TicksThroughItsBase : TickingBase<TicksThroughItsBase>
{
};

struct Failing : ServiceSingleton<Failing>
{
    void OnUpdate() override { throw std::runtime_error("update broke"); }
};

class SingletonRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { events.clear(); }
    SingletonRegistry m_Registry;
};

}  // namespace

TEST_F(SingletonRegistryTest, PriorityZeroTicksInCreationOrderAndDestroysInReverse)
{
    A* a = m_Registry.CreateSingleton<A>(0, 42);
    m_Registry.CreateSingleton<B>();
    m_Registry.CreateSingleton<C>(5);  // a higher priority ticks before the priority-0 ones
    EXPECT_EQ(A::Instance(), a);
    EXPECT_EQ(std::any_cast<int>(a->param), 42);
    EXPECT_TRUE(B::Exists());

    events.clear();
    m_Registry.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"update 3", "update 1", "update 2"}));

    events.clear();
    m_Registry.DestroyAll();
    // Destruction reverses the tick order 3, 1, 2, not the creation order, which would have given
    // 3, 2, 1.
    EXPECT_EQ(events, (std::vector<std::string>{"destroy 2", "destroy 1", "destroy 3"}));
    EXPECT_FALSE(A::Exists());
    EXPECT_EQ(m_Registry.Count(), 0u);
}

TEST_F(SingletonRegistryTest, OnlyClassesWithAFrameHookTickAndTheOrderHoldsAroundTheOthers)
{
    m_Registry.CreateSingleton<A>();
    m_Registry.CreateSingleton<Quiet>();
    m_Registry.CreateSingleton<B>();
    events.clear();
    m_Registry.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"update 1", "update 2"}));

    // Removing a silent one and adding others, one ranked above the rest, keeps the order.
    m_Registry.DestroySingleton<Quiet>();
    m_Registry.CreateSingleton<C>(7);
    m_Registry.CreateSingleton<Quiet>(3);
    m_Registry.CreateSingleton<TicksThroughItsBase>();
    events.clear();
    m_Registry.Update();
    // Priority 7 goes first. The silent one at priority 3 leaves no line, and the three at
    // priority 0 follow in creation order, with the inherited hook last.
    EXPECT_EQ(events, (std::vector<std::string>{"update 3", "update 1", "update 2", "update base"}));
    m_Registry.DestroyAll();
}

TEST_F(SingletonRegistryTest, ADuplicateIsRefusedWithAnError)
{
    CapturedLog log;
    A* first = m_Registry.CreateSingleton<A>();
    // The refused call hands back the existing instance, so the caller gets a usable pointer and
    // the count stays at 1.
    EXPECT_EQ(m_Registry.CreateSingleton<A>(), first);
    EXPECT_EQ(m_Registry.Count(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Singleton already exists"));
}

TEST_F(SingletonRegistryTest, HooksMayCreateAndDestroySingletonsDuringTheFramePass)
{
    m_Registry.CreateSingleton<A>();
    m_Registry.CreateSingleton<Churner>(0, &m_Registry);
    m_Registry.CreateSingleton<B>();
    events.clear();
    m_Registry.Update();
    // B was destroyed before its turn; C was created during the pass and ticks from the next one.
    EXPECT_EQ(events, (std::vector<std::string>{"update 1", "churn", "destroy 2", "create 3"}));
    EXPECT_FALSE(Churner::Exists());
    events.clear();
    m_Registry.Update();
    // Two are left: the churner destroyed itself in the first pass, and the one created then now
    // ticks after the older one.
    EXPECT_EQ(events, (std::vector<std::string>{"update 1", "update 3"}));
    m_Registry.DestroyAll();
}

TEST_F(SingletonRegistryTest, AFailingUpdateIsLoggedAndTheOthersStillTick)
{
    CapturedLog log;
    // Created before the other, so it throws first and the line from the second proves that the
    // pass went on.
    m_Registry.CreateSingleton<Failing>();
    m_Registry.CreateSingleton<A>();
    events.clear();
    m_Registry.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"update 1"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "update broke"));
    m_Registry.DestroyAll();
}

TEST_F(SingletonRegistryTest, DestroyingTheRegistryRunsEveryDestroyHook)
{
    {
        SingletonRegistry scoped;
        scoped.CreateSingleton<A>();
        scoped.CreateSingleton<B>();
        // Cleared inside the scope, so that what remains in the list comes from the registry's
        // destructor alone.
        events.clear();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"destroy 2", "destroy 1"}));
    EXPECT_FALSE(A::Exists());
}

TEST_F(SingletonRegistryTest, TakesAnInstanceMadeByTheCaller)
{
    // Ownership moves to the registry. The raw pointer returned is valid until the registry
    // destroys the instance.
    WithServices* made = m_Registry.AddSingleton(std::make_unique<WithServices>("http://127.0.0.1:8080"));
    EXPECT_EQ(WithServices::Instance(), made);
    EXPECT_EQ(made->address, "http://127.0.0.1:8080");
    CapturedLog log;
    EXPECT_EQ(m_Registry.AddSingleton(std::make_unique<WithServices>("other")), made);  // refused, freed
    EXPECT_EQ(m_Registry.Count(), 1u);
    m_Registry.DestroyAll();
    EXPECT_FALSE(WithServices::Exists());
}
