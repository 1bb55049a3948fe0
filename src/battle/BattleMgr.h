#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleData.h"
#include "battle/BattleCameraMgr.h"
#include "battle/BattleInput.h"
#include "battle/BattleLogicClock.h"
#include "battle/BattleRelicMgr.h"
#include "battle/BattleSceneMgr.h"
#include "battle/BattleSkillMgr.h"
#include "battle/BattleUnitMgr.h"
#include "battle/IBattleLoop.h"
#include "config/enums/StageType.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SingletonRegistry.h"
#include "platform/Timer.h"

namespace Cfg::Global
{
struct CfgCommon;
}

namespace Ostrand::Battle
{

// Owns the battle: builds one battle from a BattleData in Init, runs the fixed-step logic loop, and
// runs the flow of the five stage types, reporting to the player record and announcing everything as
// battle events. Created once when the main page starts, with the battle scene object; the input
// over the player record must be installed before (SetInput) or the battle stays idle.
class BattleMgr : public Platform::ServiceSingleton<BattleMgr>, public IBattleLoop
{
public:
    static constexpr int DefaultRoadRebaseAt = 100000;
    // What the battle is given from outside: its input, its two draw sources and the real-time
    // scheduler of the leader's death calls. Unset entries take the engine's.
    struct Environment
    {
        std::shared_ptr<BattleInput> Input;
        Platform::Random* LogicRandom = nullptr;
        Platform::Random* PresentationRandom = nullptr;
        std::function<void(double, std::function<void()>)> RealTimeCall;
        // The leader's x (position units) past which a main stage moves the road back.
        int RoadRebaseAt = DefaultRoadRebaseAt;
    };
    // The environment the next BattleMgr is made with.
    static void SetEnvironment(Environment environment);

    BattleMgr();
    ~BattleMgr() override;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Fields others read.
    std::shared_ptr<BattleData> Data;
    int SceneWidth = 0;
    bool EcoModeEnable = false;
    float LogicTimeScale = 1.0f;

    void EnterCurrentMainStage();
    void Init(std::shared_ptr<BattleData> data);
    void LogicUpdate(float deltaTime);
    void CreateStageEnemies();
    void CheckBattleResult(float deltaTime);
    void OnStageTimeOut();
    void TriggerShowFailedTips();
    void ReChallengeBoss();
    void OnSelectContinueBoss(bool isContinue, bool isMain, const Platform::BigInteger& bossHp);
    int GetDungeonLimitTime(Cfg::StageType stageType) const;
    void ChangeLeader(int newLeaderId);
    void AdpatScreenWidth(int sceneWidth);
    void LogicUpdateInit();
    void SystemsUpdate(float step);
    void DialogUpdate(float step);
    void GCUpdate(float t);
    void EnterDungeon(Cfg::StageType stageType, int stageId);
    // Between steps: once the leader of a main stage is past the environment's RoadRebaseAt, the
    // whole road moves back by an even number of whole waves (see the .cpp).
    void RebaseRoad();

    // IBattleLoop.
    BattleData* CurrentData() override { return Data.get(); }
    unsigned Generation() const override { return m_Generation; }
    void OnUnitDeltaHp(Unit* attacker, Unit* sufferer, const Platform::BigInteger& deltaHp) override;
    void OnEnemyDead(Enemy* enemy) override;
    void OnStageWaveClear(int jumpWaveIndex) override;
    void OnStageFailed() override;
    bool NeedCutScene() override;
    void SwitchLogicUpdating(bool updating) override { logicUpdating = updating; }
    float CameraPosX() const override { return m_Camera.PosX; }
    void DelayedRealTimeCall(double seconds, std::function<void()> call) override;

    BattleUnitMgr* UnitMgr() { return m_Units.get(); }
    const BattleUnitMgr* UnitMgr() const { return m_Units.get(); }
    BattleCameraMgr& Camera() { return m_Camera; }
    BattleSceneMgr& Scene() { return *m_Scene; }
    BattleSkillMgr& Skills() { return m_Skills; }
    // The parent of the skill views ("Skills" under the unit root); none without a scene root.
    Platform::Transform* SkillParent() const;
    BattleRelicMgr& Relics() { return m_Relics; }
    // What the battle reads of the player; none while the battle is idle.
    BattleInput* Input() const { return m_Env.Input.get(); }
    // The draws of pictures (dialogs, blinking, shakes), never the logic's.
    Platform::Random& PresentationRandom() { return *m_PresentationRandom; }
    Platform::Random& LogicRandom() { return *m_LogicRandom; }
    const Platform::Random& LogicRandom() const { return *m_LogicRandom; }
    bool BattleRunning() const { return battleRunning; }
    bool LogicUpdating() const { return logicUpdating; }
    int LogicFrameRate() const { return logicFrameRate; }
    float LogicFrameDuration() const { return logicFrameDuration; }
    float LogicTickPassTime() const { return static_cast<float>(logicClock.PassTime); }
    float NextLogicTickTime() const { return static_cast<float>(logicClock.NextTime); }
    const BattleLogicClock& LogicClock() const { return logicClock; }
    float GcTimer() const { return gcTimer; }
    float OwnSideDialogTimer() const { return ownSideDialogTimer; }
    float OtherSideDialogTimer() const { return otherSideDialogTimer; }
    int WavePosIndex() const { return wavePosIndex; }
    const std::optional<Platform::Timer>& StageTimer() const { return stageTimer; }
    const Platform::BigInteger& TotalDamage() const { return totalDamage; }
    // Steps run and enemies killed since creation.
    long long StepsRun() const { return m_Steps; }
    int Kills() const { return m_Kills; }
    // Entries into the current main stage since creation.
    int MainStageEntries() const { return m_MainStageEntries; }
    // Times the road moved back since creation.
    int RoadRebases() const { return m_RoadRebases; }
    Platform::GameObject* BattleGo() const { return m_BattleGo.Get(); }

private:
    enum class Cut
    {
        FadeShow = 0,
        FadeHide = 1,
        ChallengeBoss = 2,
    };
    void SendCut(Cut type, std::function<void()> onOver);
    void SendChallengeBossCut(std::function<void()> onOver);
    // What a cut runs when over: `enter` with the battle of now, unless another one was entered meanwhile.
    template <class Enter>
    std::function<void()> ForThisBattle(Enter enter);
    std::shared_ptr<BattleData> NewDataFromRecord(Cfg::StageType stageType, int stageId, int waveIndex, bool inLoop,
                                                  int countDownTime);
    int BossLimitTime() const;
    int TimeLimitBonus() const;
    int Remaining() const;
    int RemainingOrNone() const;
    float BossProgress(const Unit& enemy) const;
    void SendStartInfo();
    void SendClockInfo();
    void DungeonWon(Cfg::StageType stageType, int stageId, BattleInput::DungeonResult result);
    void RegisterEvents();
    // Drops the real-time calls still waiting and makes every late call-back of this battle a no-op.
    void CancelLateCalls();
    void EnsureLayout();
    void CreateViewManagers(const Cfg::Global::CfgCommon* common);

    Environment m_Env;
    Platform::Random m_OwnLogic;
    Platform::Random m_OwnPresentation;
    Platform::Random* m_LogicRandom = &m_OwnLogic;
    Platform::Random* m_PresentationRandom = &m_OwnPresentation;
    std::unique_ptr<BattleUnitMgr> m_Units;
    BattleCameraMgr m_Camera;
    std::unique_ptr<BattleSceneMgr> m_Scene;
    BattleSkillMgr m_Skills;
    BattleRelicMgr m_Relics;
    Platform::ObjectRef<Platform::GameObject> m_BattleGo;
    Platform::ListenerGroup m_Listeners;

    int wavePosIndex = 0;
    std::optional<Platform::Timer> stageTimer;
    bool battleRunning = true;
    bool logicUpdating = false;
    int logicFrameRate = 60;
    float logicFrameDuration = 1.0f / 60.0f;
    // logicTickPassTime and nextLogicTickTime.
    BattleLogicClock logicClock;
    float gcTimer = 0.0f;
    float gcDuration = 60.0f;
    float ownSideDialogTimer = 0.0f;
    float otherSideDialogTimer = 0.0f;
    Platform::BigInteger totalDamage;
    bool m_CameraEnabled = true;
    unsigned m_Generation = 0;
    unsigned m_FailedGeneration = 0;
    bool m_InitInStep = false;
    long long m_Steps = 0;
    int m_Kills = 0;
    int m_MainStageEntries = 0;
    int m_RoadRebases = 0;
    // Late call-backs (real-time calls, cut animations) hold this weakly: once it is gone they do nothing.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
    // The engine's real-time calls still waiting, cancelled when the battle goes.
    std::vector<Platform::DelayedCallHandle> m_RealTimeCalls;
};

}  // namespace Ostrand::Battle
