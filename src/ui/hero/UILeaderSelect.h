#pragma once

// The leader screen: every leader in a list, the selected one large with its grade, figure, level,
// experience, effects and skill. The player chooses the leader in use, buys leaders with gems,
// feeds crystals one a tap (repeated while the button is held) and watches an ad for crystals.
// Opened without user data.

#include <vector>

#include "config/enums/AdType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/LeaderSkillInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// One list cell; its root carries the button that selects the leader.
struct LeaderInfoComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransBg = nullptr;
    Platform::RectTransform* mTransGrayBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::RectTransform* mTransUsing = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::RectTransform* mTransSelected = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransBg", mTransBg);
        v.Field("mTransGrayBg", mTransGrayBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mTransUsing", mTransUsing);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTransSelected", mTransSelected);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }

    UIButtonSuper& Button() const;
};

struct UILeaderSelectComps
{
    static constexpr int ListCells = 6;

    Platform::Text* mTmpCrystalNum = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::RectTransform* mTransEffLeaderUpgrade = nullptr;
    Platform::RectTransform* mTransUsing = nullptr;
    Platform::Slider* mSliderLevel = nullptr;
    Platform::Text* mTmpCurLevel = nullptr;
    Platform::Text* mTmpCurExp = nullptr;
    UIButtonSuper* mBtnHelp = nullptr;
    LeaderSkillInfoComps mLeaderSkillInfoCompsSkillInfo2;
    std::vector<LeaderInfoComps> mLeaderInfoCompsLeaderList;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpBuyCost = nullptr;
    UIButtonSuper* mBtnUse = nullptr;
    Platform::RectTransform* mTransBtnUsing = nullptr;
    UIButtonSuper* mBtnUpgrade = nullptr;
    Platform::Text* mTmpCost = nullptr;
    Game::RedPointComps mRedPointCompsUpgrade;
    Platform::RectTransform* mTransBtnMax = nullptr;
    UIButtonSuper* mBtnExpAd = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpCrystalNum", mTmpCrystalNum);
        v.Field("mTmpName", mTmpName);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mTransEffLeaderUpgrade", mTransEffLeaderUpgrade);
        v.Field("mTransUsing", mTransUsing);
        v.Field("mSliderLevel", mSliderLevel);
        v.Field("mTmpCurLevel", mTmpCurLevel);
        v.Field("mTmpCurExp", mTmpCurExp);
        v.Field("mBtnHelp", mBtnHelp);
        v.Field("mLeaderSkillInfoCompsSkillInfo2", mLeaderSkillInfoCompsSkillInfo2);
        v.Field("mLeaderInfoCompsLeaderList", mLeaderInfoCompsLeaderList, ListCells);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpBuyCost", mTmpBuyCost);
        v.Field("mBtnUse", mBtnUse);
        v.Field("mTransBtnUsing", mTransBtnUsing);
        v.Field("mBtnUpgrade", mBtnUpgrade);
        v.Field("mTmpCost", mTmpCost);
        v.Field("mRedPointCompsUpgrade", mRedPointCompsUpgrade);
        v.Field("mTransBtnMax", mTransBtnMax);
        v.Field("mBtnExpAd", mBtnExpAd);
    }
};

class UILeaderSelect final : public Platform::UIWindowOf<UILeaderSelectComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UILeaderSelect)

    // The level at which the maximum mark shows: a fixed number, whatever the top level says.
    static constexpr int MaxMarkLevel = 100;
    static constexpr int AdCrystals = 10;

    int SelectedLeaderId() const { return selectedLeaderId; }

    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void Refresh(int id);
    void RefreshSelectedLeader(int id);
    void RefreshLeaderListView(int selected);
    void RefreshBtns(int id);
    void RefreshCrystalNum();
    void Select(int id);
    void OnClickUse();
    // `repeat`: a long-press repeat of the hold; a hold gives its shortage tip once.
    void OnClickUpgrade(bool repeat);
    void OnClickBuy();
    void OnClickAd();

    Platform::ListenerGroup eventGroup;
    int selectedLeaderId = 0;
    // A tip (top level, no crystal) was given during the current hold: its further repeats stay quiet.
    bool holdTipped = false;
};

}  // namespace Ostrand::UI
