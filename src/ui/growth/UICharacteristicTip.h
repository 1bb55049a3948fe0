#pragma once

// The confirmation before the automatic trait reroll: confirming runs the action it was given
// (the first automatic step, at once) and closes; cancelling only closes.
// User data: [std::function<void()> the action].

#include <functional>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UICharacteristicTipComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpContent = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnOpen = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpContent", mTmpContent);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnOpen", mBtnOpen);
    }
};

class UICharacteristicTip final : public Platform::UIWindowOf<UICharacteristicTipComps>
{
public:
    OSTRAND_WINDOW_ROW(UICharacteristicTip)

    std::function<void()> Action;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Ostrand::UI
