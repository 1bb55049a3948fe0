#pragma once

// The watch-an-ad prompt every ad button opens: its get button grants at once when the remove-ads
// item is owned, else plays a rewarded video, else says that none is ready. When the reward is due
// it is announced and the asking window is told once, through IAdAction.
//
// User data: [the asking window or cell (IAdAction*), its ad row (const CfgAdConfig*), optional
// prompt text].

#include <string>

#include "config/output/CfgAdConfig.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/IAdSimulateAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UICommAdTipComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmptip = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnGet = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mTmptip", mTmptip);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnGet", mBtnGet);
    }
};

class UICommAdTip final : public Platform::UIWindowOf<UICommAdTipComps>, public IAdSimulateAction
{
public:
    OSTRAND_WINDOW_ROW(UICommAdTip)

    // The position label of this prompt's videos; rewards for other labels are not its own.
    static constexpr const char* ADPOS_REWARD_KEY = "UICommAdTip";
    static constexpr int DefaultTextId = 501006;

    void OnAdSimulateComplete() override;

    const IAdAction* Requester() const { return adAction; }
    const Cfg::Output::CfgAdConfig* AdConfig() const { return adConfig; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnBtnGetClicked();
    void OnBtnCloseClicked();
    void OnSdkAdRewarded(const std::string& pos);
    void GetReward();
    void Unsubscribe();
    Platform::Routine CloseUnasked();
    void Arrange();

    IAdAction* adAction = nullptr;
    const Cfg::Output::CfgAdConfig* adConfig = nullptr;
    int sdkListener = 0;
    Platform::RoutineHandle closeRoutine;
};

}  // namespace Ostrand::UI
