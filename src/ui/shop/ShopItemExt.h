#pragma once

#include <string>
#include <vector>

#include "platform/Vector.h"

namespace Cfg
{
struct ShopItem;
}
namespace Cfg::Global
{
struct CfgProps;
}
namespace Cfg::Purchase
{
struct CfgShopItem;
}
namespace Ostrand::Platform
{
class Image;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{

struct ItemShopPackageComps;
struct ItemShopQualityBoxPropComps;
struct ItemShopQualityPropComps;
struct ItemShopSpecialStarAshComps;

// The one purchase entry of every buy button that sells a shop offer, the fillers the shop's cells
// share and the reward tooltip router.
class ShopItemExt
{
public:
    static constexpr int LimitReachedTextId = 700003;
    static constexpr int DiscountTextId = 533001;

    // Checks the purchase limit, takes a props price, then sends the offer to the store purchase or,
    // with enough vouchers for a store offer, to the voucher popup. A press while a store order runs
    // is ignored before anything is spent.
    static void HandlerShopItem(const Cfg::Purchase::CfgShopItem& cfg);

    // The reward tooltip of a prop at a point of the caller's frame.
    static void OpenResTips(Platform::Vector2 screenPos, const Cfg::Global::CfgProps& cfgProps);
    // The view-only information window of a weapon, armor, skill or pet; any other prop is logged.
    static void OpenResTips(const Cfg::Global::CfgProps& cfgProps);

    static void SetPackageData(ItemShopPackageComps& comps, const Cfg::Purchase::CfgShopItem& cfgShopItem,
                               Platform::Transform* transform);
    static void SetPackageDataLineStyle(ItemShopPackageComps& comps, const Cfg::Purchase::CfgShopItem& cfgShopItem,
                                        Platform::Transform* transform);
    static void SetPackageDataBoxStyle(ItemShopPackageComps& comps, const Cfg::Purchase::CfgShopItem& cfgShopItem,
                                       Platform::Transform* transform);
    static void SetPackageData(ItemShopSpecialStarAshComps& comps, const Cfg::Purchase::CfgShopItem& cfgShopItem,
                               Platform::Transform* transform);
    static void SetItemShopQualityPropCompsData(ItemShopQualityPropComps& item, const Cfg::ShopItem& cfg,
                                                Platform::Transform* transform);
    static void SetItemShopQualityBoxPropCompsItemList(std::vector<ItemShopQualityBoxPropComps>& list,
                                                       const Cfg::Purchase::CfgShopItem& cfgShopItem,
                                                       Platform::Transform* transform);
    static void SetShopQuality(const std::string& iconPath, Platform::Image& icon);

    // The held vouchers as the price compares them.
    static int HeldVouchers();
};

}  // namespace Ostrand::UI
