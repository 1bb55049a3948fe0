/*
 * Implements skills that shoot or strike over time for the leader. The sphere paces its own shots
 * in OnUpdate, while the bomber, the cloud and the hydra move there and launch their bullets in
 * OnFire. The storm and the weapon use no bullets: they call DoUnitDeltaHp themselves and have
 * their own GetTargets to choose whom they consider. Most numbers come from Param, whose indexes
 * mean something different in each skill.
 */
#include "battle/SkillEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgCommon.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Platform::Vector2;

namespace
{

// Where the bomber and the cloud head: the first target, or the spot ahead of the leader.
float TargetPointX(Unit* first, const Unit& leader, int effectRange)
{
    return first != nullptr ? first->PosX() : leader.PosX() + static_cast<float>(effectRange);
}

}  // namespace

void SkillBattleSphere::OnStart()
{
    cfgBullet = BulletRow(0);
    atkGapTimer = 0.0f;
}

void SkillBattleSphere::OnUpdate(float deltaTime)
{
    if (!IsRunning() || Leader() == nullptr)
    {
        return;
    }
    AttackCoolingUpdate(deltaTime);
    if (Unit* target = FirstTarget())
    {
        DoAttack(target);
    }
}

void SkillBattleSphere::AttackCoolingUpdate(float deltaTime)
{
    // The timer has two phases: from 0 up it counts the time since the last shot, and -1 means
    // ready. Being ready stops the count, so a shot waits there until a target turns up.
    if (atkGapTimer >= 0.0f)
    {
        atkGapTimer += deltaTime;
    }
    // A rate of 0 or less never readies a shot.
    const int rate = Param(2);
    // A rate of 5000 gives a gap of 10000 / 5000 = 2, and 20000 gives 0.5.
    if (rate > 0 && atkGapTimer >= 10000.0f / static_cast<float>(rate))
    {
        atkGapTimer = -1.0f;
    }
}

void SkillBattleSphere::DoAttack(Unit* target)
{
    if (atkGapTimer >= 0.0f)
    {
        return;
    }
    const Damage damage = GetDamage(target);
    Helper->DoUnitDeltaPreHp(target, damage.Value);
    if (EffectType == 1)
    {
        // Type 1 shoots two bullets of the full damage, so the same amount is booked a second
        // time.
        Helper->DoUnitDeltaPreHp(target, damage.Value);
    }
    Shoot(target, damage);
    atkGapTimer = 0.0f;
}

void SkillBattleSphere::Shoot(Unit* target, const Damage& damage)
{
    Unit* leader = Leader();
    if (cfgBullet == nullptr)
    {
        return;
    }
    const Vector2 from{leader->PosX() + static_cast<float>(Param(0)),
                       static_cast<float>(leader->PosY) + static_cast<float>(Param(1))};
    Helper->CreateBullet(leader, cfgBullet, from, 0, target, damage.Value, damage.IsCrit, 1.0f);
    if (EffectType == 1)
    {
        Helper->CreateBullet(leader, cfgBullet, Vector2{from.x - 20.0f, from.y - 20.0f}, 0, target, damage.Value,
                             damage.IsCrit, 1.0f);
    }
    if (View)
    {
        View->OnShoot();
    }
}

void SkillBombardier::OnStart()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    ViewPos = Vector2{TargetPointX(FirstTarget(), *leader, Cfg->EffectRange), static_cast<float>(Param(0))};
}

void SkillBombardier::OnUpdate(float deltaTime)
{
    Unit* leader = Leader();
    if (!IsRunning() || leader == nullptr)
    {
        return;
    }
    const float tx = TargetPointX(FirstTarget(), *leader, Cfg->EffectRange);
    // Within 20 units the bomber stays put, which keeps it from swinging back and forth across its
    // target.
    if (std::fabs(tx - ViewPos.x) < 20.0f)
    {
        return;
    }
    const float d = tx >= ViewPos.x ? 1.0f : -1.0f;
    // Whole position units, halves to even.
    ViewPos.x += std::nearbyint(d * static_cast<float>(Param(1)) * deltaTime);
}

void SkillBombardier::OnFire()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (leader == nullptr || bullet == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Platform::Random& random = Helper->LogicRandom();
    const int a = random.Range(0, 2);
    const int b = random.Range(0, 2);
    const float p2 = static_cast<float>(Param(2));
    // Each draw picks a side, so the bullet goes to one of four corners: with ViewPos.x at 300 and
    // Param(2) at 50, x is 250 or 350 and y is 50 or -50.
    const Vector2 end{ViewPos.x + (a == 1 ? p2 : -p2), b == 1 ? p2 : -p2};
    Helper->CreateBullet(leader, bullet, ViewPos, 0, end, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy,
                         1.0f);
}

void SkillDarkClouds::OnStart()
{
    Unit* leader = Leader();
    bottomTargets.clear();
    if (leader == nullptr)
    {
        return;
    }
    ViewPos = Vector2{leader->PosX(), static_cast<float>(Param(0))};
}

void SkillDarkClouds::OnUpdate(float deltaTime)
{
    const float p1 = static_cast<float>(Param(1));
    if (IsRunning())
    {
        Unit* leader = Leader();
        if (leader == nullptr)
        {
            return;
        }
        const float tx = TargetPointX(FirstTarget(), *leader, Cfg->EffectRange);
        const float dist = std::fabs(tx - ViewPos.x);
        // Param(2) is also the search range in CanFire, so the cloud halts once its target lies
        // within reach.
        if (dist <= static_cast<float>(Param(2)))
        {
            return;
        }
        const float step = (tx >= ViewPos.x ? 1.0f : -1.0f) * p1 * deltaTime;
        // A move to the right stops on the target; one to the left is always a whole step.
        ViewPos.x += step < dist ? step : dist;
    }
    else if (IsStarted() && ViewPos.y < static_cast<float>(HideHeight))
    {
        // With the effect no longer running but the skill still started, the cloud rises until it
        // reaches HideHeight.
        ViewPos.y += p1 * deltaTime;
    }
}

// Searches around the cloud rather than the leader, and leaves the result in bottomTargets for
// OnFire. The list holds plain pointers, so OnFire must follow this check directly, before a unit
// in it can go away.
bool SkillDarkClouds::CanFire()
{
    bottomTargets.clear();
    if (Leader() == nullptr)
    {
        return false;
    }
    const std::vector<Unit*>& found =
        Helper->SearchEnemies(SearchType::RangeAll, ViewPos, SearchTargetType::AllEnemy, Param(2), 0);
    bottomTargets.assign(found.begin(), found.end());
    return !bottomTargets.empty();
}

void SkillDarkClouds::OnFire()
{
    Unit* leader = Leader();
    if (leader == nullptr || bottomTargets.empty())
    {
        return;
    }
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (bullet == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    const Vector2 spot{bottomTargets.front()->PosX(), 0.0f};
    Helper->CreateBullet(leader, bullet, spot, 0, spot, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy,
                         1.0f);
}

void SkillSummonHydra::Follow()
{
    if (Unit* leader = Leader())
    {
        PosX = static_cast<int>(leader->PosX() + static_cast<float>(Param(0)));
        PosY = leader->PosY + Param(1);
    }
}

void SkillSummonHydra::OnStart() { Follow(); }

void SkillSummonHydra::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (IsRunning())
    {
        Follow();
    }
}

void SkillSummonHydra::OnFire()
{
    if (Leader() != nullptr && !GetTargets(SearchTargetType::NoPreDeadEnemy).empty())
    {
        Attack();
    }
}

void SkillSummonHydra::Attack()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (bullet == nullptr)
    {
        return;
    }
    const int h = Param(2);
    const auto* common = Cfg::Global::TbCommon::Instance();
    const int halfRoad = common != nullptr ? common->Data().RoadLimitHeight / 2 : 0;
    const Damage damage = GetDamage(nullptr);
    const Vector2 start{static_cast<float>(PosX), static_cast<float>(PosY + h)};
    const float endX = start.x + static_cast<float>(Param(3));
    // Three bullets fan out: a RoadLimitHeight of 200 ends them at +100, 0 and -100 from the
    // starting y; without the table the three share one path.
    for (const int dy : {halfRoad, 0, -halfRoad})
    {
        Helper->CreateBullet(leader, bullet, start, h, Vector2{endX, start.y + static_cast<float>(dy)}, damage.Value,
                             damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
    }
}

// The argument counts only without a leader; otherwise the search is for bosses within
// EffectRange, whatever type the caller asked for.
const std::vector<Unit*>& SkillThunderstormClouds::GetTargets(SearchTargetType searchTargetType)
{
    (void)searchTargetType;
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return Skill::GetTargets(searchTargetType);
    }
    return Helper->SearchEnemies(SearchType::RangeAll, leader->Pos(), SearchTargetType::BossEnemy, Cfg->EffectRange,
                                 Cfg->EffectRange);
}

void SkillThunderstormClouds::OnStart()
{
    const std::vector<Unit*>& bosses = GetTargets(SearchTargetType::BossEnemy);
    // Holding the boss shared keeps the object valid after its death, so IsDead can still be
    // asked. The boss is picked once here; later steps only let go of it.
    Target = bosses.empty() ? nullptr : bosses.front()->shared_from_this();
}

void SkillThunderstormClouds::OnFire()
{
    Unit* leader = Leader();
    // A boss that died since the last step is not struck again; the step lets the storm go.
    if (leader == nullptr || !Target || Target->IsDead())
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Helper->DoUnitDeltaHp(leader, Target.get(), damage.Value, damage.IsCrit);
    // Raised after the hit, so the damage just dealt was computed before the raise: from 3 with a
    // Param(0) of 5, successive strikes leave 4, 5 and 5.
    Level = std::min(Level + 1, Param(0));
}

void SkillThunderstormClouds::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Target && Target->IsDead())
    {
        // Clearing the target first means that this branch, and with it DurationOver, is not
        // entered again for the same boss.
        Target.reset();
        // Only an effect still running ends early; a fade already under way keeps its course.
        if (durationType < 2)
        {
            DurationOver();
        }
    }
}

void SkillWeapon::Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd)
{
    Skill::Init(helper, cfg, level, newCd);
    // Without a weapon of the running battle the strike is sized as rarity 1.
    int rarity = 1;
    const BattleData* data = BattleMgr::Exists() ? BattleMgr::Instance()->Data.get() : nullptr;
    auto* weapons = Cfg::Gear::TbWeapon::Instance();
    const Cfg::Gear::CfgWeapon* weapon =
        data != nullptr && weapons != nullptr ? weapons->GetOrDefault(data->UsingWeaponId) : nullptr;
    if (weapon != nullptr)
    {
        rarity = std::min(static_cast<int>(weapon->Rarity), 5);
    }
    // Multiplying before the integer division keeps the steps: Param(0) = 200, Param(1) = 400 and
    // rarity 5 give 200 + 200 * 4 / 5 = 360, and rarity 1 gives 200.
    range = Param(0) + (Param(1) - Param(0)) * (rarity - 1) / 5;
}

const std::vector<Unit*>& SkillWeapon::GetTargets(SearchTargetType searchTargetType)
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return Skill::GetTargets(searchTargetType);
    }
    // This search is capped at 300 while OnDurationOver uses the full range, so with a range of
    // 360 the strike also reaches units too far away to be found here.
    return Helper->SearchEnemies(SearchType::RangeAll, leader->Pos(), searchTargetType, std::min(range, 300), 0);
}

// The blow falls when the effect time ends, not at the cast, and searches afresh so that units are
// hit where they stand by then. The found list is copied because a kill inside the loop may change
// the shared one.
void SkillWeapon::OnDurationOver()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    const std::vector<Unit*>& found =
        Helper->SearchEnemies(SearchType::RangeAll, leader->Pos(), SearchTargetType::AllEnemy, range, 0);
    m_Targets.assign(found.begin(), found.end());
    const Damage damage = GetDamage(nullptr);
    for (Unit* unit : m_Targets)
    {
        Helper->DoUnitDeltaHp(leader, unit, damage.Value, damage.IsCrit);
    }
}

}  // namespace Ostrand::Battle
