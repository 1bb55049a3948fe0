/*
 * Runs a fighter's logic step and keeps its stats, HP and attack timer. Update lets the AI choose
 * between moving and attacking, then advances the attack timer and the recovery. Attacks and
 * healing go through the battle helper, which must be set before the first step. CurHp is the real
 * HP, while PreHp is what should remain once bullets already fired have landed, so searches can
 * skip doomed enemies. In atkGapTimer, -2 means ready, -1 up to 0 is the wind-up, and values from
 * 0 count the time since the last attack.
 */
#include "battle/Unit.h"

#include <cmath>

#include "battle/IBattleHelper.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgTraitStage.h"
#include "config/battle/CfgUnitStyle.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIControlEvents.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;

namespace
{

int SignOf(std::int32_t value)
{
    return (value > 0) - (value < 0);
}

}  // namespace

// Stats and HP are not reset here; they come in through SetBaseStats. A timer of -2 lets the unit
// begin an attack at once, while the first recovery comes only after a full second.
void Unit::Init(int cfgId, const Cfg::Battle::CfgUnitStyle* cfgUnitStyle, const Cfg::Battle::CfgBullet* cfgBullet,
                bool isBoss, BattleInput::EquipmentLevels* equipments)
{
    CfgId = cfgId;
    CfgUnitStyle = cfgUnitStyle;
    CfgBullet = cfgBullet;
    IsBoss = isBoss;
    Equipments = equipments;
    CurAnimType = AnimType::idle;
    atkGapTimer = -2.0f;
    recoverGapTimer = 0.0f;
}

void Unit::SetBaseStats(StatsType type, const BigInteger& value, bool isInit)
{
    if (type == StatsType::HP)
    {
        if (!CurHp.IsZero() && !isInit)
        {
            // A later change of the base shifts current HP by the difference, so damage already
            // taken remains: with a base of 1000 and 400 HP left, a new base of 1200 gives 600.
            // The old base is still needed here, which is why m_Stats is written last.
            CurHp += value - GetBaseStats(StatsType::HP);
        }
        else
        {
            CurHp = value;
        }
        PreHp = CurHp;
    }
    m_Stats[Index(type)] = value;
}

void Unit::ReplaceEquipments(Cfg::EquipmentType type, int level)
{
    if (Equipments != nullptr)
    {
        (*Equipments)[type] = level;
    }
    RefreshViewEquipment(type, level);
}

// The percentage, in ten-thousandths, applies to the base alone and not to the flat addition: base
// 1000, flat 200 and 2500 percent points give 1000 + 200 + 250 = 1450.
BigInteger Unit::GetStats(StatsType type) const
{
    const BigInteger& base = GetBaseStats(type);
    BigInteger value = base + GetStatsDeltaValue(type);
    const std::int64_t pct = GetStatsDeltaPercent(type);
    if (pct != 0)
    {
        value += base * pct / 10000;
    }
    return value;
}

BigInteger Pet::GetStats(StatsType type) const
{
    BigInteger value = Unit::GetStats(type);
    if (type == StatsType::ASPD)
    {
        // The inner call asks for ASPDPet and so skips this branch, which ends the recursion after
        // one level. An ASPD of 10000 with an ASPDPet of 2000 gives 12000.
        value = value * (BigInteger(10000) + GetStats(StatsType::ASPDPet)) / 10000;
    }
    return value;
}

// The result is negative because it is used as an HP change: an ATK of 50 with a BasicATK of 2000
// gives -60. A product that comes to zero becomes -1, so an attack does not end up without effect.
BigInteger Unit::GetBaseAttackDamage() const
{
    BigInteger damage = -GetStats(StatsType::ATK) * (BigInteger(10000) + GetStats(StatsType::BasicATK)) / 10000;
    if (damage.IsZero())
    {
        return BigInteger(-1);
    }
    return damage;
}

float Unit::PosX() const
{
    // Distances are compared in whole units. In the default rounding mode halves go to the even
    // neighbour, so an SPosX of 250 gives 2 and 350 gives 4.
    return std::nearbyint(static_cast<float>(SPosX) / 100.0f);
}

// A higher maximum adds its gain to current HP, while a lower one only caps it. With 500 of 1000
// HP, a bonus of 200 leads to 700 of 1200; when the bonus ends, the unit keeps 700 of 1000.
void Unit::AfterHpMaxChange(const BigInteger& oldMax)
{
    const BigInteger newMax = GetStats(StatsType::HP);
    if (newMax - oldMax > 0)
    {
        CurHp += newMax - oldMax;
    }
    else if (CurHp > newMax)
    {
        CurHp = newMax;
    }
}

void Unit::ChangeStatsDeltaValue(StatsType type, const BigInteger& value)
{
    if (type != StatsType::HP)
    {
        m_DeltaValue[Index(type)] += value;
        return;
    }
    // The old maximum has to be read before the addition changes, otherwise the comparison would
    // find no difference. The percent version below relies on the same order.
    const BigInteger oldMax = GetStats(StatsType::HP);
    m_DeltaValue[Index(type)] += value;
    AfterHpMaxChange(oldMax);
}

void Unit::ChangeStatsDeltaPercent(StatsType type, std::int64_t value)
{
    if (type != StatsType::HP)
    {
        m_DeltaPercent[Index(type)] += value;
        return;
    }
    const BigInteger oldMax = GetStats(StatsType::HP);
    m_DeltaPercent[Index(type)] += value;
    AfterHpMaxChange(oldMax);
}

void Unit::ChangeExtraHp(const BigInteger& delta)
{
    BigInteger next = ExtraHp + delta;
    ExtraHp = next > 0 ? std::move(next) : BigInteger();
}

// A unit with a shield keeps its expected HP, since DoDeltaHp lets the shield take the hit. The
// floor of 0 still counts as pre-dead.
void Unit::DpDeltaPreHp(const BigInteger& delta)
{
    if (ExtraHp > 0)
    {
        return;
    }
    PreHp += delta;
    if (PreHp <= 0)
    {
        PreHp = 0;
    }
}

void Unit::DoDeltaHp(const BigInteger& delta)
{
    // A shield takes the whole hit even when it is smaller: a shield of 10 against -50 drops to 0
    // and no HP is lost. Healing passes by the shield.
    if (delta < 0 && ExtraHp > 0)
    {
        ChangeExtraHp(delta);
        return;
    }
    CurHp += delta;
    if (CurHp <= 0)
    {
        // Dying replaces the whole animation state, while a hit is only added as a flag, so that a
        // run or an attack goes on showing.
        CurAnimType = AnimType::die;
    }
    else if (delta < 0)
    {
        AddAnimFlag(AnimType::hit);
    }
}

void Unit::DoMove(int speed, float deltaTime)
{
    // The step is in hundredths of a unit: a speed of 90 over 0.02 s gives 180, or 1.8 units. A
    // slow unit whose step rounds to 0 still moves one hundredth in the direction of its speed.
    const float d = std::nearbyint(static_cast<float>(speed) * 100.0f * deltaTime);
    std::int32_t step = static_cast<std::int32_t>(d);
    step = speed > 0 ? std::max(step, 1) : std::min(step, -1);
    DoDeltaPos(step);
    CurAnimType = AnimType::run;
}

// An attack takes several calls. The first one at -2 only starts the wind-up at -1, and
// AttackCoolingUpdate then counts it up; the blow falls once the timer is above -0.9. With steps
// of 0.06 s the timer reads -0.94 and then -0.88, so the third step strikes and sets it to 0.
void Unit::DoAttack(Unit* target)
{
    if (atkGapTimer >= 0.0f)
    {
        return;
    }
    if (atkGapTimer == -2.0f)
    {
        atkGapTimer = -1.0f;
        AddAnimFlag(AnimType::skill);
        if (CfgUnitStyle != nullptr && CfgUnitStyle->AtkSfx != Cfg::SoundType{})
        {
            Game::SounndPlayEvent::SendEventMessage(CfgUnitStyle->AtkSfx, 256, false, nullptr);
        }
        return;
    }
    if (atkGapTimer > -0.9f)
    {
        atkGapTimer = 0.0f;
        // The hit may lead to the target's removal, so a shared owner is held until the end of the
        // block. The target must itself be owned by a shared_ptr for this.
        const std::shared_ptr<Unit> keep = target->shared_from_this();
        IBattleHelper::DamageRoll roll = m_Helper->GetDamage(this, target, GetBaseAttackDamage());
        if (CfgBullet != nullptr)
        {
            // A bullet lands later, so its damage is booked as expected HP now. Without a bullet
            // the real HP changes at once.
            m_Helper->DoUnitDeltaPreHp(target, roll.Delta);
            Shoot(target, roll.Delta, roll.IsCrit);
        }
        else
        {
            m_Helper->DoUnitDeltaHp(this, target, roll.Delta, roll.IsCrit);
        }
    }
}

void Unit::Shoot(Unit* target, const BigInteger& damage, bool isCrit)
{
    const float s = CfgUnitStyle != nullptr ? CfgUnitStyle->Scale : 1.0f;
    // The sign of MS mirrors the muzzle to the side the unit walks toward: a ShootPos.x of 40 at
    // scale 1.5 becomes -60 for a negative speed. ShootPos.y goes into the bullet's height, not
    // into its lane.
    const float dir = static_cast<float>(SignOf(GetStats32(StatsType::MS)));
    const float shootX = CfgUnitStyle != nullptr ? CfgUnitStyle->ShootPos.x : 0.0f;
    const float shootY = CfgUnitStyle != nullptr ? CfgUnitStyle->ShootPos.y : 0.0f;
    const Platform::Vector2 start{PosX() + shootX * s * dir, static_cast<float>(PosY)};
    const int startHeight = static_cast<int>(shootY * s);
    m_Helper->CreateBullet(this, CfgBullet, start, startHeight, target, damage, isCrit, s);
    BattleUnitShootEvent::SendEventMessage(this);
}

void Unit::AttackCoolingUpdate(float deltaTime)
{
    if (atkGapTimer >= -1.0f)
    {
        atkGapTimer += deltaTime;
    }
    // The gap in seconds is 10000 / ASPD, so 20000 means half a second after the last attack. The
    // ready state of -2 lies below the counting range and stays as it is. An ASPD of 0 makes the
    // limit infinite, and the timer does not return to ready.
    if (atkGapTimer >= 10000.0f / static_cast<float>(GetStats32(StatsType::ASPD)))
    {
        atkGapTimer = -2.0f;
    }
}

void Unit::HpRecoverUpdate(float deltaTime)
{
    recoverGapTimer += deltaTime;
    if (recoverGapTimer < 1.0f)
    {
        return;
    }
    // Subtracting the second instead of clearing the timer keeps the remainder, 0.03 after 1.03,
    // so the rhythm does not drift. The second is used up even when the unit is at full HP.
    recoverGapTimer -= 1.0f;
    const BigInteger maxHp = GetStats(StatsType::HP);
    if (CurHp.IsZero() || CurHp >= maxHp)
    {
        return;
    }
    const BigInteger hpr = GetStats(StatsType::HPR);
    if (hpr > 0)
    {
        m_Helper->DoUnitDeltaHp(this, this, hpr, false);
    }
    // TraitHPR is a share of the maximum in ten-thousandths: 200 of 5000 HP restores 100 per
    // second, on top of the flat HPR.
    const BigInteger h = maxHp * GetStats(StatsType::TraitHPR) / 10000;
    if (h > 0)
    {
        m_Helper->DoUnitDeltaHp(this, this, h, false);
    }
}

void Unit::Update(float deltaTime)
{
    if (CurHp <= 0)
    {
        return;
    }
    // AIPause stops only moving and attacking; cooldown and recovery go on. The timer runs after
    // the AI, so an attack made in this step already counts this step's time.
    if (!AIPause)
    {
        AIUpdate(deltaTime);
    }
    AttackCoolingUpdate(deltaTime);
    HpRecoverUpdate(deltaTime);
}

void Unit::SwitchPause(bool pause, bool aiPause)
{
    ShootPause = pause;
    AIPause = aiPause;
    ShowViewFigure(!pause);
}

Unit* Enemy::GetTarget()
{
    return m_Helper->GetLeader();
}

void Enemy::AIUpdate(float deltaTime)
{
    CurAnimType = AnimType::idle;
    Unit* target = GetTarget();
    if (target == nullptr)
    {
        return;
    }
    // Only the distance along the road counts, not the lane. The direction of the walk comes from
    // the sign of MS, not from the side the target is on.
    if (std::fabs(target->PosX() - PosX()) > static_cast<float>(GetStats32(StatsType::AR)))
    {
        DoMove(GetStats32(StatsType::MS), deltaTime);
    }
    else
    {
        DoAttack(target);
    }
}

Unit* Leader::GetTarget()
{
    // AllEnemy also returns enemies already expected to die, so the leader goes on shooting at one
    // until it is really gone, whereas a pet's search leaves them out.
    const auto& found = m_Helper->SearchEnemies(SearchType::RangeAll, Pos(), SearchTargetType::AllEnemy,
                                                GetStats32(StatsType::AR), 0);
    return found.empty() ? nullptr : found.front();
}

// The leader has no wind-up: a ready timer shoots in the same call and goes straight to 0.
void Leader::DoAttack(Unit* target)
{
    if (atkGapTimer >= 0.0f || ShootPause)
    {
        return;
    }
    AddAnimFlag(AnimType::skill);
    // A shot that lands at once may remove the target: keep it alive for the further shots.
    const std::shared_ptr<Unit> keep = target->shared_from_this();
    if (CfgBullet != nullptr)
    {
        Platform::Random& random = m_Helper->LogicRandom();
        const std::int32_t a = GetStats32(StatsType::DS);
        const int r1 = random.Range(0, 10000);
        const std::int32_t b = GetStats32(StatsType::TS);
        const int r2 = random.Range(0, 10000);
        // DS and TS are separate chances in ten-thousandths, and both numbers are drawn whatever
        // the first one gives. With a DS of 4000 and a TS of 2500, draws of 3000 and 9000 make two
        // shots. The shots share one damage roll, and each deals it in full.
        const int shots = 1 + (r1 < a ? 1 : 0) + (r2 < b ? 1 : 0);
        IBattleHelper::DamageRoll roll = m_Helper->GetDamage(this, target, GetBaseAttackDamage());
        for (int shot = 0; shot < shots; ++shot)
        {
            m_Helper->DoUnitDeltaPreHp(target, roll.Delta);
            Shoot(target, roll.Delta, roll.IsCrit);
        }
    }
    else
    {
        Platform::Log::Error("No Bullet Config!");
    }
    // The cooldown also starts when there is no bullet row, which limits the error to one per
    // attack gap.
    atkGapTimer = 0.0f;
}

void Leader::AIUpdate(float deltaTime)
{
    CurAnimType = AnimType::idle;
    Unit* target = GetTarget();
    bool cutting = false;
    const std::int32_t ownMs = GetStats32(StatsType::MS);
    if (target != nullptr)
    {
        const std::int32_t targetMs = target->GetStats32(StatsType::MS);
        // Equal signs mean that the target moves the same way as the leader. In range the leader
        // then matches its speed to hold the gap, and out of range it uses the cut scene speed to
        // catch up. Against an oncoming target it walks at its own speed until in range, then
        // stands and shoots.
        const bool same = SignOf(targetMs) == SignOf(ownMs);
        if (std::fabs(target->PosX() - PosX()) <= static_cast<float>(GetStats32(StatsType::AR)))
        {
            if (same)
            {
                // Moving has to come before attacking, because DoMove overwrites the animation
                // state and would erase the skill flag that DoAttack adds.
                DoMove(targetMs, deltaTime);
            }
            DoAttack(target);
        }
        else if (same)
        {
            DoMove(m_Helper->CutSceneSpeed(), deltaTime);
        }
        else
        {
            DoMove(ownMs, deltaTime);
        }
    }
    else if (m_Helper->NeedCutScene())
    {
        DoMove(m_Helper->CutSceneSpeed(), deltaTime);
        cutting = true;
    }
    else
    {
        DoMove(ownMs, deltaTime);
    }
    // The event goes out only when the state changes, not at every step of a cut scene.
    if (cutting != cuttingScene)
    {
        cuttingScene = cutting;
        LeaderCutSceneSwitchEvent::SendEventMessage(cutting);
    }
}

Unit* Pet::GetTarget()
{
    // The search starts at the pet, so its offset is taken off the range: an AR of 600 for a pet
    // 50 ahead of the leader searches 550, which ends 600 ahead of the leader.
    const auto& found = m_Helper->SearchEnemies(SearchType::RangeAll, Pos(), SearchTargetType::NoPreDeadEnemy,
                                                GetStats32(StatsType::AR) - DeltaPosX, 0);
    return found.empty() ? nullptr : found.front();
}

void Pet::AIUpdate(float deltaTime)
{
    (void)deltaTime;
    CurAnimType = AnimType::idle;
    if (Unit* target = GetTarget())
    {
        DoAttack(target);
    }
    Unit* leader = m_Helper->GetLeader();
    if (leader == nullptr)
    {
        return;
    }
    if (UnitAnim::Has(leader->CurAnimType, AnimType::run))
    {
        AddAnimFlag(AnimType::run);
    }
    // The pet does not walk by itself; its position is rewritten from the leader's, with the
    // offset turned into hundredths. The attack above still uses the position of the previous
    // step.
    SPosX = leader->SPosX + DeltaPosX * 100;
    PosY = leader->PosY + DeltaPosY;
}

void TraitBoss::Init(int cfgId, const Cfg::Battle::CfgUnitStyle* cfgUnitStyle,
                     const Cfg::Battle::CfgBullet* cfgBullet, bool isBoss, BattleInput::EquipmentLevels* equipments)
{
    Unit::Init(cfgId, cfgUnitStyle, cfgBullet, isBoss, equipments);
    const float sleepTime = TraitStage != nullptr ? TraitStage->SleepTime : 0.0f;
    transTime = TraitStage != nullptr ? TraitStage->TransTime : 0.0f;
    sleeping = true;
    // SleepTime covers both phases: with a SleepTime of 10 and a TransTime of 3, the boss sleeps
    // for 7 seconds and transforms for 3. The pose is set after the base Init, which would
    // otherwise leave it idle.
    freezeTimer = Platform::Timer::Duration(sleepTime - transTime);
    CurAnimType = AnimType::sleep;
}

void TraitBoss::DoDeltaHp(const BigInteger& delta)
{
    if (!freezeTimer)
    {
        Unit::DoDeltaHp(delta);
        return;
    }
    if (delta < 0 && ExtraHp > 0)
    {
        ChangeExtraHp(delta);
        return;
    }
    // While frozen, damage counts but sets neither the hit nor the die animation, so the sleeping
    // or transforming pose is kept.
    CurHp += delta;
}

Unit* TraitBoss::GetTarget()
{
    return m_Helper->GetLeader();
}

// Advances the two phases one call at a time. The call that ends the sleep still reports frozen,
// so even with both lengths at 0 the first step shows the transformation and the second one
// fights. Clearing the timer also switches DoDeltaHp back to its normal handling. As this runs
// from AIUpdate, an AI pause holds the phases as well.
bool TraitBoss::FreezeUpdate(float deltaTime)
{
    if (!freezeTimer)
    {
        return false;
    }
    // A phase of no length is over at once (the platform's duration timer would never end).
    const bool running = freezeTimer->DurationLimit() > 0.0f && freezeTimer->Update(deltaTime);
    if (sleeping)
    {
        if (running)
        {
            CurAnimType = AnimType::sleep;
            return true;
        }
        sleeping = false;
        freezeTimer = Platform::Timer::Duration(transTime);
        CurAnimType = AnimType::trans;
        return true;
    }
    if (running)
    {
        CurAnimType = AnimType::trans;
        return true;
    }
    freezeTimer.reset();
    return false;
}

void TraitBoss::AIUpdate(float deltaTime)
{
    if (FreezeUpdate(deltaTime))
    {
        return;
    }
    Enemy::AIUpdate(deltaTime);
}

}  // namespace Ostrand::Battle
