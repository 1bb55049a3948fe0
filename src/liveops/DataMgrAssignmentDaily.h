#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Daily tasks. A part of DataMgr.
class DataMgrAssignmentDaily : public DataMgrFamily
{
public:
    void InitAssignmentDaily();
    void SetAssignmentDailyInitialData();
    // Clears the daily task counters and claims.
    void ResetAssignmentDaily();
    void RefAssignmentDailyRedPoint();
};

}  // namespace Ostrand::Game
