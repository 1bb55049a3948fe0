#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The mine. A part of DataMgr.
class DataMgrMine : public DataMgrFamily
{
public:
    void InitMine();
    void SetMineInitialData();
    // The mine map's row count minus 1; 0 without mine data or before the first map.
    int GetMineDepth() const;
};

}  // namespace Ostrand::Game
