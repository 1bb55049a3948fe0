#include "liveops/DataMgrPassCard.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrPassCard::InitPassCard()
{
    Platform::StandIn("DataMgrPassCard", "InitPassCard");
}

void DataMgrPassCard::SetPassCardInitialData()
{
    Platform::StandIn("DataMgrPassCard", "SetPassCardInitialData");
}

}  // namespace Ostrand::Game
