// What the player's moves share: finding a window's nodes by name and telling whether they show.
// Each area's moves live in src/app/moves/<Area>Moves.cpp and are listed in MoveTable.cpp's table.
#pragma once

#include <string_view>

#include "MoveTable.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace Ostrand::App
{

// The first node named `name` at or under `root`, depth first.
Platform::GameObject* FindByName(Platform::Transform& root, std::string_view name);

// Whether a control shows on screen (it and every parent active).
inline bool Shows(const Platform::Component* node)
{
    return node != nullptr && node->GetGameObject().ActiveInHierarchy();
}

// The text of the active node named `name` under the window's panel.
const Platform::Text* ShownText(const Platform::UIWindow& window, std::string_view name, NodeCache& cache);

// A move a person makes now and then: due again once `Seconds` of game time have passed since it
// last landed. A clock that went back (another run in the same process) makes it due at once.
struct Revisit
{
    double Seconds;
    double Next = 0;

    bool Due(double now)
    {
        if (now + Seconds < Next)
        {
            Next = 0;
        }
        return now >= Next;
    }
    void Landed(double now) { Next = now + Seconds; }
};

// A move that taps one node of its window, found by name, while it shows.
template <const char* Node>
bool TapShown(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    target.Node = window != nullptr ? FindShownNode(*window, Node, nodes[0]) : nullptr;
    return target.Node != nullptr;
}

}  // namespace Ostrand::App
