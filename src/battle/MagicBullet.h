#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Vector.h"

namespace Ostrand::Battle
{

class Unit;
class MagicBullet;

enum class MagicBulletState : std::int32_t
{
    Normal = 0,
    Following = 1,
    Attack = 2,
};

// The owner of magic bullets (a coin skill) answers every decision of its bullets.
class IMagicBulletHelper
{
public:
    virtual ~IMagicBulletHelper() = default;
    virtual void OnSwitchState(MagicBullet& magicBullet) = 0;
    virtual float GetSpeed(MagicBulletState state) = 0;
    virtual float GetGapTime(MagicBulletState state) = 0;
    virtual void OnGapOver(MagicBullet& magicBullet) = 0;
    virtual float GetRotateSpeed(MagicBulletState oldState, MagicBulletState newState) = 0;
    virtual std::optional<Platform::Vector3> GetRotateCenter(MagicBullet& magicBullet) = 0;
    virtual std::shared_ptr<Unit> SetTarget(MagicBullet& magicBullet) = 0;
    virtual bool CheckHit(Platform::Vector3 pos, Unit& target) = 0;
    virtual void OnHit(MagicBullet& magicBullet) = 0;
};

// A steering projectile: it flies along a direction that turns toward a centre and asks for a new
// target at fixed gaps. Its target is held shared, since it may be removed before the hit.
class MagicBullet
{
public:
    Platform::Vector3 Position;
    Platform::Vector3 Direction;
    float Speed = 0.0f;
    std::optional<Platform::Vector3> RotateCenter;
    float RotateSpeed = 0.0f;  // degrees per second
    IMagicBulletHelper* helper = nullptr;
    MagicBulletState curState = MagicBulletState::Normal;
    float GapTimer = 0.0f;
    float GapTime = 0.2f;
    std::shared_ptr<Unit> Target;

    void Init(IMagicBulletHelper* owner, Platform::Vector2 initPos, Platform::Vector3 initDir);
    void SwitchState(MagicBulletState state);
    void Update(float deltaTime);
    void DeInit() {}
    // The road moved back by deltaPosX position units.
    void RebaseRoad(int deltaPosX)
    {
        Position.x -= static_cast<float>(deltaPosX);
        if (RotateCenter)
        {
            RotateCenter->x -= static_cast<float>(deltaPosX);
        }
    }
};

// Unit length, or zero for a vector of length 1e-5 or less.
Platform::Vector3 NormalizedOrZero(Platform::Vector3 v);
// Angle in degrees between two plane vectors; 0 when either is (nearly) zero.
float AngleDegrees(Platform::Vector2 a, Platform::Vector2 b);

}  // namespace Ostrand::Battle
