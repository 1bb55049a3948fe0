#pragma once

#include <cstdint>
#include <utility>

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

// Skills: the twin of the pets. Levels bought with shards, the sites of the skill bar, their owned ATK
// bonus. A part of DataMgr.
class DataMgrSkill : public DataMgrFamily
{
public:
    // 1 for a skill not owned.
    int GetSkillLevel(int id) const;
    bool CheckSkillIsOwned(int id) const;
    int GetSkillNum(int id) const;
    // (shards, cost of the next level); cost -1 at the last level.
    std::pair<int, int> GetSkillUpgradeInfo(int id) const;
    bool CheckSkillIsUsing(int skillId) const;
    bool CheckSkillCanUpgrade(int id) const;
    bool HasSkillCanUpgrade() const;
    void UpgradeSkillLevel(int id, int maxAddedLevel);
    // Over the valid skills of the table, not the owned ones.
    void UpgradeAllSkillLevelToMax();
    std::int64_t GeSkillAtkEnhance(int skillId) const;
    void RefreshSkillsTotalAtkStatsEnhance();
    void AddShopSkillExp(int cnt);
    int GetShopSkillExp() const;
    // Places a skill (0 clears) without a save; an index outside the stored list is refused.
    void SetUsingSkill(int index, int skillId);
    ShardLevels::AdSites GetSkillSiteAdUnlockedInfo() const;
    Cfg::LockCfg GetSkillSiteAdLockCfg(int index) const;
    // 0: the feature's lock; 1 to 5: the site's stage; 6: the Weapon lock; 7 and above: the Armor lock.
    void SendSkillUnlockTips(int index) const;
    void RefreshSkillSiteCount();
    void RefreshSkillRedDot();

    void InitSkill();
    void SetSkillInitialData();
    void OnSkillMgrHandleMessage(const PropsNumUpdateEvent& message);
    void OnSkillMgrHandleMessage(const MultiPropsNumUpdateEvent& message);
    void OnSkillMgrHandleMessage(const Battle::StagePassedEvent& message);
    void OnSkillMgrHandleMessage(const SystemUnLockChange& message);
    void OnSkillMgrHandleMessage(const SkillSiteCountUpdateEvent& message);
    void OnSkillMgrHandleMessage(const RankingInfosUpdateEvent& message);

    // Stat cache of the final stats: the owned skills' ATK ratio, basis points.
    Platform::BigInteger SkillAtkStatsEnhance;

private:
    SkillData& Skills() const;
};

}  // namespace Ostrand::Game
