#include "HeadlessPlayer.h"
#include "ui/hero/UISlimeTab.h"

#include <algorithm>

#include "core/window/UIWindowHost.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WindowStack.h"
#include "moves/GuideMoves.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::App
{

using namespace Platform;

namespace
{

constexpr std::string_view FullNamePrefix = "Ostrand.UI.";

// The layers of toasts, tips, loading, the tutorial, waiting and the developer log never count in
// the top-window order: a move plays there only when it claims that window.
constexpr int NeverCountedLayers[] = {100, 18000, 21000, 25000};

bool IsNeverCounted(int layer)
{
    return std::find(std::begin(NeverCountedLayers), std::end(NeverCountedLayers), layer) !=
           std::end(NeverCountedLayers);
}

bool IsTableWindow(std::string_view name)
{
    return name == PatchWindowMoves || name == AnyPopup || UI::FindWindowRow(name) != nullptr;
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(EventSystem& events, Timing timing, Say say)
    : m_Pointer(events), m_Timing(timing), m_Say(std::move(say))
{
    const auto moves = MoveTable();
    m_Entries.resize(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        Entry& entry = m_Entries[i];
        entry.Move = &moves[i];
        entry.Patch = entry.Move->Window == PatchWindowMoves;
        if (entry.Move->Window != PatchWindowMoves && entry.Move->Window != AnyPopup)
        {
            entry.WindowName = std::string(FullNamePrefix) + std::string(entry.Move->Window);
            const UI::WindowRow* row = UI::FindWindowRow(entry.Move->Window);
            entry.Overlay = row != nullptr && IsNeverCounted(row->Layer);
        }
    }
    m_TopEntries.reserve(m_Entries.size());
    m_Events.Add<UIWindowOpened>([this](UIWindowOpened&) { m_StackChanged = true; });
    m_Events.Add<UIWindowClosed>([this](UIWindowClosed&) { m_StackChanged = true; });
}

bool HeadlessPlayer::IsMoveWindowName(const std::string& name)
{
    return name == "all" || IsTableWindow(name);
}

void HeadlessPlayer::TurnOff(const std::vector<std::string>& windows)
{
    for (const std::string& name : windows)
    {
        for (Entry& entry : m_Entries)
        {
            if (name == "all" || entry.Move->Window == name)
            {
                entry.Off = true;
            }
        }
    }
    m_AnyOn = std::any_of(m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return !entry.Off; });
}

bool HeadlessPlayer::TryEntry(Entry& entry, const UIWindow* window)
{
    // A move given up is not tried again until the windows change; the window's other moves are.
    if (entry.Off || entry.GaveWay)
    {
        return false;
    }
    MoveTarget& target = entry.Target;
    target.Node = nullptr;
    target.Press = nullptr;
    target.OnTapped = nullptr;
    target.SayPrefix = nullptr;
    target.Text.clear();
    target.IsDialog = false;
    target.HoldsRealTime = false;
    return entry.Move->Find(window, entry.Nodes, target) && (target.Node != nullptr || target.Press);
}

void HeadlessPlayer::FindTopWindow()
{
    m_TopWindow.clear();
    m_TopEntries.clear();
    const WindowStack* stack = WindowStack::Current();
    if (stack == nullptr)
    {
        return;
    }
    const UIWindow* top = Game::StackWindowHost::TopCandidate(*stack, false);
    if (top == nullptr)
    {
        return;
    }
    m_TopWindow = top->WindowName();
    // The character hub is a strip of tabs over its page window: the page's moves come first, then
    // the strip's.
    static const std::string hub = std::string(FullNamePrefix) + "UISlimeTab";
    if (m_TopWindow == hub)
    {
        for (const char* page : UI::UISlimeTab::TabWindows)
        {
            if (stack->GetWindow(page) == nullptr)
            {
                continue;
            }
            for (Entry& entry : m_Entries)
            {
                if (entry.WindowName == page)
                {
                    m_TopEntries.push_back(&entry);
                }
            }
        }
    }
    for (Entry& entry : m_Entries)
    {
        if (!entry.WindowName.empty() && entry.WindowName == m_TopWindow)
        {
            m_TopEntries.push_back(&entry);
        }
    }
    // The tab bar lies along the bottom of the main page without covering it: while the bar is on
    // top, a person plays the main page's windows (layer 0: the main screen, the board and its
    // popups) above it too, the topmost first.
    static const std::string tabBar = std::string(FullNamePrefix) + "UIMainTab";
    if (m_TopWindow == tabBar)
    {
        m_PageEntries.clear();
        for (Entry& entry : m_Entries)
        {
            const UI::WindowRow* row = entry.WindowName.empty() ? nullptr : UI::FindWindowRow(entry.Move->Window);
            const UIWindow* window = row != nullptr && row->Layer == 0 ? stack->GetWindow(entry.WindowName) : nullptr;
            if (window != nullptr)
            {
                m_PageEntries.emplace_back(window->Depth(), &entry);
            }
        }
        std::stable_sort(m_PageEntries.begin(), m_PageEntries.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, entry] : m_PageEntries)
        {
            m_TopEntries.push_back(entry);
        }
    }
    // A window with moves of its own is theirs; any other popup is closed.
    if (m_TopEntries.empty())
    {
        for (Entry& entry : m_Entries)
        {
            if (entry.Move->Window == AnyPopup)
            {
                m_TopEntries.push_back(&entry);
            }
        }
    }
}

HeadlessPlayer::Entry* HeadlessPlayer::Choose()
{
    if (!m_AnyOn)
    {
        return nullptr;
    }
    for (Entry& entry : m_Entries)
    {
        if (entry.Patch && TryEntry(entry, nullptr))
        {
            return &entry;
        }
    }
    const WindowStack* stack = WindowStack::Current();
    if (stack == nullptr)
    {
        return nullptr;
    }
    if (m_StackChanged)
    {
        // Other windows: what was in the way may have gone, so a given-up tap is tried anew.
        m_StackChanged = false;
        m_ProgressAt = m_Now;
        m_GaveWay = false;
        m_Taken = 0;
        for (Entry& entry : m_Entries)
        {
            entry.GaveWay = false;
        }
        FindTopWindow();
    }
    auto shown = [](const UIWindow* window)
    { return window != nullptr && window->IsPrepared() && window->Visible() && window->Panel() != nullptr; };
    for (Entry& entry : m_Entries)
    {
        // Before the window lookup, which costs more than the flags.
        if (entry.Overlay && !entry.Off && !entry.GaveWay)
        {
            const UIWindow* window = stack->GetWindow(entry.WindowName);
            if (shown(window) && TryEntry(entry, window))
            {
                return &entry;
            }
        }
    }
    // A main tutorial step's mask or dialog covers the screen: only its own moves play.
    if (m_TopWindow.empty() || Guide::HoldsScreen(*stack))
    {
        return nullptr;
    }
    const UIWindow* top = stack->GetWindow(m_TopWindow);
    if (!shown(top))
    {
        return nullptr;
    }
    // The main page's two panels lie side by side: after a move in one, the other's moves come
    // first, so that a board that always has a chest to buy leaves the screen above it its turns.
    for (const bool lastPanelToo : {false, true})
    {
        for (Entry* entry : m_TopEntries)
        {
            if (entry->Off || entry->GaveWay ||
                (!lastPanelToo && !m_LastPagePanel.empty() && entry->WindowName == m_LastPagePanel))
            {
                continue;
            }
            const UIWindow* window = entry->WindowName.empty() || entry->WindowName == m_TopWindow
                                         ? top
                                         : stack->GetWindow(entry->WindowName);
            if (shown(window) && TryEntry(*entry, window))
            {
                return entry;
            }
        }
        if (m_LastPagePanel.empty())
        {
            break;
        }
    }
    // A popup whose own moves have found nothing to do for a while is closed, as a person gives up
    // on a window that offers nothing more.
    if (m_Now - m_ProgressAt >= IdleGiveUpSeconds)
    {
        for (Entry& entry : m_Entries)
        {
            if (entry.Move->Window == AnyPopup && TryEntry(entry, top))
            {
                return &entry;
            }
        }
    }
    return nullptr;
}

void HeadlessPlayer::Counted(Entry& entry)
{
    ++entry.Played;
    m_ProgressAt = m_Now;
    static const std::string panels[] = {std::string(FullNamePrefix) + "UIMain",
                                         std::string(FullNamePrefix) + "UIMainCombine"};
    if (std::find(std::begin(panels), std::end(panels), entry.WindowName) != std::end(panels))
    {
        m_LastPagePanel = entry.WindowName;
    }
}

std::optional<Vector2> HeadlessPlayer::TapPoint(GameObject& node) const
{
    const std::optional<Vector2> centre = TestPointer::ScreenCenter(node);
    if (!centre || TakenByTarget(m_Pointer.HitAt(*centre)))
    {
        return centre;
    }
    // Something lies over the middle (a bubble over a backdrop): a person taps where the control
    // shows, near one of its corners.
    const RectTransform* rect = node.GetRectTransform();
    const ICamera* camera = nullptr;
    for (const Transform* t = rect; t != nullptr; t = t->Parent())
    {
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            camera = canvas->EventCamera();
            break;
        }
    }
    const Rect area = rect->GetRect();
    constexpr float Inset = 0.1f;
    const Vector2 corners[] = {{Inset, Inset}, {1 - Inset, Inset}, {Inset, 1 - Inset}, {1 - Inset, 1 - Inset}};
    for (const Vector2 at : corners)
    {
        const Vector3 world =
            rect->TransformPoint(Vector3(area.x + area.width * at.x, area.y + area.height * at.y, 0));
        const Vector2 screen = camera != nullptr ? camera->WorldToScreenPoint(world).XY() : world.XY();
        if (TakenByTarget(m_Pointer.HitAt(screen)))
        {
            return screen;
        }
    }
    return centre;
}

bool HeadlessPlayer::TakenByTarget(const GameObject* hit) const
{
    const GameObject* target = m_CurrentNode.Get();
    if (hit == nullptr || target == nullptr)
    {
        return false;
    }
    for (const Transform* t = &hit->GetTransform(); t != nullptr; t = t->Parent())
    {
        if (&t->GetGameObject() == target)
        {
            return true;
        }
    }
    return false;
}

void HeadlessPlayer::Forget()
{
    m_Current = nullptr;
    m_CurrentNode = nullptr;
    m_CurrentText.clear();
    m_CurrentPressOnly = false;
    m_Taken = 0;
    m_GaveWay = false;
}

void HeadlessPlayer::Look(double now)
{
    m_Now = now;
    if (m_Down && now < m_HoldUntil)
    {
        return;
    }
    if (m_Down && m_DragMove < m_DragMoves)
    {
        // A drag's moves, one a frame, evenly to its end.
        ++m_DragMove;
        const float share = static_cast<float>(m_DragMove) / static_cast<float>(m_DragMoves);
        m_Pointer.Move(m_DownAt + (m_DragTo - m_DownAt) * share);
        return;
    }
    if (m_Down)
    {
        // The tap's second half: up where it went down (a drag: where it ended).
        m_Down = false;
        m_HoldUntil = -1;
        m_Pointer.Up(m_DragMoves > 0 ? m_DragTo : m_DownAt);
        m_DragMoves = 0;
        if (m_Current != nullptr && TakenByTarget(m_DownHit.Get()))
        {
            Counted(*m_Current);
            if (m_Current->Target.OnTapped)
            {
                m_Current->Target.OnTapped();
            }
            Forget();
            m_RestUntil = now + m_Timing.Pause;
        }
        else if (m_Current != nullptr)
        {
            // Not counted; tried again after a pause, until the player gives way.
            if (++m_Taken >= m_Timing.Tries)
            {
                m_GaveWay = true;
                m_Current->GaveWay = true;
                const GameObject* hit = m_DownHit.Get();
                Log::Warning("Player: " + std::to_string(m_Taken) + " taps of \"" +
                             std::string(m_Current->Move->Name) + "\" in " +
                             std::string(m_Current->Move->Window) + " were taken by " +
                             (hit != nullptr ? "\"" + hit->Name() + "\"" : std::string("nothing")) +
                             "; it gives way");
            }
            m_Since = now - (m_Current->Target.IsDialog ? m_Timing.AnswerDelay : m_Timing.Pause) + m_Timing.Pause;
        }
        m_DownHit = nullptr;
        return;
    }
    if (now < m_RestUntil)
    {
        return;
    }
    Entry* entry = Choose();
    if (entry == nullptr)
    {
        Forget();
        return;
    }
    const MoveTarget& target = entry->Target;
    const bool pressOnly = target.Node == nullptr;
    if (entry != m_Current || m_CurrentNode.Get() != target.Node || pressOnly != m_CurrentPressOnly ||
        m_CurrentText != target.Text)
    {
        // Something new on screen: read it first.
        Forget();
        m_Current = entry;
        m_CurrentNode = target.Node;
        m_CurrentText = target.Text;
        m_CurrentPressOnly = pressOnly;
        m_Since = now;
        if (target.SayPrefix != nullptr)
        {
            m_Say(target.SayPrefix + target.Text);
        }
        return;
    }
    if (m_GaveWay || now - m_Since < (target.IsDialog ? m_Timing.AnswerDelay : m_Timing.Pause))
    {
        return;
    }
    if (pressOnly)
    {
        const std::function<void()> press = target.Press;
        Counted(*entry);
        if (target.OnTapped)
        {
            target.OnTapped();
        }
        Forget();
        m_RestUntil = now + m_Timing.Pause;
        press();
        return;
    }
    const std::optional<Vector2> at = target.Drag ? std::optional<Vector2>(target.DragFrom) : TapPoint(*target.Node);
    if (!at)
    {
        m_GaveWay = true;
        entry->GaveWay = true;
        Log::Warning("Player: \"" + std::string(entry->Move->Name) + "\" in " + std::string(entry->Move->Window) +
                     " has no place on screen to tap; it gives way");
        return;
    }
    m_DownHit = m_Pointer.HitAt(*at);
    m_DownAt = *at;
    m_Down = true;
    m_DragMove = 0;
    m_DragMoves = target.Drag ? std::max(target.DragMoves, 1) : 0;
    m_DragTo = target.DragTo;
    m_HoldUntil = !target.Drag && target.HoldSeconds > 0 ? now + target.HoldSeconds : -1;
    m_Pointer.Down(*at);
}

bool HeadlessPlayer::HoldsRealTime() const
{
    return m_Current != nullptr && !m_GaveWay && m_Current->Target.HoldsRealTime;
}

std::string HeadlessPlayer::Played() const
{
    std::string list;
    for (const Entry& entry : m_Entries)
    {
        if (entry.Played > 0)
        {
            if (!list.empty())
            {
                list += ',';
            }
            list += std::string(entry.Move->Name) + ":" + std::to_string(entry.Played);
        }
    }
    return list;
}

}  // namespace Ostrand::App
