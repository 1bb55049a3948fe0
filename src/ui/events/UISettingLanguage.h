#pragma once

// The language list: one entry per language the game speaks, the current one greyed. Choosing
// another asks for confirmation; the new language applies from the next start. The settings
// window keeps its button hidden, so nothing offers this list today.

#include <array>
#include <vector>

#include "core/l10n/SystemLanguage.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct ItemLanguageComps
{
    Platform::Button* mGameObject = nullptr;
    Platform::RectTransform* mTransGray = nullptr;
    Platform::Text* mTmpTitle = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransGray", mTransGray);
        v.Field("mTmpTitle", mTmpTitle);
    }
};

struct UISettingLanguageComps
{
    static constexpr int Entries = 3;

    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectLanguages = nullptr;
    Platform::RectTransform* mRectContent = nullptr;
    std::vector<ItemLanguageComps> mItemLanguageCompsItemList;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmpMenuName = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectLanguages", mSRectLanguages);
        v.Field("mRectContent", mRectContent);
        v.Field("mItemLanguageCompsItemList", mItemLanguageCompsItemList, Entries);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpMenuName", mTmpMenuName);
    }
};

class UISettingLanguage final : public Platform::UIWindowOf<UISettingLanguageComps>
{
public:
    OSTRAND_WINDOW_ROW(UISettingLanguage)

    // The name text of each language of L10nHelper::SystemLanguages, in its order.
    static constexpr std::array<int, 3> SystemLanguageIds = {594008, 594007, 594010};

    // Stores `selectLanguage` (announcing it) when it is not the current one, then greys its entry.
    void RefLanguage(Game::SystemLanguage selectLanguage);

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnLanguageClicked(Game::SystemLanguage language);

    Game::SystemLanguage _cacheSystemLanguage = Game::SystemLanguage::English;
};

}  // namespace Ostrand::UI
