#pragma once

#include "core/window/UIWindowHost.h"

namespace Ostrand::UI
{

// The rules' window calls carried by the shell's helper, so they follow its layout path rule.
// The composition root hands one in with UIWindowHost::SetCurrent.
class ShellWindowHost final : public Game::UIWindowHost
{
public:
    std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                  Platform::UserData userData) override;
    void CloseWindow(const std::string& windowName) override;
    bool HasWindow(const std::string& windowName) const override;
    bool CheckTopWindowName(const std::string& windowName) const override;
    void SwitchUICullingMask(bool isNormal) override;

    static ShellWindowHost& Shared();
};

}  // namespace Ostrand::UI
