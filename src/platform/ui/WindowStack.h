#pragma once

#include "platform/AsyncOperation.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/TypeName.h"
#include "platform/ui/UIWindow.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

class GameObject;

// Notifications of the window stack on the event bus, delivered on the frame after the change.
struct UIWindowOpened
{
    std::string WindowName;
};
struct UIWindowClosed
{
    std::string WindowName;
};

// What the stack needs to make a window of a class.
struct WindowType
{
    std::string Name;
    int Layer = 0;
    bool FullScreen = false;
    std::function<std::unique_ptr<UIWindow>()> Make;

    template <class T>
    static WindowType Of()
    {
        return {TypeName<T>(), T::Layer, T::FullScreen, [] { return std::make_unique<T>(); }};
    }
};

// The pending open of a window: done once its layout is loaded and its hooks have run (a later
// frame). Failed when the layout could not be loaded or bound.
class OpenWindowOperation final : public AsyncOperationBase
{
public:
    UIWindow* Window() const { return m_Window.get(); }
    const std::string& WindowName() const { return m_Name; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    friend class WindowStack;
    WindowStack* m_Stack = nullptr;
    bool m_Ready = false;     // nothing to load: done at the first step
    std::string m_FailText;  // refused at once
    std::shared_ptr<UIWindow> m_Window;
    std::string m_Name;
};

// The stack of open windows over the "Desktop" node of the main canvas, ordered by layer; closed
// windows wait hidden under "DesktopCache" for their next open. Depth = layer + 100 * k for the
// k-th window of a layer (bottom first); child canvases of a panel get depth + 5, + 10 ...
// Windows are visible from the top down to and including the first full-screen one; the ones
// below are hidden (render layer IgnoreRaycast, no pointer hits). One stack is current at a time.
class WindowStack
{
public:
    // Where a layout file comes from: the JSON text for a location, or nullopt to build the layout
    // from the window's holder declaration.
    using LayoutSource = std::function<std::optional<std::string>(const std::string& location)>;
    // The location of a window opened without one, by its full name.
    using LocationRule = std::function<std::string(const std::string& windowName)>;

    explicit WindowStack(Engine& engine);
    ~WindowStack();
    WindowStack(const WindowStack&) = delete;
    WindowStack& operator=(const WindowStack&) = delete;

    static WindowStack* Current();

    // Binds to the "Desktop" and "DesktopCache" children of the main canvas; false (logged) when
    // one is missing.
    bool Initialize(GameObject& mainCanvas);
    bool IsInitialized() const { return m_Desktop.Get() != nullptr; }
    GameObject* Desktop() const { return m_Desktop.Get(); }
    GameObject* DesktopCache() const { return m_Cache.Get(); }
    void SetLayoutSource(LayoutSource source) { m_Source = std::move(source); }
    void SetLocationRule(LocationRule rule) { m_LocationRule = std::move(rule); }

    void Register(WindowType type);
    template <class T>
    void Register()
    {
        Register(WindowType::Of<T>());
    }
    const WindowType* FindType(const std::string& name) const;

    // Opens the window (reusing the open or cached instance) with the user data. The operation
    // finishes on a later frame; a second open while the first is loading shares its operation.
    std::shared_ptr<OpenWindowOperation> OpenWindowAsync(const std::string& windowName, UserData userData = {},
                                                         const std::string& location = {});
    template <class T>
    std::shared_ptr<OpenWindowOperation> OpenWindowAsync(UserData userData = {}, const std::string& location = {})
    {
        Register<T>();
        return OpenWindowAsync(TypeName<T>(), std::move(userData), location);
    }

    // Closes an open window to the cache; nothing when it is not open.
    void CloseWindow(const std::string& windowName);
    template <class T>
    void CloseWindow()
    {
        CloseWindow(TypeName<T>());
    }

    UIWindow* GetWindow(const std::string& windowName) const;
    template <class T>
    T* GetWindow() const
    {
        return dynamic_cast<T*>(GetWindow(TypeName<T>()));
    }
    bool HasWindow(const std::string& windowName) const { return GetWindow(windowName) != nullptr; }
    template <class T>
    bool HasWindow() const
    {
        return HasWindow(TypeName<T>());
    }
    // Changes whenever the open windows change, and no other stack of the process ever shows the
    // same value: an answer about the open windows stays true while it stays the same.
    std::uint64_t OpenEdits() const { return m_OpenEdits; }
    // The open windows, bottom first.
    std::vector<UIWindow*> Windows() const;
    // The topmost open window, or null.
    UIWindow* TopWindow() const;
    // The last open window of a layer (only full-screen ones when asked, never one named `skip`),
    // or null.
    UIWindow* TopWindowOfLayer(int layer, bool fullScreenOnly = false, std::string_view skip = {}) const;

    bool IsCached(const std::string& windowName) const { return m_Cached.contains(windowName); }
    // Discards every cached window (destroy hooks run; the next open makes a new instance).
    void DiscardCachedWindows();

    // Per frame (the engine calls these through its hooks): frame hooks of the open windows, and
    // delivery of the notifications posted before this frame.
    void Update();
    void DeliverNotifications();

private:
    friend class OpenWindowOperation;

    bool FinishLoad(OpenWindowOperation& operation);
    void Place(const std::shared_ptr<UIWindow>& window);
    void Refresh();
    void ApplyDepth(UIWindow& window, int depth);
    void ApplyVisible(UIWindow& window, bool visible);
    void RunOpen(UIWindow& window, UserData userData);
    void Post(bool opened, const std::string& name);
    std::shared_ptr<OpenWindowOperation> Start(std::shared_ptr<OpenWindowOperation> operation);
    template <class F>
    void Guarded(const UIWindow& window, const char* hook, F&& call);
    void Discard(const std::shared_ptr<UIWindow>& window);
    void Release(std::shared_ptr<UIWindow> window);

    Engine& m_Engine;
    WindowStack* m_Previous;
    ObjectRef<GameObject> m_Desktop;
    ObjectRef<GameObject> m_Cache;
    LayoutSource m_Source;
    LocationRule m_LocationRule;
    std::map<std::string, WindowType> m_Types;
    std::vector<std::shared_ptr<UIWindow>> m_Open;  // bottom first, ordered by layer
    std::vector<UIWindow*> m_Updating;  // the frame hooks' list, kept for its room
    // The frame hooks' list holds plain pointers, so a window the stack lets go of while a pass runs
    // (a hook that discards the cache, its own window in it) is only freed once the pass is over.
    int m_Passes = 0;
    std::vector<std::shared_ptr<UIWindow>> m_Released;
    void Edited();
    std::uint64_t m_OpenEdits = 0;  // taken from a count of the changes of every stack's m_Open
    std::map<std::string, std::shared_ptr<UIWindow>> m_Cached;
    std::map<std::string, std::shared_ptr<OpenWindowOperation>> m_Loading;
    std::map<std::string, UserData> m_LoadingData;
    std::map<std::string, std::string> m_LoadingLocation;
    struct Notice
    {
        std::int64_t frame;
        bool opened;
        std::string name;
    };
    std::vector<Notice> m_Posted;  // delivered from the frame after they were posted
    FrameHookId m_UpdateHook = 0;
    FrameHookId m_NotifyHook = 0;
};

}  // namespace Ostrand::Platform
