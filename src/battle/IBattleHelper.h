#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "platform/BigInteger.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgBullet;
}

namespace Ostrand::Platform
{
class Random;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

class Unit;
class Bullet;

// The battle helper every unit, skill and relic is given: the unit manager.
class IBattleHelper
{
public:
    struct DamageRoll
    {
        Platform::BigInteger Delta;
        bool IsCrit = false;
        bool Unused = false;
    };

    virtual ~IBattleHelper() = default;

    virtual Unit* GetLeader() = 0;
    virtual Platform::BigInteger GetTotalPetAtk() = 0;
    virtual int GetScreenPos() = 0;
    virtual bool NeedCutScene() = 0;
    // The one shared result list: the next search refills it, so copy it before anything inside a
    // loop over it may search again.
    virtual const std::vector<Unit*>& SearchEnemies(SearchType searchType, Platform::Vector2 pos,
                                                    SearchTargetType targetType, int param1, int param2) = 0;
    virtual const std::vector<Unit*>& GetAllEnemies() = 0;
    virtual DamageRoll GetDamage(Unit* attacker, Unit* sufferer, const Platform::BigInteger& damage) = 0;
    virtual Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                                 int startHeight, Unit* target, const Platform::BigInteger& damage, bool isCrit,
                                 float scale) = 0;
    virtual Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                                 int startHeight, Platform::Vector2 endPos, const Platform::BigInteger& damage,
                                 bool isCrit, SearchTargetType targetType, float scale) = 0;
    virtual void DestroyBullet(Bullet* bullet) = 0;
    virtual void CreateEffect(const std::string& path, Platform::Vector2 pos, int dir, float scale,
                              std::function<void()> onOver) = 0;
    // The full form: scene position, direction and scale (a zero vector keeps the template's), the
    // parent (none: the unit layer) and parameters for the effect's view, read during the call. A helper
    // without it gets the short form: the facing of dir's x and the scale's x.
    virtual void CreateEffect(const std::string& path, Platform::Vector3 pos, Platform::Vector3 dir,
                              Platform::Vector3 scale, Platform::Transform* parent, std::function<void()> onOver,
                              std::span<const std::any> param)
    {
        (void)parent;
        (void)param;
        CreateEffect(path, Platform::Vector2{pos.x, pos.y}, dir.x > 0.0f ? 1 : (dir.x < 0.0f ? -1 : 0), scale.x,
                     std::move(onOver));
    }

    // HP changes with their consequences, and the predicted HP of a fired shot.
    virtual void DoUnitDeltaHp(Unit* attacker, Unit* sufferer, const Platform::BigInteger& deltaHp,
                               bool isCrit) = 0;
    virtual void DoUnitDeltaPreHp(Unit* unit, const Platform::BigInteger& deltaHp) = 0;
    // The battle's logic draws.
    virtual Platform::Random& LogicRandom() = 0;
    // The leader's run speed between waves, in position units per second.
    virtual int CutSceneSpeed() = 0;
};

}  // namespace Ostrand::Battle
