#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The secret shop, cards and paying days. A part of DataMgr.
class DataMgrSecretShop : public DataMgrFamily
{
public:
    void InitSecretShop();
    void SetSecretShopInitialData();
    // Reissues the unclaimed days of the seven-day gift pack as mails.
    void CheckSecretShopRewardMail();
    // Starts the count of paying days again.
    void ShopTotal15Reset();
    void RefSecretShopRedPoint();
};

}  // namespace Ostrand::Game
