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
        if (row.Page == ShopItemPage::FirstCharge &&
            (row.ShopItems.empty() || !gifts.contains(row.ShopItems[0].Index)))
            checks.Problem<TbShopItem>(i, "ShopItems",
                                       "a first-charge offer's first goods entry must name a row of " +
                                           TbFirstChargeGift::FileName());
    }
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbShopItem)
