#pragma once

#include "core/data/DataMgrFamily.h"

namespace Cfg::Output
{
struct CfgAssignmentBoom;
}

namespace Ostrand::Game
{

// The timed bomb task: one row of steps, each a main stage to pass and a reward, run for the row's
// hours. A part of DataMgr.
class DataMgrAssignmentBoom : public DataMgrFamily
{
public:
    static constexpr const char* ReceiveError = "限时任务领取错误,当前Id={0} ";
    static constexpr const char* ScissorsError = "限时任务剪刀错误,当前Id={0} ";

    // At every load: a task that ended while the game was closed is dropped (its scissors stay).
    void InitAssignmentBoom();
    void SetAssignmentBoomInitialData();
    // True while the task's end time is set (not negative) and still ahead.
    bool AssignmentBoomTaskIsOpenning() const;
    // Starts the row's task from now, with nothing claimed.
    void StartAssignmentBoomTask(const Cfg::Output::CfgAssignmentBoom& cfg);
    // Records the claim of a step of the running task; a step that is not one of the running row's,
    // or that was claimed already, is refused with the error log. The caller grants the reward.
    void AssignmentBoomReceive(int index);
    // The same for the scissors mark.
    void AssignmentBoomScissors(int index);
    // Ends the running task once every step is claimed; nothing otherwise.
    void AssignmentBoomComplete();
    // Lights the badge while a passed step is unclaimed; leaves it alone while no task runs.
    void RefAssignmentBoomRedPoint();

    // The running task's row, or null.
    const Cfg::Output::CfgAssignmentBoom* GetAssignmentBoomCfg() const;
};

}  // namespace Ostrand::Game
