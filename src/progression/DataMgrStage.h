#pragma once

#include "config/enums/StageType.h"
#include "core/data/DataMgrFamily.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/reward/RewardList.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Main-stage and dungeon progress on the player record: wave results, loop mode after a lost boss,
// the boss re-challenge, dungeon passes with their keys, rewards and ranking scores, the dungeon
// level chosen last and the dungeon badges. The battle reports here with plain values. A part of
// DataMgr.
class DataMgrStage : public DataMgrFamily
{
public:
    // Where the main stage goes on.
    struct MainStageWave
    {
        bool InLoop = false;
        int StageId = 0;
        int WaveIndex = 0;
    };
    // What a dungeon run gave: the new highest level (the waves for the trait dungeon), 0 when the
    // run set no new high, and the rewards granted.
    struct DungeonPass
    {
        int NewMax = 0;
        RewardList Rewards;
    };

    // A main-stage wave won or lost. Winning the boss moves to the next stage; losing it keeps the
    // stage in loop mode; losing another wave drops one stage (never below the first).
    MainStageWave UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won);
    // Leaves loop mode and plays the boss of stageId again.
    MainStageWave RechallengeBoss(int stageId);
    void OnContinueMainStageBoss();
    void ResetDailyContinueBossCount();
    // A dungeon run ended: spends a key (or counts a free view of the dungeon's ad), moves the
    // highest level, grants the level's rewards. A stage type without dungeon entry data changes
    // nothing and answers (0, none).
    DungeonPass PassedDungeonStage(Cfg::StageType stageType, int passedId, const Platform::BigInteger& totalDamage);

    // The dungeon levels chosen last in the dungeon window (device store, account scope; 1 by default).
    int SelectGemStageId() const;
    void SetSelectGemStageId(int value);
    int SelectCoinStageId() const;
    void SetSelectCoinStageId(int value);
    int SelectRelicStageId() const;
    void SetSelectRelicStageId(int value);

    void RefreshStageRedDots();
    void InitStage();
    void OnStageMgrHandleMsg(const RankingInfosUpdateEvent& message);
    void OnStageMgrHandleMsg(const PropsNumUpdateEvent& message);
    // A dungeon that unlocks lights its badge at once, not at the next key change or launch.
    void OnStageMgrHandleMsg(const SystemUnLockChange& message);

private:
    void GrantGemPass(int level, RewardList& rewards);
    void GrantCoinPass(int level, RewardList& rewards);
    void GrantRelicPass(int level, RewardList& rewards);
};

}  // namespace Ostrand::Game
