#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The lucky wheel. A part of DataMgr.
class DataMgrTurntable : public DataMgrFamily
{
public:
    void InitTurntable();
    void SetTurntableInitialData();
    // Clears the turntable claims of the day.
    void DayTurntableReset();
};

}  // namespace Ostrand::Game
