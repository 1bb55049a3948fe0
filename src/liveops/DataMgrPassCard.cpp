#include "liveops/DataMgrPassCard.h"

namespace Ostrand::Game
{

void DataMgrPassCard::InitPassCard() {}

void DataMgrPassCard::SetPassCardInitialData() {}

}  // namespace Ostrand::Game
