#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/ShopBuyType.h"
#include "config/enums/ShopItemPage.h"
#include "config/enums/ShopLimitType.h"
#include "config/shared/Item.h"
#include "config/shared/ShopItem.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Purchase
{

// One offer of the shop or of a screen that sells. Purchase counts, history and server orders are
// kept under its Id.
struct CfgShopItem : ConfigRecord<CfgShopItem, "Purchase.CfgShopItem">
{
    std::int32_t Id = 0;
    std::int32_t Loc = 0;
    ShopItemPage Page{};
    std::int32_t SubPage = 0;         // the part of the secret shop
    std::vector<ShopItem> ShopItems;  // the goods granted
    float Price = 0;                  // the store price in yuan
    ShopBuyType BuyType{};
    Cfg::ShopLimitType ShopLimitType{};
    std::vector<Item> PropPrice;     // the price of a Prop offer: its first entry
    std::int32_t PurchaseLimit = 0;  // within the period of ShopLimitType; 0 for no limit
    std::int32_t DiscountValue = 0;
    std::vector<std::int32_t> PriceDes;
    std::int32_t Style = 0;  // the TbShopItemStyle row of a package offer
    std::int32_t Name = 0;   // text id: {0} purchases in the period, {1} PurchaseLimit
    std::string Sku;         // the store product id; empty for offers not sold through the store
    std::vector<ShopItem> FirstBuyItems;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Loc", Loc);
        v("Page", Page);
        v("SubPage", SubPage);
        v("ShopItems", ShopItems);
        v("Price", Price);
        v("BuyType", BuyType);
        v("ShopLimitType", ShopLimitType);
        v("PropPrice", PropPrice);
        v("PurchaseLimit", PurchaseLimit);
        v("DiscountValue", DiscountValue);
        v("PriceDes", PriceDes);
        v("Style", Style);
        v("Name", Name);
        v("Sku", Sku);
        v("FirstBuyItems", FirstBuyItems);
    }

    // The price label of every store offer: Price in the general format of a float, then "元"
    // ("6元", "0.99元", "1000元").
    std::string GetSdkPrice() const;
};

struct TbShopItem final : MapTable<TbShopItem, CfgShopItem, &CfgShopItem::Id, "Purchase.TbShopItem">
{
    using MapTable::MapTable;

    // A store callback grants the first offer of a product id, so non-empty Skus are unique and
    // every Iap offer has one; a Prop offer has a price and no Sku; a FirstCharge offer's first goods
    // entry names its first-charge gift; the shop's pages get their cells' offers (5 Daily, the
    // first Free, 4 Weekly, 6 Purchase with three PriceDes each).
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Purchase::CfgShopItem)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Purchase::TbShopItem)
