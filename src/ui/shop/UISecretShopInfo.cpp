/*
 * Gives both secret-shop rule windows their behaviour: on creation each listens to its panel
 * button and close button, and the close handler shuts the window under its own name.
 */
#include "ui/shop/UISecretShopInfo.h"

#include "platform/ui/Button.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShopInfo2.h"

namespace Ostrand::UI
{

void UISecretShopInfo::OnCreate()
{
    // The panel handler has an empty body, so only the close button acts.
    Comps.mOBtnConfirmTips->OnClick().AddListener([this] { OnOBtnConfirmTipsClicked(); });
    Comps.mBtnConfirmTipsClose->OnClick().AddListener([this] { OnBtnConfirmTipsCloseClicked(); });
}

void UISecretShopInfo::OnBtnConfirmTipsCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

void UISecretShopInfo2::OnCreate()
{
    Comps.mOBtnConfirmTips->OnClick().AddListener([this] { OnOBtnConfirmTipsClicked(); });
    Comps.mBtnConfirmTipsClose->OnClick().AddListener([this] { OnBtnConfirmTipsCloseClicked(); });
}

void UISecretShopInfo2::OnBtnConfirmTipsCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

}  // namespace Ostrand::UI
