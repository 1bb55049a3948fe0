#pragma once

// The first-charge gifts, one tier a tab: the tier's day-by-day rewards with a mark on each day
// paid, its price and buy button, and the leader information of a leader among the rewards. Tiers
// 1 and 2 stay locked until AdvCharge and FinalCharge unlock. User data: none (tier 0) or [tier].

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// One day of a tier's rewards.
struct FirstChargeRewardsComps
{
    static constexpr int CellCount = 3;
    Platform::RectTransform* mGameObject = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsRewardsList;
    Platform::RectTransform* mTransMark = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemPropNumCompsRewardsList", mItemPropNumCompsRewardsList, CellCount);
        v.Field("mTransMark", mTransMark);
    }
};

struct UIFirstChargeComps
{
    static constexpr int TierCount = 3;
    static constexpr int DayCount = 3;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransBanner = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    std::vector<FirstChargeRewardsComps> mFirstChargeRewardsCompsRewardsList;
    std::vector<UIButtonSuper*> mBtntabList;
    std::vector<Platform::Text*> mTmptabList;
    std::vector<Platform::Image*> mImgLockList;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransBanner", mTransBanner);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mFirstChargeRewardsCompsRewardsList", mFirstChargeRewardsCompsRewardsList, DayCount);
        v.Field("mBtntabList", mBtntabList, TierCount);
        v.Field("mTmptabList", mTmptabList, TierCount);
        v.Field("mImgLockList", mImgLockList, TierCount);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIFirstCharge final : public Platform::UIWindowOf<UIFirstChargeComps>
{
public:
    OSTRAND_WINDOW_ROW(UIFirstCharge)

    int PackIndex() const { return packIndex; }
    int PackRoleId() const { return packRoleId; }
    // The offer of a tier; none for a tier the data lacks.
    const Cfg::Purchase::CfgShopItem* Offer(int tier) const;

    void OnBtntabList_0Clicked() { OnTab(0); }
    void OnBtntabList_1Clicked() { OnTab(1); }
    void OnBtntabList_2Clicked() { OnTab(2); }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void OnTab(int tier);
    void RefreshTabs();
    void RefreshCurPack();
    void OnBtnBuyClicked();
    void OnBtnInfoClicked();
    void OnBtnCloseClicked();
    static int GiftId(const Cfg::Purchase::CfgShopItem& offer);

    std::vector<const Cfg::Purchase::CfgShopItem*> packShopItemCfgs;
    Platform::ListenerGroup eventGroup;
    int packIndex = 0;
    int packRoleId = 0;
};

}  // namespace Ostrand::UI
