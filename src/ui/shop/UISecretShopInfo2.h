#pragma once

// The rules of the secret shop's paying-days page; the texts are the layout's.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UISecretShopInfo2Comps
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

class UISecretShopInfo2 final : public Platform::UIWindowOf<UISecretShopInfo2Comps>
{
public:
    OSTRAND_WINDOW_ROW(UISecretShopInfo2)

protected:
    void OnCreate() override;

private:
    // A press on the panel itself keeps it open.
    void OnOBtnConfirmTipsClicked() {}
    void OnBtnConfirmTipsCloseClicked();
};

}  // namespace Ostrand::UI
