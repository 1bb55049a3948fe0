#include "ui/shell/UIStageFailedTips.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

void UIStageFailedTips::OnCreate()
{
    Arrange();
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIStageFailedTips>(); });
}

// A layout built from the holder lays the controls out flat: give the popup a backdrop that takes
// the taps meant for the screen below, and leave the cells and the close button on top of it.
void UIStageFailedTips::Arrange()
{
    GameObject& panel = *Panel();
    if (Comps.mBtnClose->GetTransform().Parent() != &panel.GetTransform())
    {
        return;
    }
    if (!panel.GetComponent<Image>())
    {
        panel.AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    }
    Comps.mTmpTitle->SetRaycastTarget(false);
}

}  // namespace Ostrand::UI
