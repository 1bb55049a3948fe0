/*
 * Records shop purchases in the account's ShopData and answers from it whether an item may be
 * bought again. ShopBuy updates the counters and end times, and for some items also SecretShopData
 * and AdData, then refreshes the secret shop's dots. ShopAllowBuy reads the same maps, after
 * CheckShopTimeExpire has removed ended cards and packs. The day, week and month resets empty one
 * period counter each and leave the others alone.
 */
#include "liveops/DataMgrShop.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "config/enums/AdType.h"
#include "config/global/CfgProps.h"
#include "liveops/DataMgrSecretShop.h"
#include "progression/DataMgrAd.h"

#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/OrderedMap.h"

namespace Ostrand::Game
{

namespace
{

// The first row in table order wins; null when the table or such a row is missing.
const Cfg::Global::CfgProps* FirstPropsOfType(Cfg::PropsType type)
{
    auto* props = Cfg::Global::TbProps::Instance();
    if (!props)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type == type)
        {
            return row;
        }
    }
    return nullptr;
}

// Empties the map but keeps it present; a missing one stays missing.
void ClearCounter(std::optional<Platform::OrderedMap<int, int>>& counter)
{
    if (counter)
    {
        counter->clear();
    }
}

}  // namespace

// Repairs a record that lacks some counters without touching those it has. The blessing check
// comes last, when every map exists.
void DataMgrShop::InitShop()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    if (!data->ShopData)
    {
        ResetShopData();
    }
    ShopData& shop = *data->ShopData;
    // A new counter has to be added both here and in ResetShopData.
    for (auto* counter : {&shop.ShopDays, &shop.ShopWeeks, &shop.ShopMonths, &shop.Shops, &shop.ShopTimes,
                          &shop.PurchaseHistory, &shop.ShopIaps})
    {
        if (!*counter)
        {
            counter->emplace();
        }
    }
    CheckShopAutoBlessing();
}

void DataMgrShop::SetShopInitialData()
{
    ResetShopData();
}

// Discards the entire shop record, purchase history and running cards included, and does not save.
void DataMgrShop::ResetShopData()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    ShopData shop;
    shop.ShopDays.emplace();
    shop.ShopWeeks.emplace();
    shop.ShopMonths.emplace();
    shop.Shops.emplace();
    shop.ShopTimes.emplace();
    shop.PurchaseHistory.emplace();
    shop.ShopIaps.emplace();
    data->ShopData = std::move(shop);
}

// Only records the purchase. Limits are not checked, so callers ask ShopAllowBuy first, and
// SaveData is not called here.
void DataMgrShop::ShopBuy(const Cfg::Purchase::CfgShopItem& item)
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    if (!data->ShopData)
    {
        ResetShopData();
    }
    ShopData& shop = *data->ShopData;
    // Returns the map itself, creating it if missing, so the writes below land in the record.
    auto counter = [](std::optional<Platform::OrderedMap<int, int>>& map) -> Platform::OrderedMap<int, int>&
    {
        if (!map)
        {
            map.emplace();
        }
        return *map;
    };
    if (item.BuyType == Cfg::ShopBuyType::Iap && item.Price > 0)
    {
        // Serves both as the key of the day's total and as the base of the end times, so cards run
        // from this value and not from the moment of purchase.
        const int day = TimeHelper::GetCurrDayYMD();
        // The price cut to whole units: 4.99 adds 4.
        counter(shop.ShopIaps)[day] += static_cast<int>(item.Price);
        if (item.Id == WeekCardId)
        {
            // Overwrites any earlier end time instead of extending it; ShopAllowBuy refuses a
            // second card while one is held.
            counter(shop.ShopTimes)[WeekCardId] = day + 7 * static_cast<int>(TimeHelper::SecondsPerDay);
        }
        else if (item.Id == MonthCardId)
        {
            counter(shop.ShopTimes)[MonthCardId] = day + 30 * static_cast<int>(TimeHelper::SecondsPerDay);
        }
        else if (item.Id == SevenDayPackId)
        {
            counter(shop.ShopTimes)[SevenDayPackId] = day + 7 * static_cast<int>(TimeHelper::SecondsPerDay);
            if (!data->SecretShopData)
            {
                data->SecretShopData.emplace();
            }
            // One counter per gift, in the order of SevenDayPackGifts, each with seven claims;
            // leftovers from an earlier pack are overwritten.
            data->SecretShopData->IapSecretShopDayGifts = std::vector<int>{7, 7, 7};
        }
        // Compares the day's running total, so several small purchases can pass the mark together.
        // The total must be strictly above the minimum.
        if (counter(shop.ShopIaps)[day] > PayingDayMinimum)
        {
            if (!data->SecretShopData)
            {
                data->SecretShopData.emplace();
            }
            SecretShopData& secret = *data->SecretShopData;
            // Counts a day once: the purchase that passes the mark stores the day, and later ones
            // that day find it and skip.
            if (!TimeHelper::IsToday(secret.IapTotalRecordTime))
            {
                ++secret.IapTotal6Cnt;
                secret.IapTotalRecordTime = day;
            }
        }
    }
    // Shops loses its entry when a card or pack ends, while the history is kept, so the two can
    // differ for the same item.
    ++counter(shop.Shops)[item.Id];
    ++counter(shop.PurchaseHistory)[item.Id];

    if (item.Page == Cfg::ShopItemPage::Special)
    {
        // True when the item contains the first props row of the given type; an entry's Index is
        // matched against the row's Id.
        auto holds = [&item](Cfg::PropsType type)
        {
            const Cfg::Global::CfgProps* row = FirstPropsOfType(type);
            return row && std::any_of(item.ShopItems.begin(), item.ShopItems.end(),
                                      [row](const Cfg::ShopItem& entry) { return entry.Index == row->Id; });
        };
        const std::int64_t now = TimeHelper::GetTimeStamp();
        if (holds(Cfg::PropsType::RemoveAd))
        {
            // Runs for as many days as the current month has, counted from the purchase moment,
            // unlike the cards above.
            counter(shop.ShopTimes)[item.Id] =
                static_cast<int>(now + TimeHelper::GetCurrentMonthDaysCount() * TimeHelper::SecondsPerDay);
        }
        else if (holds(Cfg::PropsType::AutoBlessing))
        {
            // Stores the purchase time, not an end time. The expiry sweep handles three fixed ids
            // only, so it does not mistake this for an ended entry.
            counter(shop.ShopTimes)[item.Id] = static_cast<int>(now);
            auto& ads = Family<DataMgrAd>();
            for (Cfg::AdType type : {Cfg::AdType::BattleBuffGold, Cfg::AdType::BattleBuffAtk, Cfg::AdType::BattleBuffCd})
            {
                ads.AddAdCount(type, false);
            }
            if (!data->AdData)
            {
                data->AdData.emplace();
            }
            // Matches the three ad types credited in the loop above; change both together.
            data->AdData->AllSeeAdCnt += 3;
        }
    }
    // Must pick the same counter as GetShopBuyCnt, or limits would be checked against a map that
    // is never raised. Other limit types rely on Shops alone.
    switch (item.ShopLimitType)
    {
        case Cfg::ShopLimitType::Day:
            ++counter(shop.ShopDays)[item.Id];
            break;
        case Cfg::ShopLimitType::Week:
            ++counter(shop.ShopWeeks)[item.Id];
            break;
        case Cfg::ShopLimitType::Month:
            ++counter(shop.ShopMonths)[item.Id];
            break;
        default:
            break;
    }
    // Comes last because the dots read the counters and end times written above.
    Family<DataMgrSecretShop>().RefSecretShopRedPoint();
}

// Needs loaded account data; a missing shop record or counter is fine. The same holds for the week
// and month resets, and none of them saves.
void DataMgrShop::ShopDayBuyReset()
{
    if (auto& shop = Core().Data()->ShopData)
    {
        ClearCounter(shop->ShopDays);
    }
}

void DataMgrShop::ShopWeekBuyReset()
{
    if (auto& shop = Core().Data()->ShopData)
    {
        ClearCounter(shop->ShopWeeks);
    }
}

void DataMgrShop::ShopMonthBuyReset()
{
    if (auto& shop = Core().Data()->ShopData)
    {
        ClearCounter(shop->ShopMonths);
    }
}

// Drops the pack and the two cards once their end time is reached; an end equal to now already
// counts as over. Methods that ask about these items call it first and can then go by presence
// alone.
void DataMgrShop::CheckShopTimeExpire()
{
    auto& shop = Core().Data()->ShopData;
    if (!shop || !shop->ShopTimes)
    {
        return;
    }
    const std::int64_t now = TimeHelper::GetTimeStamp();
    for (int id : {SevenDayPackId, WeekCardId, MonthCardId})
    {
        auto it = shop->ShopTimes->find(id);
        if (it == shop->ShopTimes->end() || it->second > now)
        {
            continue;
        }
        shop->ShopTimes->erase(it);
        if (shop->Shops)
        {
            // The purchase count goes too, so the item starts from zero when it is bought again.
            shop->Shops->erase(id);
        }
        Core().SaveData(false);
    }
}

// Special items, the pack and the two cards are blocked as long as they have a ShopTimes entry,
// whatever its value, and their PurchaseLimit is not read. Other items go by count: a limit of 3
// allows counts 0 to 2, and a limit of 0 means unlimited.
bool DataMgrShop::ShopAllowBuy(const Cfg::Purchase::CfgShopItem& item)
{
    CheckShopTimeExpire();
    const AccountData* data = Core().Data();
    if (item.Page == Cfg::ShopItemPage::Special || item.Id == SevenDayPackId || item.Id == WeekCardId || item.Id == MonthCardId)
    {
        return !(data && data->ShopData && data->ShopData->ShopTimes && data->ShopData->ShopTimes->contains(item.Id));
    }
    return item.PurchaseLimit == 0 || GetShopBuyCnt(item) < item.PurchaseLimit;
}

bool DataMgrShop::ShopSummonDayRedPoint()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    // Without an unlock manager the shop is treated as open.
    if (unlocks && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Shop))
    {
        return false;
    }
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    if (!table)
    {
        return false;
    }
    for (const Cfg::Purchase::CfgShopItem* row : table->DataList())
    {
        if (row->Page == Cfg::ShopItemPage::Daily && row->Price == 0)
        {
            // The first free daily row decides the answer; any later one is not looked at.
            return ShopAllowBuy(*row);
        }
    }
    return false;
}

// Gives the count for the item's own limit period, or the Shops count when it has none. No record
// or no entry reads as 0.
int DataMgrShop::GetShopBuyCnt(const Cfg::Purchase::CfgShopItem& item) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData)
    {
        return 0;
    }
    const ShopData& shop = *data->ShopData;
    const std::optional<Platform::OrderedMap<int, int>>* counter = &shop.Shops;
    switch (item.ShopLimitType)
    {
        case Cfg::ShopLimitType::Day:
            counter = &shop.ShopDays;
            break;
        case Cfg::ShopLimitType::Week:
            counter = &shop.ShopWeeks;
            break;
        case Cfg::ShopLimitType::Month:
            counter = &shop.ShopMonths;
            break;
        default:
            break;
    }
    if (!*counter)
    {
        return 0;
    }
    auto it = (*counter)->find(item.Id);
    return it == (*counter)->end() ? 0 : it->second;
}

bool DataMgrShop::IsBuyWeekCard()
{
    CheckShopTimeExpire();
    const AccountData* data = Core().Data();
    return data && data->ShopData && data->ShopData->ShopTimes && data->ShopData->ShopTimes->contains(WeekCardId);
}

// Goes by the purchase count, not an end time. The sweep does not remove this id, so no sweep is
// needed and the method can be const.
bool DataMgrShop::IsBuyVipCard() const
{
    const AccountData* data = Core().Data();
    return data && data->ShopData && data->ShopData->Shops && data->ShopData->Shops->contains(VipCardId);
}

// Unlike GetShopBuyCnt, this is unaffected by the period resets and by the expiry of cards.
int DataMgrShop::GetShopPurchaseHistoryCnt(int id) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData || !data->ShopData->PurchaseHistory)
    {
        return 0;
    }
    auto it = data->ShopData->PurchaseHistory->find(id);
    return it == data->ShopData->PurchaseHistory->end() ? 0 : it->second;
}

}  // namespace Ostrand::Game
