/*
 * Binds the window's controls by name and declares the class that fills them. Each Comps struct
 * hands its fields to a visitor, and the list fields also pass the number of entries wanted, so
 * the two counts here set how many rows and reward slots exist. The class keeps just two values of
 * its own between calls: the running countdown and the total that the rows are measured against.
 */
#pragma once

// The cumulative-recharge event: the total paid, up to seven amount rows with their rewards, a free
// item a day, a banner of a leader and a skill, the event's countdown and a rules panel.

#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg
{
// A forward declaration is enough, as the header only names vectors of items by reference; code
// that reads an item needs the full type.
struct Item;
}

namespace Ostrand::UI
{

struct RechargeRewardComps
{
    // Rewards beyond this count are not displayed, since FillRow walks the slots and not the
    // rewards.
    static constexpr int SlotCount = 3;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpDesc = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsRewardsList;
    Platform::RectTransform* mRectBar = nullptr;
    Platform::Text* mTmpProgress = nullptr;
    UIButtonSuper* mBtnReceive = nullptr;
    // Shown while the total is below the row's amount.
    Platform::RectTransform* mTransReceiveGray = nullptr;
    Game::RedPointComps mRedPointCompsReceive;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mItemPropNumCompsRewardsList", mItemPropNumCompsRewardsList, SlotCount);
        v.Field("mRectBar", mRectBar);
        v.Field("mTmpProgress", mTmpProgress);
        v.Field("mBtnReceive", mBtnReceive);
        v.Field("mTransReceiveGray", mTransReceiveGray);
        v.Field("mRedPointCompsReceive", mRedPointCompsReceive);
    }
};

struct UITotalRechargeRewardsComps
{
    // Amounts past this number get no row; the refresh stops when the rows run out.
    static constexpr int RowCount = 7;
    Platform::RectTransform* mTransPanel = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    Platform::Image* mImgRoleQuality = nullptr;
    Platform::Text* mTmpRoleName = nullptr;
    Platform::Text* mTmpSkillQuality = nullptr;
    Platform::Text* mTmpSkillName = nullptr;
    Platform::Text* mTmpTime = nullptr;
    ItemPropNumComps mItemPropNumCompsFreeGem;
    Game::RedPointComps mRedPointCompsFreeGem;
    Platform::Text* mTmpTotalNum = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnWelfare = nullptr;
    UIButtonSuper* mBtnShop = nullptr;
    std::vector<RechargeRewardComps> mRechargeRewardCompsRewardsList;
    Platform::RectTransform* mTransTips = nullptr;
    UIButtonSuper* mBtnTipsClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mImgRoleQuality", mImgRoleQuality);
        v.Field("mTmpRoleName", mTmpRoleName);
        v.Field("mTmpSkillQuality", mTmpSkillQuality);
        v.Field("mTmpSkillName", mTmpSkillName);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mItemPropNumCompsFreeGem", mItemPropNumCompsFreeGem);
        v.Field("mRedPointCompsFreeGem", mRedPointCompsFreeGem);
        v.Field("mTmpTotalNum", mTmpTotalNum);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnWelfare", mBtnWelfare);
        v.Field("mBtnShop", mBtnShop);
        v.Field("mRechargeRewardCompsRewardsList", mRechargeRewardCompsRewardsList, RowCount);
        v.Field("mTransTips", mTransTips);
        v.Field("mBtnTipsClose", mBtnTipsClose);
    }
};

// Reads its data anew at every opening; nothing here listens for a recharge made while the window
// is open.
class UITotalRechargeRewards final : public Platform::UIWindowOf<UITotalRechargeRewardsComps>
{
public:
    OSTRAND_WINDOW_ROW(UITotalRechargeRewards)

    static constexpr int SkillQualityTextId = 970005;
    static constexpr int TotalTextId = 970007;
    static constexpr int ReachedTextId = 970012;
    static constexpr int RarityTextBase = 90000;
    // The width of an empty bar, not an offset: the bar runs from 18 to 18 + 290 = 308.
    static constexpr float BarStart = 18;
    static constexpr float BarLength = 290;
    static constexpr float BarHeight = 20;
    static constexpr const char* UIActivityName = "Ostrand.UI.UIActivity";

    // The total paid as read at the opening.
    int OpenTotal() const { return _total; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void AddRedDots();
    void RemoveRedDots();
    void RefreshBanner();
    void RefreshRechargeNum();
    void RefreshTime();
    void RefreshRewardsItem();
    // The reward list must outlive the row's button listener, which keeps its address for the
    // refill after a claim.
    void FillRow(RechargeRewardComps& row, int amount, const std::vector<Cfg::Item>& rewards);
    void OnBtnShopClicked();
    void KillTime();

    // Null while no countdown is held; KillTime resets it.
    Platform::TweenHandle timeTween;
    // Set by RefreshRechargeNum alone. Each receive listener copies it, so a new value reaches the
    // buttons only when the rows are filled again.
    int _total = 0;
};

}  // namespace Ostrand::UI
