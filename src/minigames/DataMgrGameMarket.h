#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The market mini-game. A part of DataMgr.
class DataMgrGameMarket : public DataMgrFamily
{
public:
    void InitGameMarket();
    void SetGameMarketInitialData();
    // Rebuilds the market shop list.
    void TryRefreshMarketShopItems();
    void ResetMarketRefreshCount();
    // The level of the workbench of a type (0 is the first); 0 for one not built.
    int GetWorkbenchLevel(int type) const;
};

}  // namespace Ostrand::Game
