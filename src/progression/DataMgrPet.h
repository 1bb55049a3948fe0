#pragma once

#include <utility>

#include "config/enums/StatsType.h"
#include "config/shared/LockCfg.h"
#include "core/data/DataMgrFamily.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "platform/BigInteger.h"
#include "progression/ShardLevels.h"

namespace Ostrand::Game
{

// Pets: levels bought with shards, the sites they are placed in, their owned ATK bonus and the stats
// of a pet unit, derived from the hero's. A part of DataMgr.
class DataMgrPet : public DataMgrFamily
{
public:
    // 1 for a pet not owned.
    int GetPetLevel(int id) const;
    // The shards held.
    int GetPetNum(int id) const;
    // (shards, cost of the next level); cost -1 at the last level.
    std::pair<int, int> GetPetUpgradeInfo(int id) const;
    bool CheckPetIsOwned(int id) const;
    bool CheckPetIsUsing(int petId) const;
    bool CheckPetCanUpgrade(int petId) const;
    bool HasPetCanUpgrade() const;
    // Adds the levels the shards pay, at most maxAddedLevel (-1: no limit).
    void UpgradePetLevel(int id, int maxAddedLevel);
    void UpgradeAllPetLevelToMax();
    Platform::BigInteger GetPetAtkEnlarge(int petId) const;
    // A stat of the pet's unit at the pet's level, or at a given level.
    Platform::BigInteger GetPetStatsValue(int petId, Cfg::StatsType type) const;
    Platform::BigInteger GetPetStatsValue(int petId, Cfg::StatsType type, int level) const;
    void RefreshPetsTotalAtkStats();
    void AddShopPetExp(int cnt);
    int GetShopPetExp() const;
    // Places a pet (0 clears); an index outside the stored list is refused.
    void ChangeUsingPet(int index, int petId);
    ShardLevels::AdSites GetPetSiteAdLockInfo() const;
    Cfg::LockCfg GetPetSiteAdLockCfg(int index) const;
    void SendPetUnlockTips(int index) const;
    void RefreshPetSiteCount();
    void RefreshPetRedDot();

    void InitPet();
    void SetPetInitialData();
    void OnPetMgrHandleMessage(const PropsNumUpdateEvent& message);
    void OnPetMgrHandleMessage(const MultiPropsNumUpdateEvent& message);
    void OnPetMgrHandleMessage(const Battle::StagePassedEvent& message);
    void OnPetMgrHandleMessage(const SystemUnLockChange& message);
    void OnPetMgrHandleMessage(const PetSiteCountUpdateEvent& message);
    void OnPetMgrHandleMessage(const RankingInfosUpdateEvent& message);

    // Stat cache of the final stats: the owned pets' ATK ratio, basis points.
    Platform::BigInteger PetAtkStats;

private:
    PetData& Pets() const;
};

}  // namespace Ostrand::Game
