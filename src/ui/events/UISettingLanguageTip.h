#pragma once

// Asks to switch the language, in the current and in the chosen language; OK stores the choice
// and quits, so every text is read in it from the next start. Opened with [Game::SystemLanguage].

#include "core/l10n/SystemLanguage.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UISettingLanguageTipComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmptip = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnOk = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmptip", mTmptip);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnOk", mBtnOk);
    }
};

class UISettingLanguageTip final : public Platform::UIWindowOf<UISettingLanguageTipComps>
{
public:
    OSTRAND_WINDOW_ROW(UISettingLanguageTip)

    static constexpr int TipTextId = 595004;

    void OnBtnOkClicked();
    // Quits; nothing calls it.
    void OnExitApp();

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    Game::SystemLanguage _selectLanguage = Game::SystemLanguage::English;
};

}  // namespace Ostrand::UI
