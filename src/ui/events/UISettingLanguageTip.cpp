/*
 * Shows the question in two languages and acts on the answer: closing changes nothing, OK stores
 * the language passed in by the opener and quits.
 */
#include "ui/events/UISettingLanguageTip.h"

#include "core/l10n/L10nHelper.h"
#include "platform/Application.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using Game::L10nHelper;

void UISettingLanguageTip::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener(
        [this]
        {
            const std::string name = WindowName();
            UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [name] { UniWindowHelper::CloseWindow(name); });
        });
    Comps.mBtnOk->OnClick().AddListener([this] { OnBtnOkClicked(); });
}

void UISettingLanguageTip::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    // Without a passed language this falls back to the current one, so OK would keep the language
    // as it is.
    _selectLanguage = UserDatas().Get<Game::SystemLanguage>(0, L10nHelper::Language());
    Comps.mTmptip->SetText(L10nHelper::GetLanguage(TipTextId) + "\n" +
                           L10nHelper::GetLanguage(_selectLanguage, TipTextId));
}

void UISettingLanguageTip::OnBtnOkClicked()
{
    // Stored before quitting, so that the choice is recorded first.
    L10nHelper::SetLanguage(_selectLanguage);
    Platform::Application::Quit();
}

void UISettingLanguageTip::OnExitApp()
{
    Platform::Application::Quit();
}

}  // namespace Ostrand::UI
