#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The seven-day login gift. A part of DataMgr.
class DataMgrDaily7 : public DataMgrFamily<DataMgrDaily7>
{
public:
    void InitDaily7();
    void SetDaily7Data();
};

}  // namespace Ostrand::Game
