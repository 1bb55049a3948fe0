/*
 * Declares the widget bundles and the window class of the diary. Three small bundles describe a
 * task cell, a chest and a day tab, and the window's own bundle holds them in lists next to the
 * single widgets. A templated Visit in each bundle passes its members by name and reference to a
 * visitor, so one routine can serve all four layouts. The window class keeps what it needs between
 * calls: the day list, config rows grouped by day, lock states, the shown page and a tween handle.
 * It also implements IAdAction, so an ad's reward can be reported back to it.
 */
#pragma once

// The seven-day diary: day tabs opening on calendar days, up to eleven task cells for the day shown
// (the eleventh behind an ad lock), claim and claim-all, seven extra chests on a bar, a countdown.

#include <map>
#include <vector>

#include "config/shared/LockCfg.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
struct CfgAssignmentDiary;
}

namespace Ostrand::UI
{

// Widgets of one task cell. The pointers start null and the bundle has no destructor, so it refers
// to widgets without owning them. The ad lock cover, its button and its red point are part of the
// cell itself, which is why a single cell can carry the lock.
struct ItemActivityDiaryComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransRecBg = nullptr;
    Platform::Text* mTmpflag = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Button* mOBtnItem = nullptr;
    Platform::Image* mImgItem = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpcount = nullptr;
    Platform::RectTransform* mTransBtns = nullptr;
    UIButtonSuper* mBtnad = nullptr;
    Platform::RectTransform* mTransbtnAdeGray = nullptr;
    UIButtonSuper* mBtnreceive = nullptr;
    Platform::RectTransform* mTransbtnReceiveGray = nullptr;
    Platform::Text* mTmpreceiveTxt = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::RectTransform* mRectbarUpgradle = nullptr;
    Platform::RectTransform* mTransComplete = nullptr;
    Platform::RectTransform* mTransAdLockbg = nullptr;
    UIButtonSuper* mBtnAdUnLock = nullptr;
    Game::RedPointComps mRedPointCompsAdUnLockRedPoint;

    // Passes every member by reference together with its name as a string, so a visitor can fill
    // the pointers as well as read them. A new member needs a line here too, otherwise a visitor
    // does not learn of it and the pointer stays null.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransRecBg", mTransRecBg);
        v.Field("mTmpflag", mTmpflag);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mOBtnItem", mOBtnItem);
        v.Field("mImgItem", mImgItem);
        v.Field("mImglight", mImglight);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpcount", mTmpcount);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mBtnad", mBtnad);
        v.Field("mTransbtnAdeGray", mTransbtnAdeGray);
        v.Field("mBtnreceive", mBtnreceive);
        v.Field("mTransbtnReceiveGray", mTransbtnReceiveGray);
        v.Field("mTmpreceiveTxt", mTmpreceiveTxt);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTransComplete", mTransComplete);
        v.Field("mTransAdLockbg", mTransAdLockbg);
        v.Field("mBtnAdUnLock", mBtnAdUnLock);
        v.Field("mRedPointCompsAdUnLockRedPoint", mRedPointCompsAdUnLockRedPoint);
    }
};

// Widgets of one chest on the progress bar. Here mGameObject is typed as a Button, not a
// RectTransform as in the task cell, so the chest's root is itself the thing that is pressed.
struct ItemProgressDiaryComps
{
    Platform::Button* mGameObject = nullptr;
    Platform::RectTransform* mTransflare = nullptr;
    Platform::TweenAnimation* mDAnimrewardRt = nullptr;
    Platform::Image* mImgreward = nullptr;
    Platform::RectTransform* mTranslock = nullptr;
    Platform::RectTransform* mTransunLock = nullptr;
    Platform::Text* mTmpprogress = nullptr;
    Platform::Text* mTmpnum = nullptr;
    Platform::RectTransform* mTransok = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransflare", mTransflare);
        v.Field("mDAnimrewardRt", mDAnimrewardRt);
        v.Field("mImgreward", mImgreward);
        v.Field("mTranslock", mTranslock);
        v.Field("mTransunLock", mTransunLock);
        v.Field("mTmpprogress", mTmpprogress);
        v.Field("mTmpnum", mTmpnum);
        v.Field("mTransok", mTransok);
    }
};

// Widgets of one day tab: the root button, a selection mark and a label. The tab's red point is
// not in here; the window bundle keeps those in a separate list of the same length.
struct ItemTabBtnDiaryComps
{
    Platform::Button* mGameObject = nullptr;
    Platform::RectTransform* mTransSelect = nullptr;
    Platform::Text* mTmptxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransSelect", mTransSelect);
        v.Field("mTmptxt", mTmptxt);
    }
};

// Widgets of the whole window. The four lists hold their entries by value, so a pointer to an
// entry stays valid only while its list is not resized.
struct UIActivityDiaryComps
{
    // These counts are handed to the visitor along with the lists, so they state how many entries
    // the layout is expected to supply. Changing one calls for the matching change in the layout.
    static constexpr int ChestCount = 7;
    static constexpr int DayCount = 7;
    static constexpr int CellCount = 11;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTransRewards = nullptr;
    std::vector<ItemProgressDiaryComps> mItemProgressDiaryCompsItemRewardList;
    Platform::Text* mTmpQuestProgress = nullptr;
    Platform::Text* mTmpQuestTime = nullptr;
    Platform::RectTransform* mTransTabsLine = nullptr;
    Platform::RectTransform* mTransTabs = nullptr;
    std::vector<ItemTabBtnDiaryComps> mItemTabBtnDiaryCompsItemTabList;
    Platform::RectTransform* mTransTabsRed = nullptr;
    std::vector<Game::RedPointComps> mRedPointCompsTabRedsList;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    std::vector<ItemActivityDiaryComps> mItemActivityDiaryCompsItemsList;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnAllRec = nullptr;
    Platform::RectTransform* mTransAllRecGray = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTransRewards", mTransRewards);
        // A list goes in with a third argument, its expected length, because the vector is still
        // empty before a visitor fills it and cannot tell how many entries are wanted.
        v.Field("mItemProgressDiaryCompsItemRewardList", mItemProgressDiaryCompsItemRewardList, ChestCount);
        v.Field("mTmpQuestProgress", mTmpQuestProgress);
        v.Field("mTmpQuestTime", mTmpQuestTime);
        v.Field("mTransTabsLine", mTransTabsLine);
        v.Field("mTransTabs", mTransTabs);
        v.Field("mItemTabBtnDiaryCompsItemTabList", mItemTabBtnDiaryCompsItemTabList, DayCount);
        v.Field("mTransTabsRed", mTransTabsRed);
        // Uses the same DayCount as the tabs, so a tab and its red point share one index.
        v.Field("mRedPointCompsTabRedsList", mRedPointCompsTabRedsList, DayCount);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mItemActivityDiaryCompsItemsList", mItemActivityDiaryCompsItemsList, CellCount);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnAllRec", mBtnAllRec);
        v.Field("mTransAllRecGray", mTransAllRecGray);
    }
};

// Final, with two bases: the window base supplies the Comps bundle and the open and close hooks,
// and IAdAction lets ad code call back without knowing this class.
class UIActivityDiary final : public Platform::UIWindowOf<UIActivityDiaryComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIActivityDiary)

    static constexpr int ProgressTextId = 920002;
    static constexpr int TimeTextId = 920003;
    static constexpr int TabTextId = 920010;
    // Full size of a cell's progress bar. A bar at half progress would be 152 of these 304 units
    // long.
    static constexpr float BarLength = 304;
    static constexpr float BarHeight = 20;
    static constexpr int FlyIconsCap = 12;
    // Colours are kept as hex strings here, while the Color members below hold values of the
    // platform type, so a text has to be parsed before it can be used on a widget.
    static constexpr const char* NormalColor = "#3A3A4C";
    static constexpr const char* RecColor = "#550C71";

    void OnAdReward(Cfg::AdType adType) override;
    int TabPage() const { return _tabPage; }
    // The day tab lock as read at this opening.
    bool DayOpenAtOpening(int day) const;
    // The cell of the shown day's last task, which carries the ad lock cover; null without one.
    ItemActivityDiaryComps* AdLockCell();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    using Rows = std::vector<const Cfg::Output::CfgAssignmentDiary*>;
    void InitDataView();
    void InitDayTab();
    void ShowTab(int day);
    void ShowTabAd(int day);
    void RefreshCells();
    void ProvideData(ItemActivityDiaryComps& cell, int index);
    void RefRedPoint();
    void ShowExtraReward();
    void ClaimOne(ItemActivityDiaryComps& cell, const Cfg::Output::CfgAssignmentDiary& cfg);
    void OnBtnAllRecClicked();
    void OnChestClicked(int index);
    void OnBtnAdUnLockClicked();
    // Returns a reference from a const method, so map's operator[] cannot be used for the lookup,
    // and the result for a day without rows must be an object that outlives the call.
    const Rows& DayRows(int day) const;

    std::vector<int> _days;
    // An ordered map, so walking it visits the days in ascending key order whatever order they
    // were added in.
    std::map<int, Rows> _dayDict;
    // A stored snapshot, so a lock that changes while the window is open does not show up here by
    // itself.
    std::vector<bool> _dayOpen;
    int _tabPage = 0;
    // Kept as a member so that a running tween can still be reached, and stopped, after the method
    // that started it has returned.
    Platform::TweenHandle _timeTween;
    // Held by value, so it does not depend on the config row it came from. A default lock looks
    // like any other value, hence the separate flag, which starts false.
    Cfg::LockCfg _adLockCfg;
    bool _hasAdLock = false;
    Platform::Color _normalColor{};
    Platform::Color _recColor{};
};

}  // namespace Ostrand::UI
