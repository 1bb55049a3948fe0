#pragma once

#include <vector>

#include "config/enums/TaskActionType.h"
#include "core/data/DataMgrFamily.h"
#include "liveops/TaskBadge.h"
#include "liveops/TaskUnlocks.h"

namespace Cfg::Output
{
struct CfgAssignmentDayMine;
}

namespace Ostrand::Game
{

class DataMgrShop;

// Daily tasks of the mine, kept like the daily tasks. A part of DataMgr.
class DataMgrAssignmentMineDaily : public DataMgrFamily
{
public:
    void InitAssignmentMineDaily();
    void SetAssignmentMineDailyInitialData();
    // The rows shown (condition absent or unlocked), unclaimed first, complete before incomplete.
    std::vector<const Cfg::Output::CfgAssignmentDayMine*> GetAssignmentMineDailyList() const;
    // Records a claim and counts it as a mine task done: false when the row was claimed today.
    bool ReceiveAssignmentMineDaily(int id);
    // Counts under the kind's own number (no save requested).
    void AddAssignmentMineDaily(Cfg::TaskActionType taskActionType, int num);
    // Clears the mine daily task counters and claims.
    void ResetAssignmentMineDaily();
    void RefAssignmentMineDailyRedPoint();

private:
    // The shop's family of the same manager, found once: the badge asks it for the card.
    DataMgrShop& Shop();

    DataMgrShop* m_Shop = nullptr;
    TaskBadge m_Badge{RedDotMgr::MineTaskDay};
    TaskUnlocks m_Unlocks;
};

}  // namespace Ostrand::Game
