#include "config/output/CfgAdConfig.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"

#include <algorithm>

namespace Cfg::Output
{

void TbAdConfig::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbAdConfig>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AdRewards.empty())
            checks.Problem<TbAdConfig>(i, "AdRewards", "an ad configuration needs at least one reward step");
    // Every placement looks its configuration up by type.
    checks.RowForEveryValue<TbAdConfig>(&CfgAdConfig::AdType, "ad type");
    auto wheel = std::find_if(rows.begin(), rows.end(),
                              [](const CfgAdConfig& row) { return row.AdType == AdType::LotteryTurntable; });
    if (wheel != rows.end() && wheel->DayFreeCnt < 1)
        checks.Problem<TbAdConfig>(static_cast<std::size_t>(wheel - rows.begin()), "DayFreeCnt",
                                   "the lucky wheel needs at least one free spin a day, or it never lights");

    // The ads are skipped for the owner of the remove-ads offer: the special-page offer carrying the
    // RemoveAd prop.
    const auto& props = checks.Rows<Global::TbProps>();
    auto removeAd = std::find_if(props.begin(), props.end(),
                                 [](const Global::CfgProps& row) { return row.Type == PropsType::RemoveAd; });
    if (removeAd == props.end())
    {
        checks.Problem<Global::TbProps>("no row of kind RemoveAd: the remove-ads offer grants it");
        return;
    }
    const auto& shop = checks.Rows<Purchase::TbShopItem>();
    const bool offered = std::any_of(shop.begin(), shop.end(),
                                     [&](const Purchase::CfgShopItem& item)
                                     {
                                         return item.Page == ShopItemPage::Special &&
                                                std::any_of(item.ShopItems.begin(), item.ShopItems.end(),
                                                            [&](const ShopItem& goods)
                                                            { return goods.Index == removeAd->Id; });
                                     });
    if (!offered)
        checks.Problem<Purchase::TbShopItem>("no special-page offer carries the RemoveAd prop " +
                                             std::to_string(removeAd->Id));
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_TABLE_BUILD_CODE(Output, TbAdConfig)
