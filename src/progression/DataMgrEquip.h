#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Weapons and armors: levels, the ones in use and their stats. A part of DataMgr.
class DataMgrEquip : public DataMgrFamily
{
public:
    void InitEquip();
    void SetEquipInitialData();
};

}  // namespace Ostrand::Game
