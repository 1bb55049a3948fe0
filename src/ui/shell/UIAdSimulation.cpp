#include "ui/shell/UIAdSimulation.h"

#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UIAdSimulation::OnCreate()
{
    Comps.mBtnReceive->OnClick().AddListener([this] { OnBtnReceiveClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIAdSimulation::OnOpen() { _action = UserDatas().Get<IAdSimulateAction*>(0, nullptr); }

void UIAdSimulation::OnBtnReceiveClicked()
{
    // Closed before the requester is told, so a window the requester opens is not closed with it.
    IAdSimulateAction* action = _action;
    _action = nullptr;
    if (action != nullptr)
    {
        action->OnAdSimulateComplete();
    }
    UniWindowHelper::CloseWindow(WindowName());
    UniWindowHelper::CloseWindow<UICommAdTip>();
}

void UIAdSimulation::OnBtnCloseClicked() { UniWindowHelper::CloseWindow(WindowName()); }

void UIAdSimulation::OnClose() { _action = nullptr; }

}  // namespace Ostrand::UI
