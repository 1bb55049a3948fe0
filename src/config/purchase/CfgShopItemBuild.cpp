#include "config/purchase/CfgShopItem.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/purchase/CfgFirstChargeGift.h"

#include <map>
#include <set>

namespace Cfg::Purchase
{

void TbShopItem::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbShopItem>();
    std::set<std::int32_t> gifts;
    for (const auto& gift : checks.Rows<TbFirstChargeGift>())
        gifts.insert(gift.Id);
    std::map<std::string, std::size_t> skuRows;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        if (!row.Sku.empty())
        {
            auto [it, inserted] = skuRows.emplace(row.Sku, i);
            if (!inserted)
                checks.Problem<TbShopItem>(i, "Sku",
                                           "store id \"" + row.Sku + "\" is used again (first in row " +
                                               std::to_string(it->second + 1) + ")");
        }
        else if (row.BuyType == ShopBuyType::Iap)
            checks.Problem<TbShopItem>(i, "Sku", "a store offer needs a store id");
        if (row.BuyType == ShopBuyType::Prop && row.PropPrice.empty())
            checks.Problem<TbShopItem>(i, "PropPrice", "an offer paid with props needs a price");
        // Paid in props, then sold again for money or vouchers: the props would be taken first.
        if (row.BuyType == ShopBuyType::Prop && !row.Sku.empty())
            checks.Problem<TbShopItem>(i, "Sku", "an offer paid with props has no store id");
        if (row.Page == ShopItemPage::Purchase && row.PriceDes.size() < 3)
            checks.Problem<TbShopItem>(i, "PriceDes",
                                       "a gem pack shows three price entries (amount, -, first-purchase bonus)");
        if (row.Page == ShopItemPage::FirstCharge &&
            (row.ShopItems.empty() || !gifts.contains(row.ShopItems[0].Index)))
            checks.Problem<TbShopItem>(i, "ShopItems",
                                       "a first-charge offer's first goods entry must name a row of " +
                                           TbFirstChargeGift::FileName());
    }
    // The shop's pages have fixed cells, each filled from the offers of its page in table order.
    struct PageNeed
    {
        ShopItemPage Page;
        std::size_t Count;
        const char* Name;
    };
    for (const PageNeed& need : {PageNeed{ShopItemPage::Daily, 5, "Daily"}, PageNeed{ShopItemPage::Weekly, 4, "Weekly"},
                                 PageNeed{ShopItemPage::Purchase, 6, "Purchase"}})
    {
        std::size_t count = 0;
        for (const auto& row : rows)
            count += row.Page == need.Page ? 1 : 0;
        if (count < need.Count)
            checks.Problem<TbShopItem>(std::string("the shop needs at least ") + std::to_string(need.Count) + " " +
                                       need.Name + " offers, found " + std::to_string(count));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].Page == ShopItemPage::Daily)
        {
            if (rows[i].BuyType != ShopBuyType::Free)
                checks.Problem<TbShopItem>(i, "BuyType", "the shop's first Daily offer is its free one");
            break;
        }
    }
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbShopItem)
