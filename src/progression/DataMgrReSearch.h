#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Research nodes. A part of DataMgr.
class DataMgrReSearch : public DataMgrFamily
{
public:
    void InitReSearch();
    void SetReSearchInitialData();
};

}  // namespace Ostrand::Game
