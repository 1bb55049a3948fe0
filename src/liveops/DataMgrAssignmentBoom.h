#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The timed bomb task. A part of DataMgr.
class DataMgrAssignmentBoom : public DataMgrFamily
{
public:
    void InitAssignmentBoom();
    void SetAssignmentBoomInitialData();
    // True while the task's end time is set (not negative) and still ahead.
    bool AssignmentBoomTaskIsOpenning() const;
};

}  // namespace Ostrand::Game
