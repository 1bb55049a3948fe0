#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The market mini-game. A part of DataMgr.
class DataMgrGameMarket : public DataMgrFamily<DataMgrGameMarket>
{
public:
    void InitGameMarket();
    void SetGameMarketInitialData();
    // Rebuilds the market shop list.
    void TryRefreshMarketShopItems();
    void ResetMarketRefreshCount();
};

}  // namespace Ostrand::Game
