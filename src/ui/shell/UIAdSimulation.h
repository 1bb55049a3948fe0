#pragma once

// A simulated rewarded video: its receive button completes the ad for the window that asked.
// User data: [the requester (IAdSimulateAction*)], or nothing.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdSimulateAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIAdSimulationComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    UIButtonSuper* mBtnReceive = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mBtnReceive", mBtnReceive);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIAdSimulation final : public Platform::UIWindowOf<UIAdSimulationComps>
{
public:
    OSTRAND_WINDOW_ROW(UIAdSimulation)

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnReceiveClicked();
    void OnBtnCloseClicked();

    IAdSimulateAction* _action = nullptr;
};

}  // namespace Ostrand::UI
