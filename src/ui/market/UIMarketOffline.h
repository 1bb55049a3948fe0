#pragma once

// Pays the market coins earned while the player was away (whole minutes, capped), then offers a
// bonus of a fixed stretch of earnings for gems or a watched ad. Opened by the market HUD without
// user data: by its offline button, and on its first tab selection of an open when the offline time
// is long enough. Every open starts on the earnings panel.

#include "config/enums/AdType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIMarketOfflineComps
{
    Platform::RectTransform* mTransNormal = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Game::RedPointComps mRedPointCompsCloseRedPoint;
    UIButtonSuper* mBtnReward = nullptr;
    Platform::RectTransform* mTransrewardGray = nullptr;
    Platform::RectTransform* mTransClock = nullptr;
    Platform::Text* mTmpRewardTime = nullptr;
    Game::RedPointComps mRedPointCompsRewaredRedPoint;
    Platform::Text* mTmptotalTime = nullptr;
    Platform::Text* mTmpminReward = nullptr;
    Platform::Text* mTmptotalGold = nullptr;
    Platform::RectTransform* mTransOfflineAd = nullptr;
    UIButtonSuper* mBtnAdClose = nullptr;
    UIButtonSuper* mBtnAdRewards = nullptr;
    UIButtonSuper* mBtnPanelGemRewards = nullptr;
    Platform::Text* mTmpRewardGem = nullptr;
    Platform::Text* mTmpAdGold = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransNormal", mTransNormal);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mRedPointCompsCloseRedPoint", mRedPointCompsCloseRedPoint);
        v.Field("mBtnReward", mBtnReward);
        v.Field("mTransrewardGray", mTransrewardGray);
        v.Field("mTransClock", mTransClock);
        v.Field("mTmpRewardTime", mTmpRewardTime);
        v.Field("mRedPointCompsRewaredRedPoint", mRedPointCompsRewaredRedPoint);
        v.Field("mTmptotalTime", mTmptotalTime);
        v.Field("mTmpminReward", mTmpminReward);
        v.Field("mTmptotalGold", mTmptotalGold);
        v.Field("mTransOfflineAd", mTransOfflineAd);
        v.Field("mBtnAdClose", mBtnAdClose);
        v.Field("mBtnAdRewards", mBtnAdRewards);
        v.Field("mBtnPanelGemRewards", mBtnPanelGemRewards);
        v.Field("mTmpRewardGem", mTmpRewardGem);
        v.Field("mTmpAdGold", mTmpAdGold);
    }
};

class UIMarketOffline final : public Platform::UIWindowOf<UIMarketOfflineComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIMarketOffline)

    static constexpr int TotalTimeTextId = 840018;
    static constexpr int RewardReadyTextId = 840019;
    static constexpr int PerMinuteTextId = 840020;
    static constexpr int FlyImages = 12;

    // The watched ad's bonus; the ad way costs no gems.
    void OnAdReward(Cfg::AdType adType) override;
    void RefreshAdBtn();
    void RefreshAdPanel();
    void TryOpenAdPanel();

    bool HasAd() const { return hasAd; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnCloseClicked();
    void OnBtnRewardClicked();
    void OnBtnAdCloseClicked();
    void OnBtnAdRewardsClicked();
    void OnBtnPanelGemRewardsClicked();
    void GrantBonus();
    void ShowAdPanel();
    void Close();

    bool hasAd = false;
};

}  // namespace Ostrand::UI
