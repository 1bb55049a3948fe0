#pragma once

// The extra idle reward: a fixed stretch of idle income (gold and drawn items) paid out again to
// month-card holders; others are sent to the secret shop's card page. Opened without user data by
// the idle reward window and by the main screen's idle button while it shows its ad mark.

#include <vector>

#include "config/enums/AdType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/UIOffline.h"

namespace Ostrand::UI
{

struct UIOfflineAdComps
{
    static constexpr int CellCount = 16;
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnReward = nullptr;
    Platform::RectTransform* mTransProp = nullptr;
    Platform::Image* mImgPropIcon = nullptr;
    Platform::Text* mTmpPropNum = nullptr;
    Platform::Text* mTmptotalGold = nullptr;
    Platform::Text* mTmptotalGem = nullptr;
    Platform::RectTransform* mSRectScroll = nullptr;
    Platform::RectTransform* mGGroupItems = nullptr;
    std::vector<OfflineRewardPropComps> mOfflineRewardPropCompsItemList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnReward", mBtnReward);
        v.Field("mTransProp", mTransProp);
        v.Field("mImgPropIcon", mImgPropIcon);
        v.Field("mTmpPropNum", mTmpPropNum);
        v.Field("mTmptotalGold", mTmptotalGold);
        v.Field("mTmptotalGem", mTmptotalGem);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mOfflineRewardPropCompsItemList", mOfflineRewardPropCompsItemList, CellCount);
    }
};

class UIOfflineAd final : public Platform::UIWindowOf<UIOfflineAdComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIOfflineAd)

    void InitData();
    // The payout: the stretch's gold and items, one use of the placement; the idle clock stays.
    void OnAdReward(Cfg::AdType adType) override;

    const Platform::BigInteger& TotalAdGold() const { return _totalAdGold; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnBtnRewardClicked();
    void OnBtnCloseClicked();

    Platform::BigInteger _totalAdGold;
    Platform::BigInteger _totalAdGem;
    const Cfg::Output::CfgOfflineReward* _cfgOfflineReward = nullptr;
    // Paid out in this opening: a second tap before the window is gone pays nothing.
    bool _paid = false;
};

}  // namespace Ostrand::UI
