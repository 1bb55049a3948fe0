#pragma once

#include "core/data/DataMgrFamily.h"
#include "core/events/PropsEvents.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// The two mastery trees: common nodes paid in CP, promotion nodes in PP, a reset per tree that gives
// every point back. A part of DataMgr.
class DataMgrMastery : public DataMgrFamily
{
public:
    // 0 for a node without an entry.
    int GetMasteryLevel(int id) const;
    bool IsMasteryMaxLevel(int id) const;
    // Every front node is at its top level.
    bool IsMasteryUnlocked(int id) const;
    void MasteryUpgrade(int id);
    // Clears one tree and refunds its points; the window has charged the fee.
    void ResetAllMastery(bool isPromotion);
    bool HasMasterCanReset(bool isPromotion) const;

    void RefreshMasteryStats();
    void RefreshMasteryRedDot();
    void InitMastery();
    void SetMasteryInitialData();
    void OnMasterHanldeMessage(const PropsNumUpdateEvent& message);

    // Stat cache of the final stats: the mastery trees' stats (ratios, flat or read as they are).
    StatsMap MasteryCommonStats;
    // The promotion tree's sums, in the same units. No final stat reads them yet.
    StatsMap MasteryPromotionStats;

private:
    AccountData::Map<int, int>& Levels() const;
};

}  // namespace Ostrand::Game
