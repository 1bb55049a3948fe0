#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{

void DataMgrShop::InitShop() {}

void DataMgrShop::SetShopInitialData() {}

}  // namespace Ostrand::Game
