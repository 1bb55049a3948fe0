#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Relics. A part of DataMgr.
class DataMgrRelic : public DataMgrFamily
{
public:
    void InitRelic();
    void SetRelicInitialData();

    // Stat cache of the final stats: the owned relics' ATK and HP ratio, basis points.
    Platform::BigInteger RelicStats;
};

}  // namespace Ostrand::Game
