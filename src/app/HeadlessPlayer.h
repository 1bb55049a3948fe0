#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MoveTable.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"
#include "platform/ui/TestPointer.h"

namespace Ostrand::Platform
{
class EventSystem;
class WindowStack;
}  // namespace Ostrand::Platform

namespace Ostrand::App
{

// The person of a headless run. It looks at the screen after every frame, reads what the windows
// show (the hot update's message boxes, the overlays a move plays in, then the top window of the
// window order), waits as a person would (the answer delay before a dialog's button, a pause before
// and after any other move, all in game time) and taps through the event system's raycast with a
// test pointer: down on one frame, up on a later one, never more than one pointer event a frame;
// a drag goes down, then moves over the following frames, then up; a hold goes down and stays for
// its time.
// A tap that something else takes (a mask, the waiting overlay) is tried again and not counted;
// after a few tries the player gives way, logged once.
class HeadlessPlayer
{
public:
    using Say = std::function<void(const std::string& line)>;

    struct Timing
    {
        double AnswerDelay = 1.0;  // reading a dialog before answering it
        double Pause = 0.8;        // before a move that is not a dialog, and after every tap
        int Tries = 4;             // taps taken by something else before the player gives way
    };

    HeadlessPlayer(Platform::EventSystem& events, Timing timing, Say say);
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // The names `--moves-off` takes: a window with moves (short class name, PatchWindow, AnyPopup)
    // or any window of the window table, or "all". False for a name that is none of them.
    static bool IsMoveWindowName(const std::string& name);
    // Turns the moves of these windows off ("all": every move).
    void TurnOff(const std::vector<std::string>& windows);

    // Looks at the screen once; call after each frame with the game time of that frame.
    void Look(double now);
    // A failed exchange's retry question waits for the player: its frames last their real time.
    bool HoldsRealTime() const;
    // "<move>:<count>,..." of the moves played, in the table's order; empty when none was.
    std::string Played() const;

private:
    struct Entry
    {
        const PlayerMove* Move = nullptr;
        std::string WindowName;  // the full type name; empty for the patch window and AnyPopup
        bool Overlay = false;    // a layer the top-window order never counts (tips, waiting, toasts)
        bool Patch = false;      // one of the patch window's moves
        bool Off = false;
        bool GaveWay = false;  // given up since the windows last changed
        int Played = 0;
        MoveNodes Nodes;
        MoveTarget Target;
    };

    Entry* Choose();
    // A move played: counted, and the page panel it was played in remembered.
    void Counted(Entry& entry);
    bool TryEntry(Entry& entry, const Platform::UIWindow* window);
    void FindTopWindow();
    std::optional<Platform::Vector2> TapPoint(Platform::GameObject& node) const;
    bool TakenByTarget(const Platform::GameObject* hit) const;
    void Forget();

    Platform::TestPointer m_Pointer;
    Timing m_Timing;
    Say m_Say;
    std::vector<Entry> m_Entries;
    bool m_AnyOn = true;  // some move is not turned off
    std::vector<Entry*> m_TopEntries;  // the moves of the top window, then AnyPopup's
    std::string m_TopWindow;           // the top window of the window order; empty for none
    bool m_StackChanged = true;
    Platform::ListenerGroup m_Events;

    // What the player looks at now.
    Entry* m_Current = nullptr;
    Platform::ObjectRef<Platform::GameObject> m_CurrentNode;
    std::string m_CurrentText;
    bool m_CurrentPressOnly = false;
    double m_Since = 0;
    int m_Taken = 0;  // taps something else took
    bool m_GaveWay = false;
    double m_RestUntil = -1;
    // A tap half done: down on the last frame, up on this one.
    bool m_Down = false;
    Platform::Vector2 m_DownAt;
    Platform::ObjectRef<Platform::GameObject> m_DownHit;
    // A drag under way: the moves made of how many, to where.
    int m_DragMove = 0;
    int m_DragMoves = 0;
    Platform::Vector2 m_DragTo;
    // A hold under way: the game time it lets go at; negative for none.
    double m_HoldUntil = -1;
    // The main page's windows (layer 0) under the tab bar, topmost first, while the bar is on top.
    std::vector<std::pair<int, Entry*>> m_PageEntries;
    // The page panel (main screen or board) of the last move played there; empty before one.
    std::string m_LastPagePanel;
    // Game time now, and when a move last played or the windows last changed; a popup on top
    // whose moves find nothing for IdleGiveUpSeconds is closed.
    static constexpr double IdleGiveUpSeconds = 30;
    double m_Now = 0;
    double m_ProgressAt = 0;
};

}  // namespace Ostrand::App
