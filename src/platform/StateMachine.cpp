/*
 * Runs one current state out of a set of named nodes. Nodes are added first, Run enters the
 * starting one, Update drives it and ChangeState moves to another. The node pointer and the names
 * change together, so each frame reaches the current node without a lookup.
 */
#include "platform/StateMachine.h"

#include "platform/Log.h"

namespace Ostrand::Platform
{

bool StateMachine::AddNode(std::string name, std::unique_ptr<IStateNode> node)
{
    if (!node)
    {
        return false;
    }
    if (m_Nodes.find(name) != m_Nodes.end())
    {
        Log::Error("State node already exists: " + name);
        return false;
    }
    IStateNode* raw = node.get();
    // Room for every node's name, so changing state never allocates.
    m_Current.reserve(name.size());
    m_Previous.reserve(name.size());
    if (name == m_Current)
    {
        m_CurrentNode = raw;
    }
    m_Nodes.emplace(std::move(name), std::move(node));
    // The create hook runs after the node is in the map, so the node can already be found by name
    // from inside it.
    raw->OnCreate(*this);
    return true;
}

IStateNode* StateMachine::Find(std::string_view name) const
{
    auto it = m_Nodes.find(name);
    return it == m_Nodes.end() ? nullptr : it->second.get();
}

bool StateMachine::Run(std::string_view name)
{
    IStateNode* node = Find(name);
    if (!node)
    {
        Log::Error("State node not found: " + std::string(name));
        return false;
    }
    m_Current.assign(name.data(), name.size());
    m_CurrentNode = node;
    // Both names are equal after Run, so PreviousNode names the starting state until the first
    // change. Run calls no exit hook.
    m_Previous = m_Current;
    node->OnEnter();
    return true;
}

void StateMachine::Update()
{
    if (m_CurrentNode != nullptr)
    {
        m_CurrentNode->OnUpdate();
    }
}

bool StateMachine::ChangeState(std::string_view name)
{
    IStateNode* next = Find(name);
    // Looked up before the exit hook, so an unknown name does not leave the current state
    // half-closed.
    if (!next)
    {
        Log::Warning("State node not found: " + std::string(name));
        return false;
    }
    if (m_CurrentNode != nullptr)
    {
        m_CurrentNode->OnExit();
    }
    // Assigned in place: a machine changing state every step keeps its buffers.
    m_Previous = m_Current;
    m_Current.assign(name.data(), name.size());
    // Switched before the enter hook, so a ChangeState made inside OnEnter exits the new state,
    // not the old one.
    m_CurrentNode = next;
    next->OnEnter();
    return true;
}

const std::any* StateMachine::GetBlackboardValue(std::string_view key) const
{
    auto it = m_Blackboard.find(key);
    return it == m_Blackboard.end() ? nullptr : &it->second;
}

}  // namespace Ostrand::Platform
