#include "progression/DataMgrTurntable.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrTurntable::InitTurntable() {}

void DataMgrTurntable::SetTurntableInitialData() {}

void DataMgrTurntable::DayTurntableReset()
{
    auto& turntable = Mgr().Data()->TurntableData;
    if (turntable && turntable->RecIds)
    {
        turntable->RecIds->clear();
    }
}

}  // namespace Ostrand::Game
