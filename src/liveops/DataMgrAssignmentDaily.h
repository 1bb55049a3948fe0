#pragma once

#include <vector>

#include "config/enums/StageType.h"
#include "config/enums/TaskActionType.h"
#include "core/data/DataMgrFamily.h"
#include "liveops/TaskBadge.h"
#include "liveops/TaskUnlocks.h"

namespace Cfg::Output
{
struct CfgAssignmentDay;
}

namespace Ostrand::Game
{

class DataMgrShop;

// Daily tasks: one counter per counter key for the day and the rows claimed today, both cleared by
// the day change. A part of DataMgr.
class DataMgrAssignmentDaily : public DataMgrFamily
{
public:
    void InitAssignmentDaily();
    void SetAssignmentDailyInitialData();
    // The rows shown (condition absent or unlocked), unclaimed first, complete before incomplete.
    std::vector<const Cfg::Output::CfgAssignmentDay*> GetAssignmentDailyList() const;
    // Records a claim: false when the row was claimed today. Grants nothing.
    bool ReceiveAssignmentDaily(int id);
    // Counts under the kind's own number (no save requested).
    void AddAssignmentDaily(Cfg::TaskActionType taskActionType, int num);
    // Counts under the kind and the stage type, then saves at once.
    void AddAssignmentDaily(Cfg::TaskActionType taskActionType, Cfg::StageType stageType, int num);
    // Clears the daily task counters and claims.
    void ResetAssignmentDaily();
    void RefAssignmentDailyRedPoint();
    // False while daily tasks are locked; else whether a shown row is not claimed yet.
    bool IsShowDailyQuestIcon() const;

private:
    // The shop's family of the same manager, found once: the badge asks it for the card.
    DataMgrShop& Shop();

    DataMgrShop* m_Shop = nullptr;
    TaskBadge m_Badge{RedDotMgr::AssignmentDay};
    TaskUnlocks m_Unlocks;
};

}  // namespace Ostrand::Game
