#pragma once

#include "config/purchase/CfgShopItem.h"
#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Shop purchase counters. A part of DataMgr.
class DataMgrShop : public DataMgrFamily
{
public:
    // Every load: the maps added after the first layout are created when missing.
    void InitShop();
    // A new player's record: every map empty.
    void SetShopInitialData();
    // The same for an existing player.
    void ResetShopData();
    // Nothing to check: the auto-blessing purchase switches nothing on at load.
    void CheckShopAutoBlessing() {}
    // Records one purchase, whatever it was paid with: the paid sum and paying days of a store
    // offer, the timed cards, the counters of its limit period and the timed special offers.
    void ShopBuy(const Cfg::Purchase::CfgShopItem& item);
    // The day, week and month purchase counters start again.
    void ShopDayBuyReset();
    void ShopWeekBuyReset();
    void ShopMonthBuyReset();
    // Drops the seven-day gift, week card and month card once their time is over.
    void CheckShopTimeExpire();
    // How often a shop item was ever bought; 0 when never.
    int GetShopPurchaseHistoryCnt(int id) const;
    // Whether the shop gift pops up at the start of a run: never.
    bool IsPopShopGiftUI() const { return false; }
    // Whether an item may be bought now: a timed item is held at most once at a time, others within
    // their purchase limit (expired timed items are dropped first).
    bool ShopAllowBuy(const Cfg::Purchase::CfgShopItem& item);
    // The free daily item of the shop may be taken (false while the shop is locked).
    bool ShopSummonDayRedPoint();
    // The count an item's purchase limit applies to: of today, this week, this month, or ever.
    int GetShopBuyCnt(const Cfg::Purchase::CfgShopItem& item) const;
    // The week card is held until its time runs out (expired timed items are dropped first).
    bool IsBuyWeekCard();
    // The VIP card never expires.
    bool IsBuyVipCard() const;
    // Nothing sets the auto-blessing flag in the current rules; the ad bookkeeping reads it.
    bool IsBuyAutoBlessing = false;

    static constexpr int SevenDayPackId = 90102;
    static constexpr int VipCardId = 90302;
    static constexpr int MonthCardId = 90303;
    static constexpr int WeekCardId = 90304;
    // A day whose paid sum is above this counts as a paying day.
    static constexpr int PayingDayMinimum = 5;
};

}  // namespace Ostrand::Game
