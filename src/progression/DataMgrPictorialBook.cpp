#include "progression/DataMgrPictorialBook.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrPictorialBook::InitPictorialBook()
{
    Platform::StandIn("DataMgrPictorialBook", "InitPictorialBook");
}

void DataMgrPictorialBook::SetPictorialBookInitialData()
{
    Platform::StandIn("DataMgrPictorialBook", "SetPictorialBookInitialData");
}

}  // namespace Ostrand::Game
