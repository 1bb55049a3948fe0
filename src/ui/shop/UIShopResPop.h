#pragma once

// The get-more popup of one prop the player is short of: the first buyable daily and weekly packs
// holding it, each with the time left until its page resets. User data: [the prop's CfgProps row].
// It closes when neither page has such a pack and when either countdown ends.

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/ShopCells.h"

namespace Cfg
{
struct ShopItem;
}
namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// The window's root comes first, then the layout's children in their binding order.
struct UIShopResPopComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Text* mTmpgiftTitle = nullptr;
    Platform::RectTransform* mTransDay = nullptr;
    Platform::Text* mTmpDayTime = nullptr;
    Platform::RectTransform* mTransWeek = nullptr;
    Platform::Text* mTmpWeekTime = nullptr;
    Platform::RectTransform* mTransShops = nullptr;
    ItemShopDayPackageComps mItemShopDayPackageCompsDayItem;
    ItemShopWeekPackageComps mItemShopWeekPackageCompsWeekItem;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpgiftTitle", mTmpgiftTitle);
        v.Field("mTransDay", mTransDay);
        v.Field("mTmpDayTime", mTmpDayTime);
        v.Field("mTransWeek", mTransWeek);
        v.Field("mTmpWeekTime", mTmpWeekTime);
        v.Field("mTransShops", mTransShops);
        v.Field("mItemShopDayPackageCompsDayItem", mItemShopDayPackageCompsDayItem);
        v.Field("mItemShopWeekPackageCompsWeekItem", mItemShopWeekPackageCompsWeekItem);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIShopResPop final : public Platform::UIWindowOf<UIShopResPopComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopResPop)

    int ShowCfgPropId() const { return _showCfgPropId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void SetData();
    void ResetItem();
    void FillPack(ItemShopDayPackageComps& card, const Cfg::Purchase::CfgShopItem& pack);
    void RefItemShopQualityPropCompsData(ItemShopQualityPropComps& item, const Cfg::ShopItem& cfg);
    void OnBtnCloseClicked();

    Platform::TweenHandle _dayTimer;
    Platform::TweenHandle _weekTimer;
    int _showCfgPropId = 0;
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
