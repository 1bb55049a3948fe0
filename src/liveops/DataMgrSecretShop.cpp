#include "liveops/DataMgrSecretShop.h"

namespace Ostrand::Game
{

void DataMgrSecretShop::InitSecretShop() {}

void DataMgrSecretShop::SetSecretShopInitialData() {}

}  // namespace Ostrand::Game
