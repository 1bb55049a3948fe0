#include "config/purchase/CfgShopItem.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgFirstChargeGift.h"

#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace Cfg::Purchase
{

namespace
{

constexpr std::int32_t SevenDayPackId = 90102;
constexpr std::int32_t AutoMergePackId = 30010;
constexpr std::int32_t CardIds[] = {90302, 90303, 90304};
// The secret shop has free-claim counters for three day packs.
constexpr std::size_t DayPackCounters = 3;
// The first-charge window shows three tiers of three days of three items.
constexpr std::size_t FirstChargeTiers = 3;
constexpr std::size_t FirstChargeDays = 3;
constexpr std::size_t FirstChargeItems = 3;

// The secret shop's pages read their rows by position: sub-page 1 is the free gift, the seven-day
// pack and its day packs; sub-page 2 starts with a free gift; sub-page 4 is the free gift and the
// VIP, month and week cards.
void CheckSecretShop(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbShopItem>();

    std::map<int, std::vector<std::size_t>> subPages;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Page == ShopItemPage::SecretShop)
            subPages[rows[i].SubPage].push_back(i);
    const auto& day = subPages[1];
    if (day.size() < 2 || rows[day[1]].Id != SevenDayPackId)
        checks.Problem<TbShopItem>("the secret shop's sub-page 1 needs its free gift, then the seven-day pack " +
                                   std::to_string(SevenDayPackId) + ", then its day packs");
    if (day.size() > 2 + DayPackCounters)
        checks.Problem<TbShopItem>(day[2 + DayPackCounters], "SubPage",
                                   "the seven-day pack has free claims for " + std::to_string(DayPackCounters) +
                                       " day packs only");
    for (std::size_t k = 0; k < day.size(); ++k)
    {
        const auto& row = rows[day[k]];
        if (row.ShopItems.empty())
            checks.Problem<TbShopItem>(day[k], "ShopItems", "a secret-shop offer shows its first goods entry");
        // A day pack sells while bought fewer times than its limit: a limit of 0 would never sell.
        if (k >= 2 && row.PurchaseLimit <= 0)
            checks.Problem<TbShopItem>(day[k], "PurchaseLimit", "a day pack needs a positive purchase limit");
    }
    for (int page : {2, 4})
        if (subPages[page].empty() || rows[subPages[page][0]].BuyType != ShopBuyType::Free ||
            rows[subPages[page][0]].ShopItems.empty())
            checks.Problem<TbShopItem>("the secret shop's sub-page " + std::to_string(page) +
                                       " starts with a free gift that holds goods");
    const auto& cards = subPages[4];
    bool cardsInOrder = cards.size() == 1 + std::size(CardIds);
    for (std::size_t k = 0; cardsInOrder && k < std::size(CardIds); ++k)
        cardsInOrder = rows[cards[k + 1]].Id == CardIds[k] && !rows[cards[k + 1]].ShopItems.empty();
    if (!cardsInOrder)
        checks.Problem<TbShopItem>("the secret shop's sub-page 4 is the free gift, then the VIP, month and week "
                                   "cards 90302, 90303 and 90304, each with goods");
}

// The first-charge window takes tier n from the n-th FirstCharge offer and the pop-up queue from
// the n-th gift row: both lists name the same gifts in the same order.
void CheckFirstCharge(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbShopItem>();
    const auto& gifts = checks.Rows<TbFirstChargeGift>();
    std::vector<std::size_t> offers;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Page == ShopItemPage::FirstCharge)
            offers.push_back(i);
    if (offers.size() > FirstChargeTiers)
        checks.Problem<TbShopItem>(offers[FirstChargeTiers], "Page",
                                   "the first-charge window shows " + std::to_string(FirstChargeTiers) + " tiers");
    if (offers.size() != gifts.size())
        checks.Problem<TbShopItem>("the FirstCharge offers and the rows of " + TbFirstChargeGift::FileName() +
                                   " differ in number");
    for (std::size_t k = 0; k < offers.size() && k < gifts.size(); ++k)
    {
        const auto& offer = rows[offers[k]];
        if (offer.ShopItems.empty() || offer.ShopItems[0].Index != gifts[k].Id || gifts[k].ShopItemId != offer.Id)
            checks.Problem<TbShopItem>(offers[k], "ShopItems",
                                       "first-charge tier " + std::to_string(k) + " must sell the gift of row " +
                                           std::to_string(k + 1) + " of " + TbFirstChargeGift::FileName());
        if (gifts[k].DailyRewards.size() > FirstChargeDays)
            checks.Problem<TbShopItem>(offers[k], "ShopItems",
                                       "first-charge gift " + std::to_string(gifts[k].Id) + " pays more than " +
                                           std::to_string(FirstChargeDays) + " days");
        for (const auto& items : gifts[k].DailyRewards)
            if (items.size() > FirstChargeItems)
                checks.Problem<TbShopItem>(offers[k], "ShopItems",
                                           "first-charge gift " + std::to_string(gifts[k].Id) +
                                               " has a day of more than " + std::to_string(FirstChargeItems) +
                                               " items");
    }
}

}  // namespace

void TbShopItem::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbShopItem>();
    std::set<std::int32_t> passPlusProps;
    for (const auto& prop : checks.Rows<Global::TbProps>())
        if (prop.Type == PropsType::PremiumPassPlus)
            passPlusProps.insert(prop.Id);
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
        if (row.Page == ShopItemPage::Pass)
        {
            // The purchase page names the pass by the first entry and has five item slots, three
            // perk lines for the High pass and four for the Plus.
            const bool plus = !row.ShopItems.empty() && passPlusProps.contains(row.ShopItems[0].Index);
            if (row.ShopItems.empty() || row.ShopItems.size() > 6)
                checks.Problem<TbShopItem>(i, "ShopItems", "a pass offer holds its pass and at most five items");
            if (row.PriceDes.size() > (plus ? 4u : 3u))
                checks.Problem<TbShopItem>(i, "PriceDes",
                                           plus ? "the Plus pass shows at most four perk lines"
                                                : "a pass offer shows at most three perk lines");
        }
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
    CheckSecretShop(checks);
    CheckFirstCharge(checks);
    // The auto-merge pack's window shows what the pack gives besides the auto-merge itself.
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].Id != AutoMergePackId)
            continue;
        bool other = false;
        for (const auto& entry : rows[i].ShopItems)
        {
            const Global::CfgProps* props = nullptr;
            for (const auto& p : checks.Rows<Global::TbProps>())
                if (p.Id == entry.Index)
                    props = &p;
            other = other || (props != nullptr && props->Type != PropsType::AutoMergeAdv);
        }
        if (!other)
            checks.Problem<TbShopItem>(i, "ShopItems", "the auto-merge pack shows goods besides the auto-merge");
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
