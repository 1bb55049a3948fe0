#pragma once

#include <utility>
#include <vector>

#include "config/enums/StageType.h"
#include "config/global/CfgProps.h"
#include "core/events/EventMessage.h"
#include "platform/BigInteger.h"
#include "platform/Color.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle
{

class Unit;
class Enemy;
class Pet;
class Skill;

// The battle's stage-progress and power-saving events, heard by the feature unlocks and the guides.

// Power-saving mode switched on or off.
struct EcoModeSwitchEvent : Game::EventMessage<EcoModeSwitchEvent>
{
    bool Enable = false;
};

// A stage began.
struct StageStartEvent : Game::EventMessage<StageStartEvent>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
};

// A wave of a stage was cleared; PassedWaveIndex is the wave just cleared.
struct StageWaveClearEvent : Game::EventMessage<StageWaveClearEvent>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int PassedWaveIndex = 0;
};

// An enemy of a stage died.
struct StageEnemyDead : Game::EventMessage<StageEnemyDead>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
};

// A dungeon stage is entered.
struct EnterDungeonEvent : Game::EventMessage<EnterDungeonEvent>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
};

// A dungeon run ended, won or not, with what it dropped.
struct QuitDungeonEvent
{
    using DropList = std::vector<std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>>;

    bool Won = false;
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
    DropList Drops;

    // A lost run or the quit button: nothing won, no stage, no drops.
    static void SendEventMessage()
    {
        QuitDungeonEvent message;
        Platform::EventBus::Current().Send(message);
    }
    // A passed run with the rewards granted.
    static void SendEventMessage(Cfg::StageType stageType, int stageId, DropList drops)
    {
        SendEventMessage(true, stageType, stageId, std::move(drops));
    }
    // Every field given.
    static void SendEventMessage(bool won, Cfg::StageType stageType, int stageId, DropList drops)
    {
        QuitDungeonEvent message;
        message.Won = won;
        message.StageType = stageType;
        message.StageId = stageId;
        message.Drops = std::move(drops);
        Platform::EventBus::Current().Send(message);
    }
};

// The player asks to fight the boss of the current main stage again.
struct ChallengeBossEvent : Game::EventMessage<ChallengeBossEvent>
{
};

// A stage was passed; NewMaxStageId is the new best main stage, or 0 when the best did not change.
struct StagePassedEvent : Game::EventMessage<StagePassedEvent>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
    int NewMaxStageId = 0;
};

// A stage was lost; IsBoss when a main-stage boss fight (not in loop mode) was lost.
struct StageFailedEvent : Game::EventMessage<StageFailedEvent>
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
    bool IsBoss = false;
};

// The stage display. RemainningTime: seconds left, -1 without a limit, -2 while no stage clock runs.
// Progress: the boss's HP left (0 to 1), -1 when only the time changed, -2 at the start of a Trait run.
struct UpdateStageInfoEvent
{
    Cfg::StageType StageType = Cfg::StageType::Main;
    int CurrentStageId = 0;
    int CurrentStageWaveIndex = 0;
    bool InLoop = false;
    int RemainningTime = 0;
    float Progress = 0.0f;

    // The main stage.
    static void SendEventMessage(Cfg::StageType stageType, int currentStageId, int currentStageWaveIndex,
                                 bool inLoop, int remainningTime)
    {
        UpdateStageInfoEvent message;
        message.StageType = stageType;
        message.CurrentStageId = currentStageId;
        message.CurrentStageWaveIndex = currentStageWaveIndex;
        message.InLoop = inLoop;
        message.RemainningTime = remainningTime;
        Platform::EventBus::Current().Send(message);
    }
    // Gem and Relic.
    static void SendEventMessage(Cfg::StageType stageType, int currentStageId, int currentStageWaveIndex,
                                 int remainningTime)
    {
        UpdateStageInfoEvent message;
        message.StageType = stageType;
        message.CurrentStageId = currentStageId;
        message.CurrentStageWaveIndex = currentStageWaveIndex;
        message.RemainningTime = remainningTime;
        Platform::EventBus::Current().Send(message);
    }
    // Coin and Trait (a Trait run carries its wave index in CurrentStageId).
    static void SendEventMessage(Cfg::StageType stageType, int currentStageId, int remainningTime,
                                 float progress)
    {
        UpdateStageInfoEvent message;
        message.StageType = stageType;
        message.CurrentStageId = currentStageId;
        message.RemainningTime = remainningTime;
        message.Progress = progress;
        Platform::EventBus::Current().Send(message);
    }
};

// Shakes the battle camera once.
struct CameraPunchEvent : Game::EventMessage<CameraPunchEvent>
{
};

// The battle speed-up switched on or off.
struct BattleSpeedChangeEvent : Game::EventMessage<BattleSpeedChangeEvent>
{
    bool IsSpeedUp = false;
};

// Sent before every negative HP change; hearers may rewrite DeltaHp and the sender applies what it
// finds after dispatch.
struct BattleUnitCutHpEvent
{
    Unit* Releaser = nullptr;
    Unit* Sufferer = nullptr;
    Platform::BigInteger DeltaHp;

    static BattleUnitCutHpEvent SendEventMessage(Unit* releaser, Unit* sufferer, Platform::BigInteger deltaHp)
    {
        BattleUnitCutHpEvent message;
        message.Releaser = releaser;
        message.Sufferer = sufferer;
        message.DeltaHp = std::move(deltaHp);
        Platform::EventBus::Current().Send(message);
        return message;
    }
};

// Automatic skill casting on or off.
struct SkillAutoSwtichEvent : Game::EventMessage<SkillAutoSwtichEvent>
{
    bool Open = false;
};

// Casts a skill by its site (Id stays -1) or by its id (Index stays -1).
struct SkillInvokeEvent
{
    int Index = -1;
    int Id = -1;

    static void SendEventMessageByIndex(int index)
    {
        SkillInvokeEvent message;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
    static void SendEventMessageById(int id)
    {
        SkillInvokeEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// The leader starts or stops its fast run between waves.
struct LeaderCutSceneSwitchEvent : Game::EventMessage<LeaderCutSceneSwitchEvent>
{
    bool CuttingScene = false;
};

// Tints the leader's view.
struct LeaderChangeColorEvent : Game::EventMessage<LeaderChangeColorEvent>
{
    Platform::Color Color;
};

// The answer to a continue offer, for the main-stage boss (IsMain) or a dungeon.
struct BattleContinueBoss : Game::EventMessage<BattleContinueBoss>
{
    bool IsContinue = false;
    bool IsMain = false;
    Platform::BigInteger BossHp;
};

// An enemy was created.
struct BattleEnemyCreated : Game::EventMessage<BattleEnemyCreated>
{
    Battle::Enemy* Enemy = nullptr;
};

// A skill was placed in a skill slot.
struct BattleSetSkillOver : Game::EventMessage<BattleSetSkillOver>
{
    Battle::Skill* Skill = nullptr;
};

// A skill was cast.
struct BattleSkillInvoked : Game::EventMessage<BattleSkillInvoked>
{
    Battle::Skill* Skill = nullptr;
};

// A skill's effect time ended.
struct BattleSkillDurationOver : Game::EventMessage<BattleSkillDurationOver>
{
    Battle::Skill* Skill = nullptr;
};

// A unit fired a shot.
struct BattleUnitShootEvent : Game::EventMessage<BattleUnitShootEvent>
{
    Battle::Unit* Unit = nullptr;
};

// A pet was placed in a pet site.
struct BattleSetPetOverEvent : Game::EventMessage<BattleSetPetOverEvent>
{
    Battle::Pet* Unit = nullptr;
};

}  // namespace Ostrand::Battle
