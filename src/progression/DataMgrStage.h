#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Main-stage and dungeon progress. A part of DataMgr.
class DataMgrStage : public DataMgrFamily
{
public:
    void InitStage();
};

}  // namespace Ostrand::Game
