#pragma once

#include <array>
#include <utility>

#include "config/enums/PropsType.h"
#include "core/data/DataMgrFamily.h"
#include "core/record/LiveOpsRecords.h"
#include "liveops/TaskBadge.h"
#include "liveops/TaskUnlocks.h"

namespace Cfg
{
struct Drops;
}

namespace Ostrand::Game
{

// The pass card: the season, the drawn quests with their progress and claims, the claimed level
// rewards, and the badges "PassCardTabQuest" and "PassCardTabReward". A part of DataMgr.
class DataMgrPassCard : public DataMgrFamily
{
public:
    static constexpr const char* ResetLog = "重置通行证任务和进度";

    // At every load: creates the record when missing, drops the quests when one no longer has a
    // row, then lets the pass manager refresh the quests.
    void InitPassCard();
    void SetPassCardInitialData();
    // The record's pass data, made (level 1, empty lists and maps) where missing.
    PassCardData& InitPassCardData();

    void StartPassCard();
    // Seconds left in the season; 0 when none was started or it is over.
    int GetPassCardEndTime() const;
    // Whether a premium pass was bought, and the kind: the last of the two that was.
    std::pair<bool, Cfg::PropsType> IsBuyPassCard() const;
    // Adds to a held quest's progress (capped at the int maximum) and saves at once.
    void AddPassCardAssignments(int id, int cnt) { AddPassCardAssignments(id, cnt, false); }
    // The same; a count that comes with every kill rides on the delayed save instead.
    void AddPassCardAssignments(int id, int cnt, bool delayedSave);
    // Marks a held quest claimed; false, with nothing changed, for a quest not held, already
    // claimed, not complete, or premium-only without a pass. Grants nothing.
    bool RecPassCardAssignments(int id);
    // Records a level's free or premium reward as claimed; false, with nothing changed, for a level
    // without a row, the extra-chest row, above the pass level or claimed already, or premium
    // without a pass.
    bool RecPassCardReward(int level, bool isIap);
    void AddPassCardExp(const Cfg::Drops& drops);
    bool IsShowPassCardQuestRedPoint();
    bool IsShowPassCardRewardRedPoint();
    void RefPassCardRedPoint();

private:
    // False while the pass is locked or its season is over: the badges are then left alone.
    bool BadgesApply();
    bool IsQuestClaimable(int id, bool bought) const;
    // Set the badge and answer whether it shows.
    bool ShowQuestBadge(bool bought);
    bool ShowRewardBadge(bool bought);

    // The shop items of the two premium passes, found once per pair of tables.
    mutable std::array<int, 2> m_PassItems{};
    mutable const void* m_PassItemsProps = nullptr;
    mutable const void* m_PassItemsShop = nullptr;
    TaskBadge m_QuestBadge{RedDotMgr::PassCardTabQuest};
    TaskBadge m_RewardBadge{RedDotMgr::PassCardTabReward};
    TaskUnlocks m_Unlocks;
};

}  // namespace Ostrand::Game
