#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Weapons and armors: levels, the ones in use and their stats. A part of DataMgr.
class DataMgrEquip : public DataMgrFamily
{
public:
    void InitEquip();
    void SetEquipInitialData();

    // Stat caches of the final stats, in basis points: the owned and equipped weapons (ATK) and armors (HP).
    Platform::BigInteger EquipAtkStats;
    Platform::BigInteger EquipHpStats;
};

}  // namespace Ostrand::Game
