#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Idle rewards. A part of DataMgr.
class DataMgrOffline : public DataMgrFamily<DataMgrOffline>
{
public:
    void InitOffline();
    void SetOfflineInitialData();
};

}  // namespace Ostrand::Game
