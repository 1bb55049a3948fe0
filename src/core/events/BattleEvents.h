#pragma once

#include <utility>
#include <vector>

#include "config/enums/StageType.h"
#include "config/global/CfgProps.h"
#include "core/events/EventMessage.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle
{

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
struct QuitDungeonEvent : Game::EventMessage<QuitDungeonEvent>
{
    bool Won = false;
    Cfg::StageType StageType = Cfg::StageType::Main;
    int StageId = 0;
    std::vector<std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>> Drops;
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

}  // namespace Ostrand::Battle
