#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "platform/BigInteger.h"
#include "platform/BlockPool.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgBullet;
}

namespace Ostrand::Battle
{

class Unit;
class Bullet;
class IBattleHelper;

// Units a bullet hits; the lists' storage is pooled, since bullets are made afresh in new battles.
using HitUnits = Platform::PooledVector<Unit*>;

// The picture of a bullet in flight; it reads the bullet every step.
class BulletView
{
public:
    virtual ~BulletView() = default;
    virtual void SetScale(float scale) = 0;
    virtual void Show(Bullet& bullet) = 0;
    virtual void OnHit(const HitUnits* targets) = 0;
    // Once per logic step while the bullet flies, after the units acted.
    virtual void DoUpdate(float /*deltaTime*/) {}
};

// Where bullet pictures come from: the asset cache's pools in the game. Get answers none while the
// template is not cached; headless there is no source at all.
class IBulletViewSource
{
public:
    virtual ~IBulletViewSource() = default;
    virtual BulletView* GetBulletView(const std::string& path, int max) = 0;
    virtual void ReturnBulletView(const std::string& path, BulletView* view) = 0;
};

// A projectile carrying a damage fixed when fired: it flies from its start to its end point, level,
// on an arc or falling, and hits the unit it was aimed at or whatever it finds around its point.
// Units are held shared: the shooter or the target may be removed while the bullet flies.
class Bullet
{
public:
    BulletView* View = nullptr;
    const Cfg::Battle::CfgBullet* Cfg = nullptr;
    Platform::Vector2 StartPos;
    int StartHeight = 0;
    Platform::Vector2 EndPos;
    SearchTargetType TargetType = SearchTargetType::AllEnemy;
    std::shared_ptr<Unit> Releaser;
    std::shared_ptr<Unit> Target;
    bool IsCrit = false;
    Platform::BigInteger Damage;
    int PosX = 0;
    int PosY = 0;
    int Height = 0;
    float totalTime = 0.0f;
    float timer = 0.0f;
    bool hitted = false;
    float delayMoveTimer = 0.0f;
    // Seconds run of the hide delay, and its length; none until the hit.
    std::optional<float> hideTimer;
    float hideTime = 0.0f;
    // The units of the hit under way: the aimed target, or a copy of the area search's result (a
    // hit's consequences may search again). One list for both, so a bullet holds one block for it.
    HitUnits hitTargets;

    void SetBattleHelper(IBattleHelper* helper) { m_Helper = helper; }

    // Aimed at a unit; draws the scatter from the helper's logic stream unless the bullet falls.
    void Init(Unit* releaser, const Cfg::Battle::CfgBullet* cfg, Platform::Vector2 startPos, int startHeight,
              Unit* target, const Platform::BigInteger& damage, bool isCrit);
    // Fired at a point: it hits what it finds there.
    void Init(Unit* releaser, const Cfg::Battle::CfgBullet* cfg, Platform::Vector2 startPos, int startHeight,
              Platform::Vector2 endPos, const Platform::BigInteger& damage, bool isCrit, SearchTargetType targetType);

    float Ratio() const;
    // The road moved back by deltaPosX position units: the start, end and current points go with it.
    void RebaseRoad(int deltaPosX)
    {
        StartPos.x -= static_cast<float>(deltaPosX);
        EndPos.x -= static_cast<float>(deltaPosX);
        PosX -= deltaPosX;
    }
    void Update(float deltaTime);
    void Hit(const HitUnits* targets);
    // Back to a new bullet's state, keeping the storage of its lists, for another shot.
    void Recycle();
    // Room in the hit list (the aimed target, an area search's few), made with the bullet: a pooled
    // bullet's first hit, however late, then takes nothing new.
    void ReserveHitRoom();

private:
    void Move(float ratio);
    void HitTest(float ratio);
    bool AreaSearch();
    void Remove();

    IBattleHelper* m_Helper = nullptr;
    Platform::PooledVector<std::shared_ptr<Unit>> m_AreaHold;
};

// Float to int rounded down; NaN and infinities (a flight time of 0/0 or x/0) give 0, not undefined
// behaviour, and values past the int range saturate.
int FloorToInt(float value);

}  // namespace Ostrand::Battle
