#pragma once

// The toasts and the confirm dialog. Opened once at start-up and never closed; everything it shows
// comes from the event bus, so any part of the game can raise a tip without knowing the window.

#include <functional>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/WidgetBindTraits.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct FightPowerChangeEvent;
struct ShowCommonTipsEvent;
struct ShowComfirmTipsEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

// The panel first, then the controls of the power toast, the common tip and the confirm dialog.
struct UITipsComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::CanvasGroup* mGroupTipsPowerChange = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    Platform::Text* mTmpPowerValue = nullptr;
    Platform::Image* mImgArrow = nullptr;
    Platform::Text* mTmpDeltaPowerValue = nullptr;
    Platform::RectTransform* mTransEffPowerChange = nullptr;
    Platform::CanvasGroup* mGroupCommonTips = nullptr;
    Platform::RectTransform* mRectCommonTips = nullptr;
    Platform::Text* mTmpCommonTips = nullptr;
    Platform::RectTransform* mTransConfirmTips = nullptr;
    Platform::Button* mOBtnConfirmTips = nullptr;
    Platform::TweenAnimation* mDAnimConfirmTipsPanel = nullptr;
    Platform::Text* mTmpConfirmTipsTitle = nullptr;
    Platform::Text* mTmpConfirmTips = nullptr;
    UIButtonSuper* mBtnConfirmTipsConfirm = nullptr;
    UIButtonSuper* mBtnConfirmTipsClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mGroupTipsPowerChange", mGroupTipsPowerChange);
        v.Field("mTransContent", mTransContent);
        v.Field("mTmpPowerValue", mTmpPowerValue);
        v.Field("mImgArrow", mImgArrow);
        v.Field("mTmpDeltaPowerValue", mTmpDeltaPowerValue);
        v.Field("mTransEffPowerChange", mTransEffPowerChange);
        v.Field("mGroupCommonTips", mGroupCommonTips);
        v.Field("mRectCommonTips", mRectCommonTips);
        v.Field("mTmpCommonTips", mTmpCommonTips);
        v.Field("mTransConfirmTips", mTransConfirmTips);
        v.Field("mOBtnConfirmTips", mOBtnConfirmTips);
        v.Field("mDAnimConfirmTipsPanel", mDAnimConfirmTipsPanel);
        v.Field("mTmpConfirmTipsTitle", mTmpConfirmTipsTitle);
        v.Field("mTmpConfirmTips", mTmpConfirmTips);
        v.Field("mBtnConfirmTipsConfirm", mBtnConfirmTipsConfirm);
        v.Field("mBtnConfirmTipsClose", mBtnConfirmTipsClose);
    }
};

class UITips final : public Platform::UIWindowOf<UITipsComps>
{
public:
    OSTRAND_WINDOW_ROW(UITips)

    // A confirm dialog is up and not yet answered (its closing animation does not count).
    bool IsConfirmShown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFightPowerChange(Game::FightPowerChangeEvent& message);
    void OnShowCommonTips(Game::ShowCommonTipsEvent& message);
    void OnShowConfirmTips(Game::ShowComfirmTipsEvent& message);
    void OnBackdrop();
    void OnConfirm();
    void OnBtnCloseClicked();
    // Plays the dialog panel back to its start, then runs `end`.
    void CloseDialog(void (UITips::*end)());
    void ConfirmEnd();
    void CloseEnd();
    void Arrange();

    Platform::ListenerGroup eventGroup;
    Platform::TweenHandle commonTipsTween;
    std::function<void()> onConfirm;
    bool maskIsConfirm = false;
    bool closing = false;
};

}  // namespace Ostrand::UI
