#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Main-stage and dungeon progress. A part of DataMgr.
class DataMgrStage : public DataMgrFamily<DataMgrStage>
{
public:
    void InitStage();
};

}  // namespace Ostrand::Game
