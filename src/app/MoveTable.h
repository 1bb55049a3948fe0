#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{
class GameObject;
class UIWindow;
}  // namespace Ostrand::Platform

namespace Ostrand::App
{

// What a move would tap now, read off what its window shows. The player keeps one per move and
// hands it back each frame, so its text keeps its storage.
struct MoveTarget
{
    // The control to tap; null with `Press` set for a window that shows nothing to tap (a stand-in).
    Platform::GameObject* Node = nullptr;
    std::function<void()> Press;
    // Said once when the player first sees it ("message box: ", "confirm: "), followed by `Text`;
    // none for a move that says nothing. A target with another text is another target.
    const char* SayPrefix = nullptr;
    std::string Text;
    // A dialog is read for the answer delay before its button is tapped; other moves wait a pause.
    bool IsDialog = false;
    // A failed exchange's retry question: while it waits for the player, game time keeps to real time.
    bool HoldsRealTime = false;
    // A drag instead of a tap: down at DragFrom, DragMoves moves (a frame each) to DragTo, up
    // there. `Node` is what the press must land on.
    bool Drag = false;
    Platform::Vector2 DragFrom;
    Platform::Vector2 DragTo;
    int DragMoves = 6;
    // A hold instead of a tap: down, then frames for this much game time, then up.
    double HoldSeconds = 0;
    // Run once the tap (or press) has landed and been counted: a move that is played once per thing
    // shown remembers it here, not when it first finds it.
    std::function<void()> OnTapped;
};

// A node found by name under a window's panel, kept until the panel or the node goes.
struct NodeCache
{
    Platform::ObjectRef<Platform::GameObject> Panel;
    Platform::ObjectRef<Platform::GameObject> Node;
    bool Found = false;
};
// The nodes one move looks up, a cache each.
using MoveNodes = std::array<NodeCache, 4>;

// One move of the player: a window it plays in (the short class name, "UITips"; "PatchWindow" for
// the hot update's message boxes; AnyPopup for the close button of a popup on top that no other
// move claims), the move's name in the summary's played list, and how it finds its target in that
// window (null window for PatchWindow). False when the move has nothing to do there now.
struct PlayerMove
{
    std::string_view Window;
    std::string_view Name;
    bool (*Find)(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
};

inline constexpr std::string_view PatchWindowMoves = "PatchWindow";
inline constexpr std::string_view AnyPopup = "AnyPopup";

// Every move, in the order the summary lists them. A window issue adds the moves a person makes in
// its windows here.
std::span<const PlayerMove> MoveTable();

// The active node named `name` under the window's panel (its own binding names), through `cache`.
Platform::GameObject* FindShownNode(const Platform::UIWindow& window, std::string_view name, NodeCache& cache);

}  // namespace Ostrand::App
