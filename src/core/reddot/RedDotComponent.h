#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/reddot/RedDotType.h"
#include "platform/Object.h"

namespace Ostrand::Game
{

class RedDotMonoView;

// The badge tree: named nodes under "Root", a count per badge type on every node, and at most one
// badge view per node. Only leaves are lit; every ancestor counts the lit leaves below it. Misuse
// is logged and ignored.
class RedDotComponent
{
public:
    using Counts = std::map<RedDotType, int>;

    // Child names in the order they were added; only nodes with children have an entry.
    std::unordered_map<std::string, std::vector<std::string>> ChildNodesOfNode;
    // Every node but "Root"; a node exists when it has an entry here.
    std::unordered_map<std::string, std::string> ParentOfNode;
    std::set<std::string> ShowNumNodes;
    // An entry for every node named in an added edge, "Root" included.
    std::unordered_map<std::string, Counts> NodeRedDotCount;
    std::unordered_map<std::string, Platform::ObjectRef<RedDotMonoView>> Views;

    void AddRedDotNode(const std::string& parent, const std::string& target, bool isNeedShowNum);
    void RemoveRedDotNode(const std::string& target, bool isRemoveView);
    bool HasRedDotNode(const std::string& target) const;
    bool IsLeafNode(const std::string& target) const;
    // The leaf's count of a type goes up (down) by the given number, and so does every ancestor's.
    // False for an inner node, an unknown node or a count that would fall below 0.
    bool AddNodeRedDotNum(const std::string& target, RedDotType type, int addNum);
    bool CutNudeRedDotNum(const std::string& target, RedDotType type, int cutNum);
    bool UpdateLogicNodeRetainCount(const std::string& target, RedDotType type, int deltaNum);
    // Attaches (replacing any other) and refreshes the view at once; refused for an unknown node.
    void AddRedDotView(const std::string& target, RedDotMonoView* view);
    // Detaches the node's view after hiding it; the view, or null when none was attached.
    RedDotMonoView* RemoveRedDotView(const std::string& target);
    void Dispose();

    // The node's count of a type; 0 when it has none.
    int GetCount(const std::string& target, RedDotType type) const;

private:
    // Refreshes the node's view with its counts; a view whose object is gone is detached.
    void RefreshView(const std::string& node);
};

}  // namespace Ostrand::Game
