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
};

}  // namespace Ostrand::Game
