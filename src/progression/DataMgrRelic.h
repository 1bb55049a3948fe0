#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Relics. A part of DataMgr.
class DataMgrRelic : public DataMgrFamily
{
public:
    void InitRelic();
    void SetRelicInitialData();
};

}  // namespace Ostrand::Game
