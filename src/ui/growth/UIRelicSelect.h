/*
 * Declares the window's widgets and the state of its current selection. The widget struct exposes
 * its members by name through Visit, and the window class reaches them as Comps. One class row,
 * one index into its Ids, and the matching id and relic row describe the selection; the refresh
 * methods draw from them, and the message handlers call those methods when relic data or the
 * choice changes.
 */
#pragma once

// The relics of one class: up to four relic cells and the detail of the shown relic, with its
// enhance (tap or hold), equip and the unlock routes of a locked relic (ad, purchase, package).
// User data: [const CfgRelicClass* class row, int relic id]; an id outside the class shows its first.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/growth/RelicGridComps.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Relic
{
// Forward declarations are enough, since this header uses these types through pointers and
// references alone.
struct CfgRelic;
struct CfgRelicClass;
}  // namespace Cfg::Relic

namespace Ostrand::Game
{
struct PropsNumUpdateEvent;
struct RelicListSwitchEvent;
struct RelicEnhancedEvent;
struct ChangeUsingRelicEvent;
struct RelicUnlockedEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

struct UIRelicSelectComps
{
    // Size of the cell list handed to the visitor; relics past this number in a class get no cell,
    // though the arrows still reach them.
    static constexpr int RelicCells = 4;
    Platform::RectTransform* mTransPanel = nullptr;
    UIButtonSuper* mBtnRight = nullptr;
    UIButtonSuper* mBtnLeft = nullptr;
    UIButtonSuper* mBtnEnhance = nullptr;
    Platform::RectTransform* mTransEnhanceGray = nullptr;
    Platform::Text* mTmpEnhanceCost = nullptr;
    UIButtonSuper* mBtnEquip = nullptr;
    Platform::RectTransform* mTransEquiped = nullptr;
    Platform::RectTransform* mTransNotOwned = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    Platform::RectTransform* mTransGrayAd = nullptr;
    UIButtonSuper* mBtnPay = nullptr;
    Platform::RectTransform* mTransGrayPay = nullptr;
    Platform::Text* mTmpPayCost = nullptr;
    UIButtonSuper* mBtnPackage = nullptr;
    Platform::RectTransform* mTransGrayPackage = nullptr;
    Platform::Image* mImgCurIcon = nullptr;
    Platform::Text* mTmpPropsNum = nullptr;
    Platform::Text* mTmpCurName = nullptr;
    Platform::Text* mTmpCurLevel = nullptr;
    Platform::Text* mTmpDesc = nullptr;
    Platform::Text* mTmpOwnedEff = nullptr;
    Platform::Text* mTmpTypeName = nullptr;
    std::vector<RelicGridComps> mRelicGridCompsRelicList;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTransTips = nullptr;

    // A new widget member needs its own line here, or no visitor will see it. The list also passes
    // its fixed size.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mBtnRight", mBtnRight);
        v.Field("mBtnLeft", mBtnLeft);
        v.Field("mBtnEnhance", mBtnEnhance);
        v.Field("mTransEnhanceGray", mTransEnhanceGray);
        v.Field("mTmpEnhanceCost", mTmpEnhanceCost);
        v.Field("mBtnEquip", mBtnEquip);
        v.Field("mTransEquiped", mTransEquiped);
        v.Field("mTransNotOwned", mTransNotOwned);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mTransGrayAd", mTransGrayAd);
        v.Field("mBtnPay", mBtnPay);
        v.Field("mTransGrayPay", mTransGrayPay);
        v.Field("mTmpPayCost", mTmpPayCost);
        v.Field("mBtnPackage", mBtnPackage);
        v.Field("mTransGrayPackage", mTransGrayPackage);
        v.Field("mImgCurIcon", mImgCurIcon);
        v.Field("mTmpPropsNum", mTmpPropsNum);
        v.Field("mTmpCurName", mTmpCurName);
        v.Field("mTmpCurLevel", mTmpCurLevel);
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mTmpOwnedEff", mTmpOwnedEff);
        v.Field("mTmpTypeName", mTmpTypeName);
        v.Field("mRelicGridCompsRelicList", mRelicGridCompsRelicList, RelicCells);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTransTips", mTransTips);
    }
};

class UIRelicSelect final : public Platform::UIWindowOf<UIRelicSelectComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIRelicSelect)

    void OnAdReward(Cfg::AdType adType) override;

    // The id of the relic on show, or 0 when the class is missing or empty.
    int SelectId() const { return selectId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    // Sets the selection as well as the detail, so it must run before the list methods that read
    // selectId.
    void RefreshShowingRelic(int id);
    void RefreshClassList();
    // This and the next method change marks on cells that RefreshClassList has already filled.
    void RefreshRelicListSelecting();
    void RefreshRelicListEquipedTips();
    void RefreshRelicCoin();
    int UsingId() const;
    void OnHandleMessage(const Game::PropsNumUpdateEvent& message);
    void OnHandleMessage(const Game::RelicListSwitchEvent& message);
    void OnHandleMessage(const Game::RelicEnhancedEvent& message);
    void OnHandleMessage(const Game::ChangeUsingRelicEvent& message);
    void OnHandleMessage(const Game::RelicUnlockedEvent& message);
    void OnBtnRightClicked();
    void OnBtnLeftClicked();
    void OnBtnEnhanceClicked();
    void OnBtnEquipClicked();
    void OnBtnAdClicked();
    void OnBtnPayClicked();
    void OnBtnPackageClicked();
    void OnBtnCloseClicked();

    // Points to a row owned elsewhere; null if the window was opened without one, which the
    // methods test before use.
    const Cfg::Relic::CfgRelicClass* selectClass = nullptr;
    // Position of selectId in the class's Ids, or 0 when there is nothing to select. The arrows
    // step from it, so it must change along with selectId.
    int selectIndex = 0;
    int selectId = 0;
    // Row of selectId, null if the table has none; the button handlers take null as nothing to act
    // on.
    const Cfg::Relic::CfgRelic* selectCfg = nullptr;
    // Its listeners capture this window, so OnClose has to empty it.
    Platform::ListenerGroup listenerGroup;
};

}  // namespace Ostrand::UI
