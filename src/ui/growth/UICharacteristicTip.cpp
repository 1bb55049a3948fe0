/*
 * Wires both buttons once on creation and keeps the action only between OnOpen, which takes it
 * from the user data, and either the confirm press, which moves it out and runs it, or OnClose,
 * which drops it.
 */
#include "ui/growth/UICharacteristicTip.h"

#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UICharacteristicTip::OnCreate()
{
    Comps.mTmpContent->SetRaycastTarget(false);
    Comps.mBtnOpen->OnClick().AddListener(
        [this]
        {
            // Taken first: the action may open or close windows, this one included.
            std::function<void()> action = std::move(Action);
            // A moved-from std::function may still hold something, so it is emptied explicitly.
            Action = {};
            if (action)
                action();
            UniWindowHelper::CloseWindow<UICharacteristicTip>();
        });
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UICharacteristicTip>(); });
}

void UICharacteristicTip::OnOpen()
{
    Action = UserDatas().Get<std::function<void()>>(0, {});
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
}

void UICharacteristicTip::OnClose() { Action = {}; }

}  // namespace Ostrand::UI
