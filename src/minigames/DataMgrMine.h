#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The mine. A part of DataMgr.
class DataMgrMine : public DataMgrFamily<DataMgrMine>
{
public:
    void InitMine();
    void SetMineInitialData();
};

}  // namespace Ostrand::Game
