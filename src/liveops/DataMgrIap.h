#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/Task.h"

namespace Ostrand::Game
{

// Store payments: the re-check of failed and unfinished orders. A part of DataMgr.
class DataMgrIap : public DataMgrFamily
{
public:
    void tqSdkCheckBill();
    // True when an unfinished paid order was granted.
    Platform::Task<bool> loginCheckIap();
};

}  // namespace Ostrand::Game
