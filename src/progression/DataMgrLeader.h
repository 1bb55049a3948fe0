#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Leaders: owned levels, the one in use and their owned effects. A part of DataMgr.
class DataMgrLeader : public DataMgrFamily
{
public:
    void InitLeader();
    void SetLeaderInitialData();
};

}  // namespace Ostrand::Game
