#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The secret shop, cards and paying days. A part of DataMgr.
class DataMgrSecretShop : public DataMgrFamily<DataMgrSecretShop>
{
public:
    void InitSecretShop();
    void SetSecretShopInitialData();
};

}  // namespace Ostrand::Game
