#pragma once

#include "core/data/DataMgrFamily.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Leaders: owned levels and exp, the one in use, crystal feeding and their owned effects. A part of
// DataMgr.
class DataMgrLeader : public DataMgrFamily
{
public:
    bool IsLeaderOwned(int leaderId) const;
    // 1 and 0 for a leader not owned.
    int GetLeaderLevel(int leaderId) const;
    int GetLeaderExp(int leaderId) const;
    bool IsLeaderSkillUnlocked(int leaderId) const;

    void ChangeUsingLeader(int id);
    // Pays the gems, then grants the leader prop; the listener creates the entry. Gems short: nothing.
    void BuyLeader(int leaderId);
    // Feeds one crystal: the exp may carry the leader several levels, each level grants one CP.
    void UpgradeLeaderLevel(int leaderId);
    void CheckNewLeaders(int id);

    void RefreshLeaderOwnEffectStats();
    void RefreshLeaderUpgradeRedDots();
    void InitLeader();
    void SetLeaderInitialData();
    void OnLeaderMgrHandleMessage(const PropsNumUpdateEvent& message);
    void OnLeaderMgrHandleMessage(const RankingInfosUpdateEvent& message);

    // Stat cache of the final stats: the owned leaders' effects by stat (ratios; SD flat).
    StatsMap LeaderOwnedEffectStats;

private:
    void SendLeaderTotalLevel() const;
};

}  // namespace Ostrand::Game
