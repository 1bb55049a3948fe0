/*
 * Declares the widgets and the class of a two-panel intro window. The bomb panel and the task
 * panel live in one layout and are shown in turn, so the class needs no page state, just a
 * countdown handle and its event subscriptions.
 */
#pragma once

// The bomb task's intro: a bomb panel with the task's full time, driven by guide steps, and a task
// panel showing the leader prize; the last guide step hands over to the progress window.

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/render/ClipAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Widgets of both panels, referred to and not owned. mTransboom and mTranstask are the panel roots
// that get animated and switched on or off.
struct UIAssignmentBoomComps
{
    Platform::Button* mOBtnMaskClose = nullptr;
    Platform::RectTransform* mTransboom = nullptr;
    Platform::Image* mImgS1 = nullptr;
    Platform::Text* mTmpboomTitle = nullptr;
    Platform::ClipAnimation* mAnimBg = nullptr;
    UIButtonSuper* mBtnBoomReceive = nullptr;
    UIButtonSuper* mBtnBoomClose = nullptr;
    Platform::Text* mTmpBoomTime = nullptr;
    Platform::RectTransform* mTranstask = nullptr;
    Platform::Text* mTmptaskTitle = nullptr;
    Platform::Image* mImgLeader = nullptr;
    Platform::Text* mTmproleTitle = nullptr;
    Platform::Image* mImgQuality = nullptr;
    UIButtonSuper* mBtnTaskClose = nullptr;

    // Names each member to the visitor and passes it by reference, so the pointers can be filled
    // in; new members have to be added here as well.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMaskClose", mOBtnMaskClose);
        v.Field("mTransboom", mTransboom);
        v.Field("mImgS1", mImgS1);
        v.Field("mTmpboomTitle", mTmpboomTitle);
        v.Field("mAnimBg", mAnimBg);
        v.Field("mBtnBoomReceive", mBtnBoomReceive);
        v.Field("mBtnBoomClose", mBtnBoomClose);
        v.Field("mTmpBoomTime", mTmpBoomTime);
        v.Field("mTranstask", mTranstask);
        v.Field("mTmptaskTitle", mTmptaskTitle);
        v.Field("mImgLeader", mImgLeader);
        v.Field("mTmproleTitle", mTmproleTitle);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mBtnTaskClose", mBtnTaskClose);
    }
};

class UIAssignmentBoom final : public Platform::UIWindowOf<UIAssignmentBoomComps>
{
public:
    OSTRAND_WINDOW_ROW(UIAssignmentBoom)

    static constexpr const char* Clip1 = "UIAssignmentBoom1";
    static constexpr const char* Clip2 = "UIAssignmentBoom2";
    static constexpr const char* Clip3 = "UIAssignmentBoom3";
    // Window that the last guide step opens by name, so this class needs no include of it.
    static constexpr const char* DetailWindow = "Ostrand.UI.UIAssignmentBoomDetail";

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void InitBoomRootData(int taskTime);
    void OnBtnBoomCloseClicked();
    void HideBoom();
    void OnGuideStepOver(int stepId);

    // Holds the guide step subscription added in OnCreate; its handler uses this window, so the
    // group belongs to the same object.
    Platform::ListenerGroup eventGroup;
    // The running countdown, kept so that a restart or a close can stop it. Null after a close.
    Platform::TweenHandle _timeTween;
};

}  // namespace Ostrand::UI
