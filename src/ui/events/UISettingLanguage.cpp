/*
 * Lists the languages and sends a choice on to the confirmation window, which does the storing.
 * OnCreate fills the entries once, while each OnOpen notes the current language and greys its
 * entry through RefLanguage.
 */
#include "ui/events/UISettingLanguage.h"

#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "ui/events/UISettingLanguageTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using Game::L10nHelper;
using Game::SystemLanguage;

void UISettingLanguage::OnCreate()
{
    const auto& languages = L10nHelper::SystemLanguages;
    // Entries and languages are paired by index and the shorter list ends the loop.
    // SystemLanguageIds is not checked, so it needs an id for each language reached.
    for (std::size_t i = 0; i < Comps.mItemLanguageCompsItemList.size() && i < languages.size(); ++i)
    {
        ItemLanguageComps& entry = Comps.mItemLanguageCompsItemList[i];
        // Written once, in the language current now.
        entry.mTmpTitle->SetText(L10nHelper::GetLanguage(SystemLanguageIds[i]));
        // Copied so that each listener keeps its own language after the loop moves on.
        const SystemLanguage language = languages[i];
        entry.mGameObject->OnClick().AddListener([this, language] { OnLanguageClicked(language); });
    }
    Comps.mBtnClose->OnClick().AddListener(
        [this]
        {
            const std::string name = WindowName();
            UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [name] { UniWindowHelper::CloseWindow(name); });
        });
}

void UISettingLanguage::OnOpen()
{
    _cacheSystemLanguage = L10nHelper::Language();
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    RefLanguage(_cacheSystemLanguage);
}

void UISettingLanguage::RefLanguage(SystemLanguage selectLanguage)
{
    // From OnOpen the two are equal, so nothing is stored or announced; only the greying below
    // runs.
    if (selectLanguage != L10nHelper::Language())
    {
        L10nHelper::SetLanguage(selectLanguage);
        Game::L10nLanguageChangeEvent::SendEventMessage(selectLanguage);
    }
    const auto& languages = L10nHelper::SystemLanguages;
    for (std::size_t i = 0; i < Comps.mItemLanguageCompsItemList.size() && i < languages.size(); ++i)
    {
        if (Platform::RectTransform* gray = Comps.mItemLanguageCompsItemList[i].mTransGray)
        {
            gray->GetGameObject().SetActive(languages[i] == selectLanguage);
        }
    }
}

void UISettingLanguage::OnLanguageClicked(SystemLanguage language)
{
    // Tapping the language that was current at opening asks for no confirmation.
    if (language == _cacheSystemLanguage)
    {
        return;
    }
    UniWindowHelper::OpenWindowAsync<UISettingLanguageTip>({language});
}

}  // namespace Ostrand::UI
