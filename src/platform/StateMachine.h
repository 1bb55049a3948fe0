#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TypeName.h"

namespace Ostrand::Platform
{

class StateMachine;

// A state of a StateMachine. The machine keeps it from AddNode on and calls the hooks.
class IStateNode
{
public:
    virtual ~IStateNode() = default;
    virtual void OnCreate(StateMachine& machine) { (void)machine; }
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
};

// States keyed by their type name ("Ostrand.Game.FsmLogin"), an owner, and a blackboard of named
// values shared by the states. Changing state runs the old state's exit, then the new one's enter.
class StateMachine
{
public:
    // `owner` is any pointer the states may ask for (Owner<T>()).
    template <class OwnerType>
    explicit StateMachine(OwnerType* ownerObject) : m_Owner(ownerObject)
    {
    }
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    template <class T>
    T* Owner() const
    {
        T* const* p = std::any_cast<T*>(&m_Owner);
        return p ? *p : nullptr;
    }

    // A second node of the same name is refused with an error. The node's create hook runs now.
    template <class Node, class... Args>
    Node* AddNode(Args&&... args)
    {
        auto node = std::make_unique<Node>(std::forward<Args>(args)...);
        Node* raw = node.get();
        return AddNode(TypeName<Node>(), std::move(node)) ? raw : nullptr;
    }
    bool AddNode(std::string name, std::unique_ptr<IStateNode> node);

    // Enters the named node as the first state. An unknown name is logged and nothing runs.
    bool Run(std::string_view name);
    template <class Node>
    bool Run()
    {
        return Run(TypeName<Node>());
    }
    // Calls the current state's per-frame hook.
    void Update();
    // An unknown name is logged and the current state stays.
    bool ChangeState(std::string_view name);
    template <class Node>
    bool ChangeState()
    {
        return ChangeState(TypeName<Node>());
    }

    // Empty before Run.
    const std::string& CurrentNode() const { return m_Current; }
    const std::string& PreviousNode() const { return m_Previous; }
    bool HasNode(std::string_view name) const { return m_Nodes.find(name) != m_Nodes.end(); }

    void SetBlackboardValue(const std::string& key, std::any value) { m_Blackboard[key] = std::move(value); }
    // None when the key is missing.
    const std::any* GetBlackboardValue(std::string_view key) const;
    // None when the key is missing or holds another type.
    template <class T>
    const T* GetBlackboard(std::string_view key) const
    {
        const std::any* value = GetBlackboardValue(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

private:
    IStateNode* Find(std::string_view name) const;

    std::any m_Owner;
    std::map<std::string, std::unique_ptr<IStateNode>, std::less<>> m_Nodes;
    std::map<std::string, std::any, std::less<>> m_Blackboard;
    std::string m_Current;
    // The node named m_Current (nodes are never removed), so a frame finds it without a search.
    IStateNode* m_CurrentNode = nullptr;
    std::string m_Previous;
};

}  // namespace Ostrand::Platform
