#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Traits. A part of DataMgr.
class DataMgrTrait : public DataMgrFamily
{
public:
    void InitTrait();
    void SetTraitInitialData();
};

}  // namespace Ostrand::Game
