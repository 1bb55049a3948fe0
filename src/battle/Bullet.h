#pragma once

#include <memory>

#include "battle/BattleTypes.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgBullet;
}

namespace Ostrand::Battle
{

class Unit;

// Stand-in until bullets fly: a bullet made by the unit manager lands its hit at once, so it is never
// in flight. It keeps what it was fired with, holding its units shared so a removed one stays valid.
class Bullet
{
public:
    std::shared_ptr<Unit> Releaser;
    std::shared_ptr<Unit> Target;
    const Cfg::Battle::CfgBullet* Cfg = nullptr;
    Platform::Vector2 StartPos;
    int StartHeight = 0;
    Platform::Vector2 EndPos;
    Platform::BigInteger Damage;
    bool IsCrit = false;
    SearchTargetType TargetType = SearchTargetType::AllEnemy;
    float Scale = 1.0f;
};

}  // namespace Ostrand::Battle
