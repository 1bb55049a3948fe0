/*
 * Flies a projectile that steers by its owner's answers. Each update moves it along its direction,
 * turns that direction toward the centre the owner names, tests for a hit, then counts time toward
 * the next gap, where a bullet without a target asks for one. Init must come before SwitchState
 * and Update, which call the helper; SwitchState fetches the speeds and the gap for the new state.
 */
#include "battle/MagicBullet.h"

#include <algorithm>
#include <cmath>

#include "battle/Unit.h"

namespace Ostrand::Battle
{

using Platform::Vector2;
using Platform::Vector3;

Vector3 NormalizedOrZero(Vector3 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-5f ? v / length : Vector3::Zero();
}

float AngleDegrees(Vector2 a, Vector2 b)
{
    const float lengths = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    if (lengths < 1e-15f)
    {
        return 0.0f;
    }
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

void MagicBullet::Init(IMagicBulletHelper* owner, Vector2 initPos, Vector3 initDir)
{
    helper = owner;
    Position = {initPos.x, initPos.y, 0.0f};
    Direction = initDir;
}

void MagicBullet::SwitchState(MagicBulletState state)
{
    // Attack is final: once it is entered, later switches are ignored.
    if (curState == MagicBulletState::Attack)
    {
        return;
    }
    const MagicBulletState old = curState;
    curState = state;
    Speed = helper->GetSpeed(state);
    RotateSpeed = helper->GetRotateSpeed(old, state);
    GapTime = helper->GetGapTime(state);
    helper->OnSwitchState(*this);
}

void MagicBullet::Update(float deltaTime)
{
    Position += NormalizedOrZero(Direction) * Speed * deltaTime;

    RotateCenter = helper->GetRotateCenter(*this);
    if (RotateCenter)
    {
        const Vector3 v = NormalizedOrZero(*RotateCenter - Position);
        const float a = AngleDegrees({v.x, v.y}, {Direction.x, Direction.y});
        // With v (1, 0) and Direction (0, 1), s is 90, so a step of 18 degrees turns Direction
        // clockwise by 18. Within one step of v it stays as it is, which keeps it from swinging
        // past.
        const float s = v.x * Direction.y - v.y * Direction.x >= 0.0f ? a : -a;
        const float step = RotateSpeed * deltaTime;
        if (std::fabs(s) > step)
        {
            const float radians = (s > 0.0f ? -step : step) / 57.29578f;
            const float c = std::cos(radians);
            const float n = std::sin(radians);
            Direction = {Direction.x * c - Direction.y * n, Direction.x * n + Direction.y * c, Direction.z};
        }
    }

    if (Target && helper->CheckHit(Position, *Target))
    {
        helper->OnHit(*this);
        Target.reset();
    }

    GapTimer += deltaTime;
    if (GapTimer > GapTime)
    {
        // Keeps the remainder: 0.25 against a gap of 0.2 carries 0.05 over.
        GapTimer -= GapTime;
        helper->OnGapOver(*this);
        if (!Target)
        {
            Target = helper->SetTarget(*this);
            if (Target)
            {
                const Vector2 pos = Target->Pos();
                // Aims at height 0; the length does not matter, as the move normalises it.
                Direction = {pos.x - Position.x, pos.y - Position.y, -Position.z};
            }
        }
    }
}

}  // namespace Ostrand::Battle
