#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Daily tasks. A part of DataMgr.
class DataMgrAssignmentDaily : public DataMgrFamily<DataMgrAssignmentDaily>
{
public:
    void InitAssignmentDaily();
    void SetAssignmentDailyInitialData();
};

}  // namespace Ostrand::Game
