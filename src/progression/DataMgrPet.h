#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Pets: levels, slots and their attack bonus. A part of DataMgr.
class DataMgrPet : public DataMgrFamily
{
public:
    void InitPet();
    void SetPetInitialData();

    // Stat cache of the final stats: the owned pets' ATK ratio, basis points.
    Platform::BigInteger PetAtkStats;
};

}  // namespace Ostrand::Game
