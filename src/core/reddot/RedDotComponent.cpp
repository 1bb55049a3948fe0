/*
 * Keeps the badge tree as maps keyed by node name and carries each leaf's count up to its
 * ancestors. AddRedDotNode and RemoveRedDotNode shape the tree, while the add and cut calls pass a
 * signed change to UpdateLogicNodeRetainCount, which climbs the parent links and has RefreshView
 * push the new counts to the view attached at each step. Views may come and go at any time, since
 * counts live in the nodes and a newly attached view is drawn from them at once.
 */
#include "core/reddot/RedDotComponent.h"

#include <algorithm>

#include "core/reddot/RedDotMonoView.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

// The parent need not have an edge of its own yet: it gets a count entry here and can be hung
// below another node later.
void RedDotComponent::AddRedDotNode(const std::string& parent, const std::string& target, bool isNeedShowNum)
{
    if (target.empty())
    {
        Log::Error("target is null");
        return;
    }
    if (parent.empty())
    {
        Log::Error("parent is null");
        return;
    }
    if (ParentOfNode.contains(target))
    {
        Log::Warning(target + " is already exist!");
        return;
    }
    // An edge from a node's own subtree would close a loop that every count update walks forever.
    for (std::string above = parent;;)
    {
        // The first pass compares the parent itself, so a node can't be its own parent. After B is
        // added below A, adding A below B climbs from B to A and is refused here.
        if (above == target)
        {
            Log::Error("redDot node " + target + " can not be added below " + parent + "!");
            return;
        }
        auto next = ParentOfNode.find(above);
        if (next == ParentOfNode.end())
        {
            break;
        }
        above = next->second;
    }
    ParentOfNode[target] = parent;
    if (isNeedShowNum)
    {
        ShowNumNodes.insert(parent);
    }
    // Existing counts are kept by try_emplace, so a parent that already holds counts isn't reset
    // by gaining a child.
    NodeRedDotCount.try_emplace(target);
    NodeRedDotCount.try_emplace(parent);
    ChildNodesOfNode[parent].push_back(target);
}

// Takes out a leaf only; a branch has to be removed from its leaves upwards. An unknown name, or
// the top node, which has no parent entry, is ignored without a log.
void RedDotComponent::RemoveRedDotNode(const std::string& target, bool isRemoveView)
{
    if (!ParentOfNode.contains(target))
    {
        return;
    }
    if (!IsLeafNode(target))
    {
        Log::Error("can not remove parent node!");
        return;
    }
    // Copied: each update below changes the map it would iterate.
    const Counts held = NodeRedDotCount[target];
    for (const auto& [type, count] : held)
    {
        if (count != 0)
        {
            // Must run while the parent link still exists, as the climb depends on it. A leaf
            // holding 2 passes -2, so every ancestor loses exactly what this leaf gave it.
            UpdateLogicNodeRetainCount(target, type, -count);
        }
    }
    if (isRemoveView)
    {
        RemoveRedDotView(target);
    }
    // Copied because the entry it comes from is erased before the name is used to find the
    // siblings.
    const std::string parent = ParentOfNode[target];
    NodeRedDotCount.erase(target);
    ParentOfNode.erase(target);
    auto children = ChildNodesOfNode.find(parent);
    if (children != ChildNodesOfNode.end())
    {
        std::erase(children->second, target);
        if (children->second.empty())
        {
            // IsLeafNode tests for the key alone, so an empty list left behind would keep the
            // parent from ever being lit as a leaf.
            ChildNodesOfNode.erase(children);
        }
    }
}

bool RedDotComponent::HasRedDotNode(const std::string& target) const
{
    return ParentOfNode.contains(target);
}

// An unknown name also counts as a leaf here; the count lookup in UpdateLogicNodeRetainCount is
// what rejects it.
bool RedDotComponent::IsLeafNode(const std::string& target) const
{
    return !ChildNodesOfNode.contains(target);
}

bool RedDotComponent::AddNodeRedDotNum(const std::string& target, RedDotType type, int addNum)
{
    if (!IsLeafNode(target))
    {
        Log::Error("can not show parent node : " + target);
        return false;
    }
    return UpdateLogicNodeRetainCount(target, type, addNum);
}

bool RedDotComponent::CutNudeRedDotNum(const std::string& target, RedDotType type, int cutNum)
{
    if (!IsLeafNode(target))
    {
        Log::Error("can not hide parent node!" + target);
        return false;
    }
    return UpdateLogicNodeRetainCount(target, type, -cutNum);
}

bool RedDotComponent::UpdateLogicNodeRetainCount(const std::string& target, RedDotType type, int deltaNum)
{
    auto counts = NodeRedDotCount.find(target);
    if (counts == NodeRedDotCount.end())
    {
        Log::Error("redDot logic node " + target + " is not exist!");
        return false;
    }
    if (!IsLeafNode(target))
    {
        Log::Error("redDot logic node " + target + " is not leaf node!");
        return false;
    }
    int& count = counts->second[type];
    count += deltaNum;
    if (count < 0)
    {
        Log::Error("count is error, redDot node is logic error!");
        return false;
    }
    RefreshView(target);
    // Follows parent links until a node has none. Lighting a leaf A below B below Root by 1 adds 1
    // to B, then to Root, and redraws each on the way.
    for (auto parent = ParentOfNode.find(target); parent != ParentOfNode.end();
         parent = ParentOfNode.find(parent->second))
    {
        const std::string& ancestor = parent->second;
        NodeRedDotCount[ancestor][type] += deltaNum;
        RefreshView(ancestor);
    }
    return true;
}

void RedDotComponent::RefreshView(const std::string& node)
{
    auto view = Views.find(node);
    if (view == Views.end())
    {
        return;
    }
    RedDotMonoView* live = view->second.Get();
    // The view can be destroyed without being detached first, so both a dead reference and an
    // object on its way out drop the entry.
    if (live == nullptr || live->GetGameObject().IsDestroying())
    {
        Log::Error("RedDotMonoView Is Null!");
        Views.erase(view);
        return;
    }
    live->Refresh(NodeRedDotCount[node]);
}

void RedDotComponent::AddRedDotView(const std::string& target, RedDotMonoView* view)
{
    auto counts = NodeRedDotCount.find(target);
    if (counts == NodeRedDotCount.end())
    {
        Log::Error("redDot Node never added :" + target);
        return;
    }
    if (view == nullptr)
    {
        return;
    }
    Views[target] = view;
    view->Refresh(counts->second);
}

// The entry goes even when the view is already gone, so null can mean either no entry or a dead
// view.
RedDotMonoView* RedDotComponent::RemoveRedDotView(const std::string& target)
{
    auto found = Views.find(target);
    if (found == Views.end())
    {
        return nullptr;
    }
    RedDotMonoView* view = found->second.Get();
    Views.erase(found);
    if (view != nullptr)
    {
        view->HideAll();
    }
    return view;
}

void RedDotComponent::Dispose()
{
    ChildNodesOfNode.clear();
    ParentOfNode.clear();
    ShowNumNodes.clear();
    NodeRedDotCount.clear();
    Views.clear();
}

// Looks up with find rather than the index operator, so asking about an unknown node or type adds
// no entry.
int RedDotComponent::GetCount(const std::string& target, RedDotType type) const
{
    auto counts = NodeRedDotCount.find(target);
    if (counts == NodeRedDotCount.end())
    {
        return 0;
    }
    auto count = counts->second.find(type);
    return count == counts->second.end() ? 0 : count->second;
}

}  // namespace Ostrand::Game
