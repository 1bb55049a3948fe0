/*
 * Reports the window by its short name on opening, and lets the close button close it by full
 * name.
 */
#include "ui/shell/StandInWindow.h"

#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

void StandInWindow::OnCreate()
{
    if (Comps.mBtnClose != nullptr)
    {
        Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    }
}

void StandInWindow::OnOpen()
{
    const std::string& name = WindowName();
    // "A.B.Shop" becomes "Shop"; without a dot, npos + 1 wraps to 0 and the whole name is kept.
    Platform::StandIn(name.substr(name.rfind('.') + 1));
}

void StandInWindow::OnBtnCloseClicked()
{
    if (Platform::WindowStack* stack = Platform::WindowStack::Current())
    {
        stack->CloseWindow(WindowName());
    }
}

}  // namespace Ostrand::UI
