#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The seven-day diary and the grow-up activity. A part of DataMgr.
class DataMgrActivity : public DataMgrFamily
{
public:
    void InitActivity();
    void SetActivityData();
    void RefActivityRedPoint();
};

}  // namespace Ostrand::Game
