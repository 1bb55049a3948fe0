#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Pets: levels, slots and their attack bonus. A part of DataMgr.
class DataMgrPet : public DataMgrFamily
{
public:
    void InitPet();
    void SetPetInitialData();
};

}  // namespace Ostrand::Game
