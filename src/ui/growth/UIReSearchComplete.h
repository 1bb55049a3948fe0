/*
 * Declares the widgets and the class of a small pop-up that is filled anew from its user data at
 * each opening and has a close button as its only control.
 */
#pragma once

// A research gained a level: its icon, title and what it adds now. User data: [research id].

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIReSearchCompleteComps
{
    Platform::RectTransform* mTransroot = nullptr;
    // Switched on by the opening animation's callback and off by OnClose.
    Platform::RectTransform* mTranspiaodai = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpAddition = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTranspiaodai", mTranspiaodai);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpAddition", mTmpAddition);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIReSearchComplete final : public Platform::UIWindowOf<UIReSearchCompleteComps>
{
public:
    OSTRAND_WINDOW_ROW(UIReSearchComplete)

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // Reads the research's current level, so the caller must raise the level before opening this
    // window, as both callers in UIReSearchSpeed.cpp do.
    void Show();
};

}  // namespace Ostrand::UI
