#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Daily tasks of the mine. A part of DataMgr.
class DataMgrAssignmentMineDaily : public DataMgrFamily
{
public:
    void InitAssignmentMineDaily();
    void SetAssignmentMineDailyInitialData();
    // Clears the mine daily task counters and claims.
    void ResetAssignmentMineDaily();
    void RefAssignmentMineDailyRedPoint();
};

}  // namespace Ostrand::Game
