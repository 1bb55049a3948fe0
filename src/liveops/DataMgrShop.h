#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Shop purchase counters. A part of DataMgr.
class DataMgrShop : public DataMgrFamily
{
public:
    void InitShop();
    void SetShopInitialData();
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
};

}  // namespace Ostrand::Game
