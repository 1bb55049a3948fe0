#pragma once

// The side menu the main screen's menu button opens: settings, player decoration, progress
// ranking, mail and power saving, with their lock marks and badges. Its panel pops in and out.

#include "config/enums/SystemUnLockType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIMenuComps
{
    Platform::Button* mOBtnClose = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnSetting = nullptr;
    UIButtonSuper* mBtnPlayerDeco = nullptr;
    Game::RedPointComps mRedPointCompsPlayerDeco;
    Platform::RectTransform* mTransDecoLock = nullptr;
    UIButtonSuper* mBtnRanking = nullptr;
    Platform::RectTransform* mTransRankingLock = nullptr;
    UIButtonSuper* mBtnMail = nullptr;
    Game::RedPointComps mRedPointCompsMailRed;
    Platform::RectTransform* mTransMailLock = nullptr;
    UIButtonSuper* mBtnPower = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnClose", mOBtnClose);
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnSetting", mBtnSetting);
        v.Field("mBtnPlayerDeco", mBtnPlayerDeco);
        v.Field("mRedPointCompsPlayerDeco", mRedPointCompsPlayerDeco);
        v.Field("mTransDecoLock", mTransDecoLock);
        v.Field("mBtnRanking", mBtnRanking);
        v.Field("mTransRankingLock", mTransRankingLock);
        v.Field("mBtnMail", mBtnMail);
        v.Field("mRedPointCompsMailRed", mRedPointCompsMailRed);
        v.Field("mTransMailLock", mTransMailLock);
        v.Field("mBtnPower", mBtnPower);
    }
};

class UIMenu final : public Platform::UIWindowOf<UIMenuComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMenu)

    void CheckSystemUnLock();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void OnBtnCloseClicked();
    void OnBtnPlayerDecoClicked();
    void OnBtnRankingClicked();
    void OnBtnMailClicked();
    void OnBtnPowerClicked();
    // Shows the lock's tip when the feature is locked; true then.
    static bool TipWhenLocked(Cfg::SystemUnLockType type);
};

}  // namespace Ostrand::UI
