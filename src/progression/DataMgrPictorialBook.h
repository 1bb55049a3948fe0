#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The collection book. A part of DataMgr.
class DataMgrPictorialBook : public DataMgrFamily
{
public:
    void InitPictorialBook();
    void SetPictorialBookInitialData();
};

}  // namespace Ostrand::Game
