/*
 * Binds the widgets of a node page and keeps what the page must remember between events. Two plain
 * structs hold the widget pointers and hand them by name to a visitor, and the window class works
 * on them through its base, which takes the second struct as its parameter. The node cell struct
 * serves twice, for the cells of the tree and for the enlarged view of the selected node. Input
 * reaches the window as button clicks, toggle changes and three kinds of event, while the selected
 * row and the tree flag are the state that its refresh methods have in common.
 */
#pragma once

// The mastery page of the character hub: the nodes of one tree in rows with lines to their front
// nodes, the selected node's stat now and after its next level with the upgrade button (held, it
// repeats), the two tree toggles, the points held, the gem reset and the help.
// User data: [bool first open], which restarts the entry tween.

#include <array>
#include <vector>

#include "core/assets/AssetMgr.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UILineRenderer.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Mastery
{
// Declared without its fields, because this header holds pointers and references to the row and
// nothing more. Code that reads a field of it has to include the config header itself.
struct CfgMastery;
}

namespace Ostrand::Game
{
struct PropsNumUpdateEvent;
struct UIMasterySelectEvent;
struct MasteryUpgradeEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

// One node cell.
struct MasteryStatsComps
{
    // The length given to the visitor along with mLineRLineList. The vector starts empty, so its
    // size has to come from there.
    static constexpr int Lines = 3;
    Platform::GameObject* mGameObject = nullptr;
    std::vector<Platform::UILineRenderer*> mLineRLineList;
    Platform::RectTransform* mTransSelecting = nullptr;
    UIButtonSuper* mBtnBg = nullptr;
    Platform::RectTransform* mTransBgGray = nullptr;
    Platform::RectTransform* mTransBgMax = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpMaxTips = nullptr;

    // The config row this cell stands for, null until one is set. It is data and not a widget, so
    // Visit leaves it out. The field has the same name as its type, which is why the type is
    // spelled from the global scope.
    const ::Cfg::Mastery::CfgMastery* CfgMastery = nullptr;

    // Each name passed here equals the member's own name, and the list of lines also passes its
    // length. A widget added to the struct but not to this method is never offered to the visitor
    // and keeps its nullptr.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mLineRLineList", mLineRLineList, Lines);
        v.Field("mTransSelecting", mTransSelecting);
        v.Field("mBtnBg", mBtnBg);
        v.Field("mTransBgGray", mTransBgGray);
        v.Field("mTransBgMax", mTransBgMax);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpMaxTips", mTmpMaxTips);
    }

    // Takes a reference, so a cell cannot be set up without a row. RefreshLevel gets no node
    // passed in and has to rely on what the cell already holds.
    void Init(const ::Cfg::Mastery::CfgMastery& cfg);
    void RefreshLevel();
    void SetSelecting(bool on);
    void RefreshLines(bool enable);
};

struct UIMasteryComps
{
    // The number of node cells asked for in mMasteryStatsCompsStatsList. The selected node's cell
    // is a separate member and does not count towards the 30.
    static constexpr int Cells = 30;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    Platform::RectTransform* mRectContent = nullptr;
    std::vector<MasteryStatsComps> mMasteryStatsCompsStatsList;
    Platform::Toggle* mTglCommon = nullptr;
    Game::RedPointComps mRedPointCompsCommon;
    Platform::Toggle* mTglPromotion = nullptr;
    Platform::RectTransform* mTransLock = nullptr;
    Game::RedPointComps mRedPointCompsPromotion;
    Platform::Text* mTmpCostResName = nullptr;
    Platform::Text* mTmpCostResNum = nullptr;
    // A full cell of the same type as those in the list, with its own lines, button and texts. A
    // change to MasteryStatsComps therefore affects this view as well.
    MasteryStatsComps mMasteryStatsCompsSelectingStats;
    Platform::Text* mTmpCurLevelInfo = nullptr;
    Platform::RectTransform* mTransNextLevelInfo = nullptr;
    Platform::Text* mTmpNextLevelInfo = nullptr;
    Platform::RectTransform* mTransEffUpdInfo = nullptr;
    UIButtonSuper* mBtnReset = nullptr;
    Platform::RectTransform* mTransResetGray = nullptr;
    Platform::Text* mTmpResetResNum = nullptr;
    UIButtonSuper* mBtnEnhance = nullptr;
    Game::RedPointComps mRedPointCompsBtnEnhance;
    Platform::RectTransform* mTransEnhanceGray = nullptr;
    Platform::Text* mTmpEnhanceResName = nullptr;
    Platform::Text* mTmpEnhanceResNum = nullptr;

    // The nested cells and red points go to the same visitor as the plain pointers, so v.Field has
    // to accept structs, pointers and vectors with a length.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mRectContent", mRectContent);
        v.Field("mMasteryStatsCompsStatsList", mMasteryStatsCompsStatsList, Cells);
        v.Field("mTglCommon", mTglCommon);
        v.Field("mRedPointCompsCommon", mRedPointCompsCommon);
        v.Field("mTglPromotion", mTglPromotion);
        v.Field("mTransLock", mTransLock);
        v.Field("mRedPointCompsPromotion", mRedPointCompsPromotion);
        v.Field("mTmpCostResName", mTmpCostResName);
        v.Field("mTmpCostResNum", mTmpCostResNum);
        v.Field("mMasteryStatsCompsSelectingStats", mMasteryStatsCompsSelectingStats);
        v.Field("mTmpCurLevelInfo", mTmpCurLevelInfo);
        v.Field("mTransNextLevelInfo", mTransNextLevelInfo);
        v.Field("mTmpNextLevelInfo", mTmpNextLevelInfo);
        v.Field("mTransEffUpdInfo", mTransEffUpdInfo);
        v.Field("mBtnReset", mBtnReset);
        v.Field("mTransResetGray", mTransResetGray);
        v.Field("mTmpResetResNum", mTmpResetResNum);
        v.Field("mBtnEnhance", mBtnEnhance);
        v.Field("mRedPointCompsBtnEnhance", mRedPointCompsBtnEnhance);
        v.Field("mTransEnhanceGray", mTransEnhanceGray);
        v.Field("mTmpEnhanceResName", mTmpEnhanceResName);
        v.Field("mTmpEnhanceResNum", mTmpEnhanceResNum);
    }
};

class UIMastery final : public Platform::UIWindowOf<UIMasteryComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMastery)

    static constexpr const char* upgradeEffPath = Game::AssetMgr::MasteryUpgradeEffPath;

    // Null while no node is selected, so callers have to test it before reading the row.
    const ::Cfg::Mastery::CfgMastery* Selected() const { return selectCfgMastery; }
    bool ShowsPromotion() const { return shownPromotion; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void RefreshTgls();
    // Takes the toggle's new state as well as its tree, because a toggle reports being switched
    // off as well as on.
    void OnTreeToggled(bool promotion, bool on);
    void RefreshMastery(bool isPromotion);
    void RefreshSelectingInfo(int id);
    void RefreshResNum();
    // The three handlers share one name and are told apart by the event type alone, so a further
    // event needs an overload of its own.
    void OnHandleMessage(const Game::PropsNumUpdateEvent& message);
    void OnHandleMessage(const Game::UIMasterySelectEvent& message);
    void OnHandleMessage(const Game::MasteryUpgradeEvent& message);
    void OnBtnEnhanceClicked();
    void OnBtnResetClicked();
    void OnResetMastery(bool isPromotion);

    // Holds the window's event listeners together. The handlers are members of this window, so a
    // listener must not outlive it.
    Platform::ListenerGroup eventGroup;
    // Points at a config row that this window does not own and must not delete.
    const ::Cfg::Mastery::CfgMastery* selectCfgMastery = nullptr;
    // The tree on show, which the reset clears.
    bool shownPromotion = false;
    bool redAdded = false;
};

}  // namespace Ostrand::UI
