#include "liveops/DataMgrShop.h"

#include <cstdint>
#include <optional>

#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/OrderedMap.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

namespace
{

void ClearCounter(std::optional<Platform::OrderedMap<int, int>>& counter)
{
    if (counter)
    {
        counter->clear();
    }
}

}  // namespace

void DataMgrShop::InitShop()
{
    Platform::StandIn("DataMgrShop", "InitShop");
}

void DataMgrShop::SetShopInitialData()
{
    Platform::StandIn("DataMgrShop", "SetShopInitialData");
}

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

void DataMgrShop::CheckShopTimeExpire()
{
    auto& shop = Core().Data()->ShopData;
    if (!shop || !shop->ShopTimes)
    {
        return;
    }
    const std::int64_t now = TimeHelper::GetTimeStamp();
    for (int id : {90102, 90304, 90303})
    {
        auto it = shop->ShopTimes->find(id);
        if (it == shop->ShopTimes->end() || it->second > now)
        {
            continue;
        }
        shop->ShopTimes->erase(it);
        if (shop->Shops)
        {
            shop->Shops->erase(id);
        }
        Core().SaveData(false);
    }
}

bool DataMgrShop::ShopAllowBuy(const Cfg::Purchase::CfgShopItem& item)
{
    CheckShopTimeExpire();
    const AccountData* data = Core().Data();
    if (item.Page == Cfg::ShopItemPage::Special || item.Id == 90102 || item.Id == WeekCardId || item.Id == 90303)
    {
        return !(data && data->ShopData && data->ShopData->ShopTimes && data->ShopData->ShopTimes->contains(item.Id));
    }
    return item.PurchaseLimit == 0 || GetShopBuyCnt(item) < item.PurchaseLimit;
}

bool DataMgrShop::ShopSummonDayRedPoint()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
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
            return ShopAllowBuy(*row);
        }
    }
    return false;
}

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

bool DataMgrShop::IsBuyVipCard() const
{
    const AccountData* data = Core().Data();
    return data && data->ShopData && data->ShopData->Shops && data->ShopData->Shops->contains(VipCardId);
}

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
