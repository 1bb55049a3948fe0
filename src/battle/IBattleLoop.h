#pragma once

#include <functional>

#include "platform/BigInteger.h"

namespace Ostrand::Battle
{

struct BattleData;
class Unit;
class Enemy;

// What the unit manager asks of the battle loop and reports to it.
class IBattleLoop
{
public:
    virtual ~IBattleLoop() = default;

    // The battle in progress; none before the first Init.
    virtual BattleData* CurrentData() = 0;
    // Counts the battles built: a late call-back made for an older one does nothing.
    virtual unsigned Generation() const = 0;
    virtual void OnUnitDeltaHp(Unit* attacker, Unit* sufferer, const Platform::BigInteger& deltaHp) = 0;
    virtual void OnEnemyDead(Enemy* enemy) = 0;
    virtual void OnStageWaveClear(int jumpWaveIndex) = 0;
    virtual void OnStageFailed() = 0;
    virtual bool NeedCutScene() = 0;
    virtual void SwitchLogicUpdating(bool updating) = 0;
    virtual float CameraPosX() const = 0;
    // A call after some seconds of real time, unscaled by the battle speed.
    virtual void DelayedRealTimeCall(double seconds, std::function<void()> call) = 0;
};

}  // namespace Ostrand::Battle
