#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Idle rewards: the idle clock of the record and the gold per idle minute. A part of DataMgr.
class DataMgrOffline : public DataMgrFamily
{
public:
    // Starts the idle clock once the idle feature is open (at launch, and again when it opens).
    void InitOffline();
    void SetOfflineInitialData();

    // The idle gold per minute at the current main stage: the first idle-reward row, in table order,
    // serving it gives GoldCollectNum / (GoldCollectTime / 60). 0 when no row serves the stage and for a
    // row collecting in less than a minute.
    Platform::BigInteger GetOfflineMinuteCoin() const;
    // Seconds since the last idle collection; 0 while the idle clock has not started.
    int GetOfflineTime() const;
    // Extra seconds of the idle cap: none. Drops the expired timed purchases first.
    int GetOfflineAdditionSecond();
};

}  // namespace Ostrand::Game
