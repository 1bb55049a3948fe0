#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The merge board of equipment: its grids, chests and base stats. A part of DataMgr.
class DataMgrCombine : public DataMgrFamily<DataMgrCombine>
{
public:
    void InitCombineStats();
    void SetCombineInitialData();
};

}  // namespace Ostrand::Game
