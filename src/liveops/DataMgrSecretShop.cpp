#include "liveops/DataMgrSecretShop.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrSecretShop::InitSecretShop() {}

void DataMgrSecretShop::SetSecretShopInitialData() {}

void DataMgrSecretShop::CheckSecretShopRewardMail() {}

void DataMgrSecretShop::ShopTotal15Reset()
{
    auto& secretShop = Mgr().Data()->SecretShopData;
    if (!secretShop)
    {
        return;
    }
    secretShop->IapTotal6Cnt = 0;
    secretShop->IapTotalRecordTime = 0;
    if (secretShop->IapTotalRewards)
    {
        secretShop->IapTotalRewards->clear();
    }
}

void DataMgrSecretShop::RefSecretShopRedPoint() {}

}  // namespace Ostrand::Game
