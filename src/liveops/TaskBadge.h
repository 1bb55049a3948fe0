#pragma once

#include <optional>
#include <string>

#include "core/reddot/RedDotMgr.h"
#include "core/reddot/RedDotType.h"

namespace Ostrand::Game
{

// One task badge node, set to a kind or to none. The task badges are refreshed after every kill;
// a node that already shows what it should is left alone instead of being cleared and lit again,
// which would walk the node's parents and views each time.
class TaskBadge
{
public:
    explicit TaskBadge(const char* node) : m_Node(node) {}

    void Set(std::optional<RedDotType> kind)
    {
        RedDotMgr* redDots = RedDotMgr::Instance();
        if (!redDots)
        {
            return;
        }
        // Only this badge sets its node, so the last kind set still stands while the manager does.
        if (redDots == m_Shown && kind == m_Kind)
        {
            return;
        }
        redDots->ResetRedDotNode(m_Node);
        if (kind)
        {
            redDots->ShowRedDotNode(m_Node, *kind);
        }
        m_Shown = redDots;
        m_Kind = kind;
    }

private:
    std::string m_Node;
    const RedDotMgr* m_Shown = nullptr;
    std::optional<RedDotType> m_Kind;
};

}  // namespace Ostrand::Game
