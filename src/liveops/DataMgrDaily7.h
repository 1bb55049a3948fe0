#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The seven-day login gift. A part of DataMgr.
class DataMgrDaily7 : public DataMgrFamily
{
public:
    void InitDaily7();
    void SetDaily7Data();
    // The gift is unlocked, not every day of it is taken, and none was taken today.
    bool IsShowDaily7() const;
    // Notes a claim now; the window grants the day's reward. The day is not checked here.
    void RecordDaily7();
};

}  // namespace Ostrand::Game
