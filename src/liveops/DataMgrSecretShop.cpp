#include "liveops/DataMgrSecretShop.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrSecretShop::InitSecretShop()
{
    Platform::StandIn("DataMgrSecretShop", "InitSecretShop");
}

void DataMgrSecretShop::SetSecretShopInitialData()
{
    Platform::StandIn("DataMgrSecretShop", "SetSecretShopInitialData");
}

void DataMgrSecretShop::CheckSecretShopRewardMail()
{
    Platform::StandIn("DataMgrSecretShop", "CheckSecretShopRewardMail");
}

void DataMgrSecretShop::ShopTotal15Reset()
{
    auto& secretShop = Core().Data()->SecretShopData;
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

void DataMgrSecretShop::RefSecretShopRedPoint()
{
    Platform::StandIn("DataMgrSecretShop", "RefSecretShopRedPoint");
}

}  // namespace Ostrand::Game
