#pragma once

#include <memory>
#include <vector>

#include "battle/MagicBullet.h"
#include "battle/Skill.h"
#include "platform/BlockPool.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle
{

struct LeaderCutSceneSwitchEvent;

// Releases one steering coin per fire; the coins circle near the leader, lock onto an enemy, dive
// at it and race after the leader between waves. The skill answers every decision of its coins and
// stays started while any of them flies.
class SkillMagicCoin : public Skill, public IMagicBulletHelper
{
public:
    static constexpr int MaxCoins = 50;

    // The coins alive over every coin skill, kept across battles.
    static int TotalCount;
    // For tests and benchmarks that run battles back to back in one process.
    static void ResetTotalCount() { TotalCount = 0; }

    // Held shared: a coin may end (and leave this list) in the middle of its own step.
    Platform::PooledVector<std::shared_ptr<MagicBullet>> MagicBullets;

    void OnDeInit() override;
    void OnStart() override;
    void OnFire() override;
    void OnFireEffectOver(void* fireItem) override;
    void OnCdOver() override;
    void OnOver() override;
    void OnUpdate(float deltaTime) override;
    void RebaseRoad(int deltaPosX) override;

    void OnSwitchState(MagicBullet& magicBullet) override;
    float GetSpeed(MagicBulletState state) override;
    float GetGapTime(MagicBulletState state) override;
    void OnGapOver(MagicBullet& magicBullet) override;
    float GetRotateSpeed(MagicBulletState oldState, MagicBulletState newState) override;
    std::optional<Platform::Vector3> GetRotateCenter(MagicBullet& magicBullet) override;
    std::shared_ptr<Unit> SetTarget(MagicBullet& magicBullet) override;
    bool CheckHit(Platform::Vector3 pos, Unit& target) override;
    void OnHit(MagicBullet& magicBullet) override;

    bool IsCuttingScene() const { return isCuttingScene; }

private:
    void OnHandleMsg(LeaderCutSceneSwitchEvent& message);
    bool Owns(const MagicBullet& magicBullet) const;
    int Param(std::size_t i) const;

    bool isCuttingScene = false;
    Platform::ListenerGroup m_Listeners;
    Platform::PooledVector<std::shared_ptr<MagicBullet>> m_Ending;
    // Ended coins kept for later casts, so a coin costs no allocation; one is free again once only
    // this list holds it.
    Platform::PooledVector<std::shared_ptr<MagicBullet>> m_SpentCoins;
};

// The same swarm shown as evil spirits.
class SkillSummonEvilSpirit final : public SkillMagicCoin
{
};

}  // namespace Ostrand::Battle
