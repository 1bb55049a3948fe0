/*
 * Declares the control holders of the settings window and the window class that uses them. Each
 * holder lists its controls in a Visit template, and UISettingComps nests the holders of both
 * tabs, so a single visitor can walk the whole tree by name. UISetting receives that tree as Comps
 * and adds the behaviour; apart from the controls it stores just the tab index.
 */
#pragma once

// The settings: the player-info tab with the player's own card (rename, copy id) and the settings
// tab with four switches and the buttons for the server choice, exchange codes and logout. The
// language button is wired but hidden. The tab left open is the tab shown at the next opening.

#include <string>
#include <string_view>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/events/SubTabPlayInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// A switch without a stored state: on exactly when its knob sits right of the middle.
struct ItemToggleComps
{
    // Knob positions along the track. OnX has to lie above Middle and OffX at or below it, because
    // IsSelect compares with Middle alone: 99 reads as on, 24 as off.
    static constexpr float OnX = 99;
    static constexpr float OffX = 24;
    static constexpr float Middle = 90;
    // Duration of an animated move in seconds; during it SetSelect ignores further requests.
    static constexpr double MoveSeconds = 0.2;

    // The tap area of the whole switch; the listener from WireToggle sits on it.
    Platform::Button* mGameObject = nullptr;
    // The knob. While it is null the switch reads as off and SetSelect does nothing.
    Platform::RectTransform* mTransSelect = nullptr;

    // Hands each control to the visitor by name and by reference, so a visitor can fill the
    // pointers as well as read them. A new control needs a line here, or visitors will not see it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransSelect", mTransSelect);
    }

    bool IsSelect() const;
    // Moves the knob to the side of `select` unless it is there or still moving.
    void SetSelect(bool select, bool isAnim);
    // True while a tween carrying this knob's id is running; false without a knob or a tween
    // engine.
    bool IsMoving() const;
};

// Controls of the settings tab. The four switches are holders of their own, held by value, so
// their addresses last as long as this struct stays in place.
struct SubTabSetComps
{
    // The tab's panel; showing and hiding it is what switches the tab, and the handlers read its
    // active flag.
    Platform::RectTransform* mGameObject = nullptr;
    ItemToggleComps mItemToggleCompsMusic;
    ItemToggleComps mItemToggleCompsSound;
    ItemToggleComps mItemToggleCompsShake;
    ItemToggleComps mItemToggleCompsPower;
    Platform::Image* mImgRole = nullptr;
    UIButtonSuper* mBtnServeChoose = nullptr;
    UIButtonSuper* mBtnLanguage = nullptr;
    UIButtonSuper* mBtnCodeRewards = nullptr;
    UIButtonSuper* mBtnLogout = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        // A nested holder goes in under its own name, so the inner names, which repeat in all four
        // switches, stay apart.
        v.Field("mItemToggleCompsMusic", mItemToggleCompsMusic);
        v.Field("mItemToggleCompsSound", mItemToggleCompsSound);
        v.Field("mItemToggleCompsShake", mItemToggleCompsShake);
        v.Field("mItemToggleCompsPower", mItemToggleCompsPower);
        v.Field("mImgRole", mImgRole);
        v.Field("mBtnServeChoose", mBtnServeChoose);
        v.Field("mBtnLanguage", mBtnLanguage);
        v.Field("mBtnCodeRewards", mBtnCodeRewards);
        v.Field("mBtnLogout", mBtnLogout);
    }
};

// Controls of the whole window. The pointers start as null and are expected to be filled before
// OnCreate, which uses most of them unchecked.
struct UISettingComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpMenuName = nullptr;
    // Hidden again at each opening of the window.
    Platform::RectTransform* mTranswechat = nullptr;
    Platform::Text* mTmpOpenId = nullptr;
    UIButtonSuper* mBtnCopyOpenId = nullptr;
    UIButtonSuper* mBtnPrivacypolicy = nullptr;
    UIButtonSuper* mBtnServicepolicy = nullptr;
    SubTabPlayInfoComps mSubTabPlayInfoCompsTabPlayInfo;
    SubTabSetComps mSubTabSetCompsTabSet;
    UIButtonSuper* mBtntab0 = nullptr;
    Platform::Text* mTmptab0 = nullptr;
    UIButtonSuper* mBtntab1 = nullptr;
    Platform::Text* mTmptab1 = nullptr;
    // Highlight laid over the chosen tab; MoveTabMarker moves it and copies the tab's label into
    // mTmpTabSelect.
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    Game::RedPointComps mRedPointCompsPlayInfoRedPoint;
    Game::RedPointComps mRedPointCompsSetRedPoint;
    Platform::Text* mTmpVersion = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    // Rename panel. One of mTransChangeNameFirstFree and mTransChangeNameCost is shown in it,
    // depending on whether the player already has a name.
    Platform::RectTransform* mTransChangeNamePanel = nullptr;
    Platform::InputField* mInputNewName = nullptr;
    UIButtonSuper* mBtnChangeName = nullptr;
    Platform::RectTransform* mTransChangeNameFirstFree = nullptr;
    Platform::RectTransform* mTransChangeNameCost = nullptr;
    Platform::Text* mTmpChangeNameCost = nullptr;
    UIButtonSuper* mBtnChangeNameClose = nullptr;
    Platform::RectTransform* mTransCodeRewardsPanel = nullptr;
    Platform::InputField* mInputCode = nullptr;
    UIButtonSuper* mBtnSendCodeRewards = nullptr;
    UIButtonSuper* mBtnCodeRewardsClose = nullptr;

    // Nested holders and plain controls go through the same Field call, so the visitor has to
    // accept both kinds.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpMenuName", mTmpMenuName);
        v.Field("mTranswechat", mTranswechat);
        v.Field("mTmpOpenId", mTmpOpenId);
        v.Field("mBtnCopyOpenId", mBtnCopyOpenId);
        v.Field("mBtnPrivacypolicy", mBtnPrivacypolicy);
        v.Field("mBtnServicepolicy", mBtnServicepolicy);
        v.Field("mSubTabPlayInfoCompsTabPlayInfo", mSubTabPlayInfoCompsTabPlayInfo);
        v.Field("mSubTabSetCompsTabSet", mSubTabSetCompsTabSet);
        v.Field("mBtntab0", mBtntab0);
        v.Field("mTmptab0", mTmptab0);
        v.Field("mBtntab1", mBtntab1);
        v.Field("mTmptab1", mTmptab1);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompsPlayInfoRedPoint", mRedPointCompsPlayInfoRedPoint);
        v.Field("mRedPointCompsSetRedPoint", mRedPointCompsSetRedPoint);
        v.Field("mTmpVersion", mTmpVersion);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTransChangeNamePanel", mTransChangeNamePanel);
        v.Field("mInputNewName", mInputNewName);
        v.Field("mBtnChangeName", mBtnChangeName);
        v.Field("mTransChangeNameFirstFree", mTransChangeNameFirstFree);
        v.Field("mTransChangeNameCost", mTransChangeNameCost);
        v.Field("mTmpChangeNameCost", mTmpChangeNameCost);
        v.Field("mBtnChangeNameClose", mBtnChangeNameClose);
        v.Field("mTransCodeRewardsPanel", mTransCodeRewardsPanel);
        v.Field("mInputCode", mInputCode);
        v.Field("mBtnSendCodeRewards", mBtnSendCodeRewards);
        v.Field("mBtnCodeRewardsClose", mBtnCodeRewardsClose);
    }
};

// The public refresh methods only read from the data managers and update the controls, so they can
// be called again whenever the data changes.
class UISetting final : public Platform::UIWindowOf<UISettingComps>
{
public:
    OSTRAND_WINDOW_ROW(UISetting)

    static constexpr int CopiedTextId = 594015;
    // Text ids: this one and CopiedTextId are sent as short tips, the two logout ids as title and
    // body of the confirmation.
    static constexpr int RenamedTextId = 594021;
    static constexpr int LogoutTitleId = 594035;
    static constexpr int LogoutTipsId = 594036;
    // The rename field's limit when the layout sets none: other players see the name in one line.
    static constexpr int NameCharacterLimit = 12;
    // Cell layouts of the server list, loaded before that window is opened.
    static constexpr const char* ServerTypeCellPath =
        "Assets/Res/Prefabs/UI/UIServerChoose/ItemServerType_Types_0.prefab";
    static constexpr const char* ServerInfoCellPath =
        "Assets/Res/Prefabs/UI/UIServerChoose/ItemServerInfo_Infos_0.prefab";

    // A typed name as it is stored: blanks trimmed at both ends, markup tags removed, at most
    // `limit` characters (0: no limit), malformed UTF-8 replaced. Empty when nothing is left.
    static std::string CleanNickName(std::string_view text, int limit);

    // 0 is the player-info tab and 1 the settings tab.
    int TabIndex() const { return _tabIndex; }

    // Moves the marker to the first tab and fills in version and player card; it does not show or
    // hide panels.
    void RefPlayInfo();
    // The same for the settings tab and its four knobs.
    void RefSet();
    // Updates only the name on the card, for use after a rename.
    void RefreshNickName();

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    // Acts only on a flat layout and must run before the window is first shown, since it hides the
    // panels.
    void Arrange();
    void OnBtntab0Clicked();
    void OnBtntab1Clicked();
    void OnBtnCloseClicked();
    void OnOBtnPlayerNameClicked();
    void OnBtnChangeNameClicked();
    void OnBtnChangeNameCloseClicked();
    void OnOBtnPlayerIdClicked();
    void OnBtnServerChooseClicked();
    void OnBtnSettingLanguageClicked();
    void OnBtnCodeRewardsClicked();
    void OnBtnSendCodeRewardsClicked();
    void OnBtnCodeRewardsCloseClicked();
    void OnBtnLogout();
    void OnBtnCopyOpenIdClicked();
    void OnBtnPrivacypolicyClicked();
    void OnBtnServicepolicyClicked();
    void MoveTabMarker(const UIButtonSuper& tab, const Platform::Text& label);
    // `apply` receives the new state and must be a plain function or a lambda without captures.
    void WireToggle(ItemToggleComps& toggle, void (*apply)(bool));

    // Changed only together with the visible panel, so OnOpen can trust it when choosing what to
    // refresh.
    int _tabIndex = 0;
};

}  // namespace Ostrand::UI
