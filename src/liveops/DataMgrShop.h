#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Shop purchase counters. A part of DataMgr.
class DataMgrShop : public DataMgrFamily<DataMgrShop>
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
};

}  // namespace Ostrand::Game
