#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Base stat levels and the fight power. A part of DataMgr.
class DataMgrStats : public DataMgrFamily
{
public:
    void InitStats();
    void SetStatsInitialData();
};

}  // namespace Ostrand::Game
