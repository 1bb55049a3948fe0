#pragma once

#include <memory>
#include <string>

#include "core/data/LocalDataKeys.h"
#include "platform/AsyncOperation.h"
#include "platform/ui/UserData.h"

namespace Ostrand::Platform
{
struct WindowType;
class UIWindow;
class WindowStack;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{

// The window calls of the rules, by full type name ("Ostrand.UI.UIGuide"), so the rules need not
// know the window classes. Openings and closings are announced on the event bus (UIWindowOpened,
// UIWindowClosed) by whoever carries the windows. The UI shell hands its host in at start
// (SetCurrent); until then, and in tests without the shell, the host over the current stack serves.
class UIWindowHost
{
public:
    virtual ~UIWindowHost() = default;

    // The pending open; it fails when the window cannot be made.
    virtual std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                          Platform::UserData userData) = 0;
    // Closes the window when it is open.
    virtual void CloseWindow(const std::string& windowName) = 0;
    virtual bool HasWindow(const std::string& windowName) const = 0;
    // True when the window is open and is the top window: the last window of the first occupied
    // layer of 15000, 10000 (the resource bar left out), 5000 and 0, only full-screen windows
    // counting when the asked window is full screen. Toasts, overlays and the log never count.
    virtual bool CheckTopWindowName(const std::string& windowName) const = 0;
    // The main camera's culling mask: the normal UI (true) or the market mini-game's (false).
    virtual void SwitchUICullingMask(bool isNormal) = 0;

    // The host the rules use.
    static UIWindowHost& Current();
    // Hands a host in (null goes back to the stack's host). The caller keeps it alive while set.
    static void SetCurrent(UIWindowHost* host);
};

// The windows of the current window stack.
class StackWindowHost final : public UIWindowHost
{
public:
    static constexpr const char* ResBarName = "Ostrand.UI.UIResBar";
    // The layers the top-window test looks at, highest first; the others never count.
    static constexpr int TopTestLayers[] = {15000, 10000, 5000, 0};
    static constexpr int NormalCullingMask =
        Constants::EngineLayer::UICommon | Constants::EngineLayer::UI | Constants::EngineLayer::IgnoreRaycast;
    static constexpr int MarketCullingMask =
        Constants::EngineLayer::UICommon | Constants::EngineLayer::UIAdditional | Constants::EngineLayer::IgnoreRaycast;

    std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                  Platform::UserData userData) override;
    void CloseWindow(const std::string& windowName) override;
    bool HasWindow(const std::string& windowName) const override;
    bool CheckTopWindowName(const std::string& windowName) const override;
    void SwitchUICullingMask(bool isNormal) override;

    // The top window of the test above, or null when no counted layer holds one.
    static Platform::UIWindow* TopCandidate(const Platform::WindowStack& stack, bool fullScreenOnly);
    static bool CheckTopWindowName(const Platform::WindowStack& stack, const std::string& windowName);
    // Sets the main camera's mask; logged when there is no main camera.
    static void SetMainCullingMask(bool isNormal);

    // Makes a window class known to the current stack unless a class of that name already is.
    static void RegisterIfMissing(const Platform::WindowType& type);
    // The one host over the current stack.
    static StackWindowHost& Shared();
};

}  // namespace Ostrand::Game
