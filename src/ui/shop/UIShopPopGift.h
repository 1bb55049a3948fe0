#pragma once

// The pop-up gift offer: up to three packs of the first gift list of the common table, each a card
// built from its style row, added one after another. After a purchase the bought card is refreshed
// or replaced by the next buyable pack; with no card left the window closes.

#include <map>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/ShopCells.h"

namespace Cfg
{
struct ShopGift;
}
namespace Cfg::Purchase
{
struct CfgShopItem;
struct CfgShopItemStyle;
}  // namespace Cfg::Purchase

namespace Ostrand::UI
{

// The window's root comes first, then the layout's children in their binding order.
struct UIShopPopGiftComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Text* mTmpgiftTitle = nullptr;
    Platform::RectTransform* mSRectViews = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpgiftTitle", mTmpgiftTitle);
        v.Field("mSRectViews", mSRectViews);
        v.Field("mTransContent", mTransContent);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIShopPopGift final : public Platform::UIWindowOf<UIShopPopGiftComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopPopGift)

    static constexpr int MaxCards = 3;

    // The cards on screen by offer id.
    const std::map<int, ItemShopPackageComps>& Cards() const { return _dictItem; }
    bool IsAdding() const { return _adding > 0; }

    void OnShopItemBuySuccess(int cfgId);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnCloseClicked();
    Platform::Routine AnimView(std::vector<const Cfg::Purchase::CfgShopItem*> cfgShopItems);
    Platform::Routine AddGift(const Cfg::Purchase::CfgShopItem* cfgShopItem,
                              const Cfg::Purchase::CfgShopItemStyle* shopItemStyle);
    void StartAddGift(const Cfg::Purchase::CfgShopItem& cfgShopItem, const Cfg::Purchase::CfgShopItemStyle& style);

    Platform::ListenerGroup eventGroup;
    // Kept between openings, with the cards under the content node.
    std::map<int, ItemShopPackageComps> _dictItem;
    const Cfg::ShopGift* _shopGift = nullptr;
    int _adding = 0;
};

}  // namespace Ostrand::UI
