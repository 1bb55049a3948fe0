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
    if (nodes.find(name) != nodes.end())
    {
        Log::Error("State node already exists: " + name);
        return false;
    }
    IStateNode* raw = node.get();
    nodes.emplace(std::move(name), std::move(node));
    raw->OnCreate(*this);
    return true;
}

IStateNode* StateMachine::Find(std::string_view name) const
{
    auto it = nodes.find(name);
    return it == nodes.end() ? nullptr : it->second.get();
}

bool StateMachine::Run(std::string_view name)
{
    IStateNode* node = Find(name);
    if (!node)
    {
        Log::Error("State node not found: " + std::string(name));
        return false;
    }
    current = std::string(name);
    previous = current;
    node->OnEnter();
    return true;
}

void StateMachine::Update()
{
    if (IStateNode* node = Find(current))
    {
        node->OnUpdate();
    }
}

bool StateMachine::ChangeState(std::string_view name)
{
    IStateNode* next = Find(name);
    if (!next)
    {
        Log::Warning("State node not found: " + std::string(name));
        return false;
    }
    if (IStateNode* old = Find(current))
    {
        old->OnExit();
    }
    previous = current;
    current = std::string(name);
    next->OnEnter();
    return true;
}

const std::any* StateMachine::GetBlackboardValue(std::string_view key) const
{
    auto it = blackboard.find(key);
    return it == blackboard.end() ? nullptr : &it->second;
}

}  // namespace Ostrand::Platform
