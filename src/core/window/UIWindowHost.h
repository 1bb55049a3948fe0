#pragma once

#include <memory>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/ui/UserData.h"

namespace Ostrand::Platform
{
struct WindowType;
}

namespace Ostrand::Game
{

// The window calls of the guides and the pop-up queue, by full type name ("Ostrand.UI.UIGuide"), so
// the rules need not know the window classes. Openings and closings are announced on the event bus
// (UIWindowOpened, UIWindowClosed) by whoever carries the windows.
class UIWindowHost
{
public:
    virtual ~UIWindowHost() = default;

    // The pending open; it fails when the window cannot be made.
    virtual std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                          Platform::UserData userData) = 0;
    // Closes the window when it is open.
    virtual void CloseWindow(const std::string& windowName) = 0;
    // True when the window is open and is the top window of the highest occupied layer, the
    // resource bar not counted.
    virtual bool CheckTopWindowName(const std::string& windowName) const = 0;
};

// The windows of the current window stack.
class StackWindowHost final : public UIWindowHost
{
public:
    static constexpr const char* ResBarName = "Ostrand.UI.UIResBar";

    std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                  Platform::UserData userData) override;
    void CloseWindow(const std::string& windowName) override;
    bool CheckTopWindowName(const std::string& windowName) const override;

    // Makes a window class known to the current stack unless a class of that name already is.
    static void RegisterIfMissing(const Platform::WindowType& type);
    // The one host over the current stack.
    static StackWindowHost& Shared();
};

}  // namespace Ostrand::Game
