#include "progression/DataMgrTurntable.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrTurntable::InitTurntable()
{
    Platform::StandIn("DataMgrTurntable", "InitTurntable");
}

void DataMgrTurntable::SetTurntableInitialData()
{
    Platform::StandIn("DataMgrTurntable", "SetTurntableInitialData");
}

void DataMgrTurntable::DayTurntableReset()
{
    auto& turntable = Core().Data()->TurntableData;
    if (turntable && turntable->RecIds)
    {
        turntable->RecIds->clear();
    }
}

}  // namespace Ostrand::Game
