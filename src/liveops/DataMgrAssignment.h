#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The main task chain. A part of DataMgr.
class DataMgrAssignment : public DataMgrFamily
{
public:
    void SetAssignmentInitialData();
};

}  // namespace Ostrand::Game
