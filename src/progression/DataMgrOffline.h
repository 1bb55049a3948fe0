#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Idle rewards. A part of DataMgr.
class DataMgrOffline : public DataMgrFamily
{
public:
    void InitOffline();
    void SetOfflineInitialData();

    // The idle gold per minute at the current main stage: the first idle-reward row, in table order,
    // serving it gives GoldCollectNum / (GoldCollectTime / 60). 0 when no row serves the stage and for a
    // row collecting in less than a minute.
    Platform::BigInteger GetOfflineMinuteCoin() const;
};

}  // namespace Ostrand::Game
