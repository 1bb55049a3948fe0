/*
 * Passes window calls on to UniWindowHelper and keeps no state of its own. Only an open first
 * checks for a current window stack and goes to StackWindowHost when there is none.
 */
#include "ui/shell/ShellWindowHost.h"

#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

std::shared_ptr<Platform::AsyncOperationBase> ShellWindowHost::OpenWindowAsync(const std::string& windowName,
                                                                               Platform::UserData userData)
{
    if (Platform::WindowStack::Current() == nullptr)
    {
        // The stack's host refuses the open with an operation the caller can wait on.
        return Game::StackWindowHost::Shared().OpenWindowAsync(windowName, std::move(userData));
    }
    return UniWindowHelper::OpenWindowAsync(windowName, std::move(userData));
}

void ShellWindowHost::CloseWindow(const std::string& windowName)
{
    UniWindowHelper::CloseWindow(windowName);
}

bool ShellWindowHost::HasWindow(const std::string& windowName) const
{
    return UniWindowHelper::HasWindow(windowName);
}

bool ShellWindowHost::CheckTopWindowName(const std::string& windowName) const
{
    return UniWindowHelper::CheckTopWindowName(windowName);
}

void ShellWindowHost::SwitchUICullingMask(bool isNormal)
{
    UniWindowHelper::SwitchUICullingMask(isNormal);
}

// The instance is built on the first call, once even if several threads arrive together, and lives
// until the program exits, so a reference to it can be kept by whoever installs it as the current
// host.
ShellWindowHost& ShellWindowHost::Shared()
{
    static ShellWindowHost host;
    return host;
}

}  // namespace Ostrand::UI
