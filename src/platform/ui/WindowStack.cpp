/*
 * Opens, orders, hides, closes and caches windows by name. A request for an open or cached window
 * is served at once; for a new one the instance joins the order and an OpenWindowOperation is left
 * to build its layout through FinishLoad. Place sorts m_Open by layer, and Refresh derives depths
 * and visibility from that order, so it has to follow a change to the list. Hooks can open and
 * close windows in the middle of these steps, which is why lists are copied or emptied before
 * hooks run.
 */
#include "platform/ui/WindowStack.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"

#include <algorithm>
#include <exception>

namespace Ostrand::Platform
{

namespace
{

// The stack constructed last; each one remembers its predecessor and puts it back when destroyed
// while current.
WindowStack* CurrentStack = nullptr;
// Stacks live on the main thread; one count for all keeps OpenEdits values unique between stacks.
std::uint64_t openEditsCount = 0;

std::string ShortName(const std::string& name)
{
    // "Ostrand.UI.UIMain" gives "UIMain". Without a dot rfind returns npos, which wraps to 0 on
    // adding 1, so the whole name comes back.
    return name.substr(name.rfind('.') + 1);
}

// The panel's own canvas first, then its child canvases in hierarchy order.
void CollectCanvases(Transform& t, std::vector<Canvas*>& out)
{
    // Few nodes carry a canvas: the kept lookup answers for the rest without a cast per component.
    const GameObject& go = t.GetGameObject();
    if (go.GetComponent<Canvas>() != nullptr)
        for (const auto& c : go.Components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()))
                out.push_back(canvas);
    for (Transform* child : t.Children())
        CollectCanvases(*child, out);
}

}  // namespace

void OpenWindowOperation::OnStart()
{
    // OpenWindowAsync returns an operation even for a request it refuses, so the caller learns of
    // the refusal here, as with a failed load.
    if (!m_FailText.empty())
    {
        SetError(m_FailText);
        SetStatus(EOperationStatus::Failed);
    }
}

void OpenWindowOperation::OnUpdate()
{
    if (m_Ready)
    {
        SetStatus(EOperationStatus::Succeed);
        return;
    }
    if (m_Stack == nullptr)
    {
        SetError("the window stack is gone");
        SetStatus(EOperationStatus::Failed);
        return;
    }
    m_Stack->FinishLoad(*this);
}

WindowStack::WindowStack(Engine& engine) : m_Engine(engine), m_Previous(CurrentStack)
{
    Edited();
    CurrentStack = this;
    m_UpdateHook = engine.AddFrameHook(FramePhase::Singletons, [this] { Update(); });
    m_NotifyHook = engine.AddFrameHook(FramePhase::Posted, [this] { DeliverNotifications(); });
}

WindowStack::~WindowStack()
{
    m_Engine.RemoveFrameHook(m_UpdateHook);
    m_Engine.RemoveFrameHook(m_NotifyHook);
    // Operations can outlive the stack; with the pointer cleared, their next update fails instead
    // of calling into a destroyed stack.
    for (auto& [name, op] : m_Loading)
        op->m_Stack = nullptr;
    if (CurrentStack == this)
        CurrentStack = m_Previous;
}

void WindowStack::Edited()
{
    m_OpenEdits = ++openEditsCount;
}

WindowStack* WindowStack::Current()
{
    return CurrentStack;
}

bool WindowStack::Initialize(GameObject& mainCanvas)
{
    Transform* desktop = mainCanvas.GetTransform().Find("Desktop");
    Transform* cache = mainCanvas.GetTransform().Find("DesktopCache");
    // Both nodes are needed: open panels hang under the first, closed ones under the second. On
    // failure neither field is touched.
    if (desktop == nullptr || cache == nullptr)
    {
        Log::Error("WindowStack: \"" + mainCanvas.Name() + "\" has no \"Desktop\" and \"DesktopCache\" children");
        return false;
    }
    m_Desktop = &desktop->GetGameObject();
    m_Cache = &cache->GetGameObject();
    return true;
}

void WindowStack::Register(WindowType type)
{
    // Copied first because the type is then moved from. A second registration under the same name
    // leaves the earlier one in place.
    const std::string name = type.Name;
    m_Types.emplace(name, std::move(type));
}

const WindowType* WindowStack::FindType(const std::string& name) const
{
    auto it = m_Types.find(name);
    return it == m_Types.end() ? nullptr : &it->second;
}

// Only std::exception and types derived from it are caught; after logging, the caller goes on as
// if the hook had returned.
template <class F>
void WindowStack::Guarded(const UIWindow& window, const char* hook, F&& call)
{
    // A fault in one window's hook is logged; the stack and the other windows go on.
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Log::Exception(window.WindowName() + " " + hook + ": " + e.what());
    }
}

std::shared_ptr<OpenWindowOperation> WindowStack::Start(std::shared_ptr<OpenWindowOperation> operation)
{
    m_Engine.Operations().StartOperation(operation);
    return operation;
}

std::shared_ptr<OpenWindowOperation> WindowStack::OpenWindowAsync(const std::string& windowName, UserData userData,
                                                                  const std::string& location)
{
    auto operation = std::make_shared<OpenWindowOperation>();
    operation->m_Stack = this;
    operation->m_Name = windowName;
    const WindowType* type = FindType(windowName);
    if (type == nullptr || !IsInitialized())
    {
        operation->m_FailText = type == nullptr ? "window " + windowName + " is not registered"
                                                : "the window stack is not initialized";
        Log::Error("OpenWindowAsync: " + operation->m_FailText);
        return Start(operation);
    }

    // A second request while the layout loads joins the running operation: its user data replaces
    // the earlier data and its location is ignored.
    if (auto loading = m_Loading.find(windowName); loading != m_Loading.end())
    {
        m_LoadingData[windowName] = std::move(userData);
        auto it = std::find(m_Open.begin(), m_Open.end(), loading->second->m_Window);
        if (it != m_Open.end())
            Place(*it);
        else
            Place(loading->second->m_Window);  // closed while loading: open again when it arrives
        return loading->second;
    }

    std::shared_ptr<UIWindow> window;
    if (auto it = std::find_if(m_Open.begin(), m_Open.end(), [&](const auto& w) { return w->m_Name == windowName; });
        it != m_Open.end())
    {
        window = *it;
    }
    else if (auto cached = m_Cached.find(windowName); cached != m_Cached.end())
    {
        window = cached->second;
        m_Cached.erase(cached);
        if (GameObject* panel = window->Panel())
        {
            // Back under the desktop before Place, which gives sibling positions only to panels
            // found there.
            panel->GetTransform().SetParent(&m_Desktop->GetTransform(), false);
            panel->SetActive(true);
        }
    }

    if (window)
    {
        Place(window);
        Refresh();
        RunOpen(*window, std::move(userData));
        Post(true, windowName);
        operation->m_Window = window;
        operation->m_Ready = true;
        return Start(operation);
    }

    window = std::shared_ptr<UIWindow>(type->Make());
    window->m_Name = type->Name;
    window->m_Layer = type->Layer;
    window->m_FullScreen = type->FullScreen;
    operation->m_Window = window;
    // The window takes its place before its layout exists, so one of the same layer opened
    // meanwhile ends up above it. Until the layout loads, GetWindow returns it with a null panel.
    Place(window);
    m_Loading[windowName] = operation;
    m_LoadingData[windowName] = std::move(userData);
    m_LoadingLocation[windowName] = location.empty() && m_LocationRule ? m_LocationRule(windowName) : location;
    return Start(operation);
}

bool WindowStack::FinishLoad(OpenWindowOperation& operation)
{
    const std::string name = operation.m_Name;
    std::shared_ptr<UIWindow> window = operation.m_Window;
    UserData userData = std::move(m_LoadingData[name]);
    const std::string location = m_LoadingLocation[name];
    // The map may hold the last reference to the operation; this one keeps it alive until the
    // function returns.
    std::shared_ptr<OpenWindowOperation> keep = m_Loading[name];
    // Forgotten before any hook runs, so a request made from the create hook does not join a load
    // that is already finishing.
    m_Loading.erase(name);
    m_LoadingData.erase(name);
    m_LoadingLocation.erase(name);
    const bool stillOpen = std::find(m_Open.begin(), m_Open.end(), window) != m_Open.end();

    auto fail = [&](const std::string& error) {
        Log::Error(error);
        std::erase(m_Open, window);
        Edited();
        // A frame pass in progress may still list this window by raw pointer, so Release keeps it
        // until the pass ends.
        Release(window);
        Refresh();
        operation.SetError(error);
        operation.SetStatus(EOperationStatus::Failed);
        return false;
    };
    if (!IsInitialized())
        return fail("Layout of " + name + ": the window stack lost its desktop");

    Transform& parent = stillOpen ? m_Desktop->GetTransform() : m_Cache->GetTransform();
    GameObject* panel = nullptr;
    std::string error;
    // No source, or a source without text for this location, falls through to a generated layout.
    // Text that cannot be instantiated is an error and does not fall through.
    if (m_Source)
        if (std::optional<std::string> text = m_Source(location))
        {
            panel = LayoutJson::Instantiate(*text, &parent, &error);
            if (panel == nullptr)
                return fail("Layout of " + name + ": " + error);
        }
    if (panel == nullptr)
    {
        const BindingDeclaration* declaration = window->Declaration();
        panel = declaration ? &LayoutBuilder::Build(*declaration, ShortName(name), &parent)
                            : &GameObject::CreateUI(ShortName(name), &parent);
        panel->GetRectTransform()->StretchToParent();
    }
    error = window->BindLayout(*panel);
    if (!error.empty())
    {
        GameObject::DestroyImmediate(panel);
        return fail(error);
    }
    Canvas& canvas = panel->GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    panel->GetOrAddComponent<GraphicRaycaster>();
    panel->SetLayer(RenderLayer::UI);
    window->m_Panel = panel;
    window->m_Depth = -1;  // applied by the next refresh

    Guarded(*window, "create hook", [&] { window->OnCreate(); });
    // Set even if the create hook threw a std::exception, since Guarded logs it and returns. From
    // the next refresh on, a full-screen window covers those below it.
    window->m_Prepared = true;
    // Closed while loading: the operation still succeeds, but the open hook does not run and the
    // window waits in the cache for the next request.
    if (!stillOpen)
    {
        panel->SetActive(false);
        m_Cached[name] = window;
        operation.SetStatus(EOperationStatus::Succeed);
        return true;
    }
    Refresh();
    RunOpen(*window, std::move(userData));
    Post(true, name);
    operation.SetStatus(EOperationStatus::Succeed);
    return true;
}

void WindowStack::Place(const std::shared_ptr<UIWindow>& window)
{
    std::erase(m_Open, window);
    Edited();
    // The window goes in before the first one of a higher layer, on top of its own: with A and B
    // in layer 0 and C in layer 1, a new D in layer 0 gives A, B, D, C.
    auto at = m_Open.end();
    for (auto it = m_Open.begin(); it != m_Open.end(); ++it)
        if ((*it)->m_Layer > window->m_Layer)
        {
            at = it;
            break;
        }
    m_Open.insert(at, window);
    Edited();
    // Keep the panels' sibling order the stack's order.
    int index = 0;
    // The index advances only for panels on the desktop, so a window still loading leaves no gap.
    for (const auto& w : m_Open)
        if (GameObject* panel = w->Panel(); panel && panel->GetTransform().Parent() == &m_Desktop->GetTransform())
            panel->GetTransform().SetSiblingIndex(index++);
}

void WindowStack::ApplyDepth(UIWindow& window, int depth)
{
    GameObject* panel = window.Panel();
    if (panel == nullptr)
    {
        // Without a panel only the number is kept and no hook runs. FinishLoad resets it to -1 so
        // that the refresh after loading sees a change.
        window.m_Depth = depth;
        return;
    }
    std::vector<Canvas*> canvases;
    CollectCanvases(panel->GetTransform(), canvases);
    // Written on each refresh, even at an unchanged depth, so canvases added since get an order
    // too. At depth 200 three canvases get 200, 205 and 210; twenty fit before 300, the next depth
    // in that layer.
    for (size_t i = 0; i < canvases.size(); ++i)
    {
        canvases[i]->SetOverrideSorting(true);
        canvases[i]->SetSortingOrder(depth + 5 * int(i));
    }
    if (window.m_Depth != depth)
    {
        window.m_Depth = depth;
        Guarded(window, "depth hook", [&] { window.OnSortDepth(depth); });
    }
}

void WindowStack::ApplyVisible(UIWindow& window, bool visible)
{
    GameObject* panel = window.Panel();
    if (panel == nullptr || window.m_Visible == visible)
        return;
    window.m_Visible = visible;
    std::vector<Canvas*> canvases;
    CollectCanvases(panel->GetTransform(), canvases);
    // Hiding leaves the panel active and only changes the layer of its canvas nodes and stops its
    // raycasters, so a hidden window still gets frame hooks.
    for (Canvas* c : canvases)
        c->GetGameObject().SetLayer(visible ? RenderLayer::UI : RenderLayer::IgnoreRaycast);
    for (GraphicRaycaster* r : panel->GetComponents<GraphicRaycaster>())
        r->SetEnabled(visible);
    Guarded(window, "visibility hook", [&] { window.OnSetVisible(visible); });
}

void WindowStack::Refresh()
{
    // Hooks may open or close windows; work on a snapshot and skip what left.
    const std::vector<std::shared_ptr<UIWindow>> windows = m_Open;
    std::map<int, int> perLayer;
    // Windows of one layer lie 100 apart: the first three in layer 2000 get 2000, 2100 and 2200.
    for (const auto& w : windows)
        ApplyDepth(*w, w->m_Layer + 100 * perLayer[w->m_Layer]++);
    // Going from the top down, a prepared full-screen window hides everything below it, lower
    // layers included. With A, full-screen B and C from bottom to top, C and B show and A is
    // hidden. A full-screen window still loading covers nothing, so the previous screen stays
    // until the new one is ready.
    bool covered = false;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        UIWindow& w = **it;
        if (std::find(m_Open.begin(), m_Open.end(), *it) == m_Open.end())
            continue;
        ApplyVisible(w, !covered);
        if (w.m_FullScreen && w.m_Prepared)
            covered = true;
    }
}

void WindowStack::RunOpen(UIWindow& window, UserData userData)
{
    // Data and open flag are set before the hook: it can read its data from the window, and a
    // close made inside it is not undone afterwards.
    window.m_UserData = std::move(userData);
    window.m_Open = true;
    Guarded(window, "open hook", [&] { window.OnOpen(); });
}

void WindowStack::CloseWindow(const std::string& windowName)
{
    auto it = std::find_if(m_Open.begin(), m_Open.end(), [&](const auto& w) { return w->m_Name == windowName; });
    if (it == m_Open.end())
        return;
    std::shared_ptr<UIWindow> window = *it;
    if (!window->m_Prepared)
    {
        // Still loading: it goes to the cache when its layout arrives.
        m_Open.erase(it);
        Edited();
        Refresh();
        Post(false, windowName);
        return;
    }
    // Lowered first, so no frame hook runs from here on, while the close hook still finds the
    // window in the open list.
    window->m_Open = false;
    Guarded(*window, "close hook", [&] { window->OnClose(); });
    // Removed by value, because the close hook may have changed the list and left the iterator
    // invalid.
    std::erase(m_Open, window);
    Edited();
    if (GameObject* panel = window->Panel())
    {
        ApplyVisible(*window, true);  // a cached window is not "hidden"; it is closed
        panel->GetTransform().SetParent(&m_Cache->GetTransform(), false);
        panel->SetActive(false);
    }
    m_Cached[windowName] = window;
    Refresh();
    Post(false, windowName);
}

UIWindow* WindowStack::GetWindow(const std::string& windowName) const
{
    for (const auto& w : m_Open)
        if (w->m_Name == windowName)
            return w.get();
    return nullptr;
}

std::vector<UIWindow*> WindowStack::Windows() const
{
    std::vector<UIWindow*> out;
    for (const auto& w : m_Open)
        out.push_back(w.get());
    return out;
}

UIWindow* WindowStack::TopWindow() const
{
    return m_Open.empty() ? nullptr : m_Open.back().get();
}

UIWindow* WindowStack::TopWindowOfLayer(int layer, bool fullScreenOnly, std::string_view skip) const
{
    // Searched from the top, so the first match is the highest one. An empty `skip` excludes no
    // window.
    for (auto it = m_Open.rbegin(); it != m_Open.rend(); ++it)
        if ((*it)->m_Layer == layer && (!fullScreenOnly || (*it)->m_FullScreen) &&
            (skip.empty() || (*it)->m_Name != skip))
            return it->get();
    return nullptr;
}

void WindowStack::Discard(const std::shared_ptr<UIWindow>& window)
{
    Guarded(*window, "destroy hook", [&] { window->OnDestroy(); });
    // The panel goes now, while the window still exists: destroyed only at the end of the frame, the
    // tweens on its widgets would still step this frame, with call-backs into the freed window. The
    // panel is inactive under the cache, so no hook of its own is running.
    GameObject::DestroyImmediate(window->Panel());
    window->m_Panel = nullptr;
    window->m_Prepared = false;
    window->m_Open = false;
}

void WindowStack::DiscardCachedWindows()
{
    // Taken out first: a destroy hook may close an open window into the cache (it waits for the
    // next pass) or open one of these again (it gets a new instance).
    auto cached = std::move(m_Cached);
    // A moved-from map has an unspecified content; clearing makes it an empty cache that the hooks
    // below can fill.
    m_Cached.clear();
    for (auto& [name, window] : cached)
    {
        Discard(window);
        Release(std::move(window));
    }
}

void WindowStack::Release(std::shared_ptr<UIWindow> window)
{
    // Outside a pass the reference simply ends here. During one, Update's list may hold a raw
    // pointer to the window, so it waits in m_Released.
    if (m_Passes > 0)
        m_Released.push_back(std::move(window));
}

void WindowStack::Post(bool opened, const std::string& name)
{
    m_Posted.push_back({m_Engine.GetTime().FrameCount(), opened, name});
}

void WindowStack::Update()
{
    // The windows open at the start of the frame (a hook may open or close others), in a list kept
    // between frames so that a frame allocates nothing.
    // Taken out while in use: a hook that runs the stack's frame again gets a list of its own.
    std::vector<UIWindow*> windows;
    windows.swap(m_Updating);
    for (const auto& w : m_Open)
        windows.push_back(w.get());
    struct Pass
    {
        WindowStack& stack;
        explicit Pass(WindowStack& s) : stack(s) { ++stack.m_Passes; }
        ~Pass()
        {
            // Passes can nest, and only the outermost frees the released windows, once no pass is
            // still walking its list.
            if (--stack.m_Passes == 0)
                stack.m_Released.clear();
        }
    };
    {
        Pass pass(*this);
        // A window closed by an earlier one's hook is skipped; the search runs only once the list changed.
        const std::uint64_t edits = m_OpenEdits;
        for (UIWindow* w : windows)
            if ((m_OpenEdits == edits ||
                 std::find_if(m_Open.begin(), m_Open.end(), [w](const auto& open) { return open.get() == w; }) !=
                     m_Open.end()) &&
                w->m_Prepared && w->m_Open)
                Guarded(*w, "frame hook", [&] { w->OnUpdate(); });
    }
    windows.clear();
    m_Updating.swap(windows);
}

void WindowStack::DeliverNotifications()
{
    if (m_Posted.empty())
        return;
    const std::int64_t frame = m_Engine.GetTime().FrameCount();
    // Moved out before sending, because a listener may open or close windows and so add to
    // m_Posted.
    std::vector<Notice> due;
    std::erase_if(m_Posted, [&](Notice& n) {
        // A notice posted in frame 10 stays while the count is 10 and goes out at the first
        // delivery in a later frame.
        if (n.frame >= frame)
            return false;
        due.push_back(std::move(n));
        return true;
    });
    for (Notice& n : due)
    {
        if (n.opened)
        {
            UIWindowOpened message{n.name};
            m_Engine.Events().Send(message);
        }
        else
        {
            UIWindowClosed message{n.name};
            m_Engine.Events().Send(message);
        }
    }
}

}  // namespace Ostrand::Platform
