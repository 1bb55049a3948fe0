/*
 * Drives a state machine with two recording nodes and checks which hooks run, in what order, and
 * what a refused request leaves unchanged. The nodes write to a log in the owner object, which
 * they reach through the machine, so one list shows the hooks of both. A last case uses the
 * machine without owner or nodes, purely as a store of values by key.
 */
#include "platform/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturedLog.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;

namespace Ostrand::Game
{
struct Owner
{
    std::vector<std::string> log;
};

template <int N>
struct Fsm : IStateNode
{
    // Set by OnCreate, which has to run before the other hooks because they log through it.
    StateMachine* machine = nullptr;
    void OnCreate(StateMachine& m) override
    {
        machine = &m;
        Log("create");
    }
    void OnEnter() override { Log("enter"); }
    void OnUpdate() override { Log("update"); }
    void OnExit() override { Log("exit"); }
    // Uses the owner without a check, so these nodes need a machine built with a pointer to an
    // Owner. The hook name and the number join into lines such as "enter1".
    void Log(const char* hook) { machine->Owner<Owner>()->log.push_back(hook + std::to_string(N)); }
};
struct FsmInitialize : Fsm<1>
{
};
struct FsmLogin : Fsm<2>
{
};
}  // namespace Ostrand::Game

using Ostrand::Game::FsmInitialize;
using Ostrand::Game::FsmLogin;
using Ostrand::Game::Owner;

TEST(StateMachine, NodesAreKeyedByTypeNameAndChangeStateRunsExitThenEnter)
{
    Owner owner;
    StateMachine machine(&owner);
    machine.AddNode<FsmInitialize>();
    machine.AddNode<FsmLogin>();
    // The key is the full type name with dots in place of the C++ scope operator, so the namespace
    // is part of it.
    EXPECT_TRUE(machine.HasNode("Ostrand.Game.FsmLogin"));
    EXPECT_EQ(machine.CurrentNode(), "");
    machine.Update();  // no state yet: nothing runs

    machine.Run<FsmInitialize>();
    machine.Update();
    machine.ChangeState("Ostrand.Game.FsmLogin");
    EXPECT_EQ(machine.CurrentNode(), "Ostrand.Game.FsmLogin");
    EXPECT_EQ(machine.PreviousNode(), "Ostrand.Game.FsmInitialize");
    machine.Update();  // the frame hook follows the change
    EXPECT_EQ(owner.log, (std::vector<std::string>{"create1", "create2", "enter1", "update1", "exit1", "enter2",
                                                   "update2"}));
}

TEST(StateMachine, UnknownOrDuplicateNodesAreRefused)
{
    CapturedLog log;
    Owner owner;
    StateMachine machine(&owner);
    EXPECT_NE(machine.AddNode<FsmInitialize>(), nullptr);
    // A second node under the same key yields null, and the first one stays registered, as the
    // later Run shows.
    EXPECT_EQ(machine.AddNode<FsmInitialize>(), nullptr);
    EXPECT_FALSE(machine.Run("FsmMissing"));
    machine.Run<FsmInitialize>();
    EXPECT_FALSE(machine.ChangeState("FsmMissing"));
    EXPECT_EQ(machine.CurrentNode(), "Ostrand.Game.FsmInitialize");
    owner.log.clear();
    machine.Update();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"update1"})) << "a refused change keeps the state's hook";
    EXPECT_TRUE(log.Contains(LogType::Error, "State node already exists"));
    EXPECT_EQ(machine.Owner<int>(), nullptr);  // asked for the wrong owner type
}

TEST(StateMachine, BlackboardHoldsAnyValueByKey)
{
    StateMachine machine;
    machine.SetBlackboardValue("HostServerURL", std::string("http://127.0.0.1/CDN/PC"));
    machine.SetBlackboardValue("PlayMode", 1);
    EXPECT_EQ(*machine.GetBlackboard<std::string>("HostServerURL"), "http://127.0.0.1/CDN/PC");
    EXPECT_EQ(*machine.GetBlackboard<int>("PlayMode"), 1);
    // Asking with another type than the stored one gives null and no conversion. A missing key
    // also gives null, so a caller has to test the pointer before reading it.
    EXPECT_EQ(machine.GetBlackboard<std::string>("PlayMode"), nullptr);
    EXPECT_EQ(machine.GetBlackboardValue("PackageVersion"), nullptr);
}
