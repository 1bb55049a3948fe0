#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Mastery trees. A part of DataMgr.
class DataMgrMastery : public DataMgrFamily
{
public:
    void InitMastery();
};

}  // namespace Ostrand::Game
