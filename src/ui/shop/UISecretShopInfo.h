#pragma once

// The rules of the secret shop's day page; the texts are the layout's.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UISecretShopInfoComps
{
    Platform::RectTransform* mTransConfirmTips = nullptr;
    Platform::Button* mOBtnConfirmTips = nullptr;
    Platform::RectTransform* mDAnimConfirmTipsPanel = nullptr;
    UIButtonSuper* mBtnConfirmTipsClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransConfirmTips", mTransConfirmTips);
        v.Field("mOBtnConfirmTips", mOBtnConfirmTips);
        v.Field("mDAnimConfirmTipsPanel", mDAnimConfirmTipsPanel);
        v.Field("mBtnConfirmTipsClose", mBtnConfirmTipsClose);
    }
};

class UISecretShopInfo final : public Platform::UIWindowOf<UISecretShopInfoComps>
{
public:
    OSTRAND_WINDOW_ROW(UISecretShopInfo)

protected:
    void OnCreate() override;

private:
    // A press on the panel itself keeps it open.
    void OnOBtnConfirmTipsClicked() {}
    void OnBtnConfirmTipsCloseClicked();
};

}  // namespace Ostrand::UI
