/*
 * Flies one bullet from its start to a fixed end point and deals its damage through the battle
 * helper. Init fixes the end point and flight time; each Update then turns elapsed time into a
 * ratio from 0 to 1, moves the bullet to that ratio and tests for a hit there. A shot with a
 * Target can hit only that unit, while one without searches the area around itself. The first hit
 * or the arrival ends the flight, and the bullet goes back to the helper at once or after a hide
 * delay. The helper must be set before an aimed Init and before any Update.
 */
#include "battle/Bullet.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgUnitStyle.h"
#include "core/events/BattleEvents.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Vector2;

// Rounds down, so -0.5 gives -1 where a plain cast gives 0. Values outside int are clamped first,
// because casting them is undefined. Infinity and NaN give 0, which leaves a shot of endless
// flight time with no lead.
int FloorToInt(float value)
{
    if (!std::isfinite(value))
    {
        return 0;
    }
    const float down = std::floor(value);
    if (down <= static_cast<float>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    if (down >= static_cast<float>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(down);
}

namespace
{

// 0/0 (no distance at no speed) arrives at once; x/0 and negative times stay and never arrive.
float FlightTime(float distance, float speed)
{
    const float time = distance / speed;
    return std::isnan(time) ? 0.0f : time;
}

float HalfShadow(const Unit& unit)
{
    const Cfg::Battle::CfgUnitStyle* style = unit.CfgUnitStyle;
    return style != nullptr ? style->Scale * style->ShadowSize.x * 0.5f : 0.0f;
}

// Quadratic curve from a to c, pulled towards b. With a = 100, b = 300, c = 0 and t = 0.5 it gives
// 25 + 150 + 0 = 175.
float Bezier(float a, float b, float c, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * a + 2.0f * t * u * b + t * t * c;
}

}  // namespace

void Bullet::Recycle()
{
    // Both lists are taken out before the reset and put back empty, so their capacity survives for
    // the next shot. Clearing the hold also lets go of its units.
    HitUnits hits = std::move(hitTargets);
    auto hold = std::move(m_AreaHold);
    *this = Bullet();
    hits.clear();
    hold.clear();
    hitTargets = std::move(hits);
    m_AreaHold = std::move(hold);
}

void Bullet::ReserveHitRoom()
{
    constexpr std::size_t AreaRoom = 8;
    hitTargets.reserve(AreaRoom);
    m_AreaHold.reserve(AreaRoom);
}

void Bullet::Init(Unit* releaser, const Cfg::Battle::CfgBullet* cfg, Vector2 startPos, int startHeight, Unit* target,
                  const BigInteger& damage, bool isCrit)
{
    Cfg = cfg;
    Releaser = releaser != nullptr ? releaser->shared_from_this() : nullptr;
    Target = target != nullptr ? target->shared_from_this() : nullptr;
    IsCrit = isCrit;
    Damage = damage;
    StartPos = startPos;
    StartHeight = startHeight;
    TargetType = m_Helper != nullptr && target != nullptr && target == m_Helper->GetLeader() ? SearchTargetType::Leader
                                                                                            : SearchTargetType::AllEnemy;
    // m is the target's signed speed along x. For a shot flying right over 600 at speed 500 with m
    // = -100, the time is 600 / 600 = 1 and the lead is -100, so the bullet covers 500 and meets
    // the target.
    const int m = target != nullptr ? target->GetStats32(StatsType::MS) : 0;
    const float targetX = target != nullptr ? target->PosX() : startPos.x;
    const int cfgSpeed = cfg != nullptr ? cfg->Speed : 0;
    if (cfg != nullptr && cfg->MainAxisY)
    {
        totalTime = FlightTime(static_cast<float>(startHeight), static_cast<float>(cfgSpeed));
    }
    else
    {
        totalTime = FlightTime(std::fabs(targetX - startPos.x), static_cast<float>(cfgSpeed - m));
    }
    int lead = 0;
    int scatterX = 0;
    int scatterY = 0;
    // FlyType 2 gets neither lead nor scatter and takes nothing from the logic random stream.
    // Otherwise both draws are made whichever side the shot comes from; skipping one would shift
    // later results of that stream.
    if (target != nullptr && (cfg == nullptr || cfg->FlyType != 2))
    {
        const Cfg::Battle::CfgUnitStyle* style = target->CfgUnitStyle;
        const bool shoots = style != nullptr && style->Bullet != 0;
        lead = shoots ? 0 : FloorToInt(totalTime * static_cast<float>(m));
        Platform::Random& random = m_Helper->LogicRandom();
        const int s = random.Range(0, FloorToInt(HalfShadow(*target)));
        // Pulls the end point back towards a shooter on the left, within the near half of the
        // target's shadow.
        scatterX = startPos.x < targetX ? -s : 0;
        scatterY = random.Range(0, (style != nullptr ? style->Height : 0) / 2);
    }
    if (target != nullptr)
    {
        EndPos = {targetX + static_cast<float>(lead + scatterX), static_cast<float>(target->PosY + scatterY)};
    }
    else
    {
        EndPos = startPos;
    }
    PosX = FloorToInt(startPos.x);
    PosY = FloorToInt(startPos.y);
    Height = startHeight;
    hitted = false;
    timer = 0.0f;
    // The config counts in ten-thousandths: 5000 waits 0.5.
    delayMoveTimer = cfg != nullptr ? static_cast<float>(cfg->DelayMove) / 10000.0f : 0.0f;
}

// Leaves Target, hitted and hideTimer as they are, so it relies on a new or recycled bullet: a
// leftover Target would turn this area shot into an aimed one.
void Bullet::Init(Unit* releaser, const Cfg::Battle::CfgBullet* cfg, Vector2 startPos, int startHeight, Vector2 endPos,
                  const BigInteger& damage, bool isCrit, SearchTargetType targetType)
{
    Releaser = releaser != nullptr ? releaser->shared_from_this() : nullptr;
    Cfg = cfg;
    StartPos = startPos;
    StartHeight = startHeight;
    TargetType = targetType;
    EndPos = endPos;
    Damage = damage;
    IsCrit = isCrit;
    const bool axisY = cfg != nullptr && cfg->MainAxisY;
    const float distance = axisY ? static_cast<float>(startHeight) : std::fabs(endPos.x - startPos.x);
    totalTime = FlightTime(distance, static_cast<float>(cfg != nullptr ? cfg->Speed : 0));
    PosX = FloorToInt(startPos.x);
    PosY = FloorToInt(startPos.y);
    timer = 0.0f;
    Height = startHeight;
    delayMoveTimer = cfg != nullptr ? static_cast<float>(cfg->DelayMove) / 10000.0f : 0.0f;
}

float Bullet::Ratio() const
{
    // No flight time means already arrived. An infinite or negative time gives ratio 0, so the
    // bullet stays at its start.
    if (totalTime == 0.0f)
    {
        return 1.0f;
    }
    const float ratio = timer / totalTime;
    return std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
}

void Bullet::Update(float deltaTime)
{
    if (delayMoveTimer > 0.0f)
    {
        // The step that ends the delay is used up whole; flight begins with the next one.
        delayMoveTimer -= deltaTime;
        return;
    }
    // Tested before hitted, because a hit with a hide delay sets both; the other way round the
    // countdown would never run and the bullet would never be removed.
    if (hideTimer)
    {
        *hideTimer += deltaTime;
        if (*hideTimer >= hideTime)
        {
            hideTimer.reset();
            Remove();
        }
        return;
    }
    if (hitted)
    {
        return;
    }
    timer += deltaTime;
    const float ratio = Ratio();
    Move(ratio);
    HitTest(ratio);
}

void Bullet::Move(float ratio)
{
    // Computed from the fixed ends and not from the last position, so rounding down never adds up
    // over the steps.
    PosX = FloorToInt(StartPos.x + (EndPos.x - StartPos.x) * ratio);
    PosY = FloorToInt(StartPos.y + (EndPos.y - StartPos.y) * ratio);
    const int flyType = Cfg != nullptr ? Cfg->FlyType : 0;
    if (flyType == 2)
    {
        Height = FloorToInt((1.0f - ratio) * static_cast<float>(StartHeight));
    }
    else if (flyType == 1)
    {
        const float start = static_cast<float>(StartHeight);
        // The curve ends at height 0, and DeltaHeight lifts only its middle control point. Fly
        // types other than 1 and 2 keep the start height.
        Height = FloorToInt(Bezier(start, start + static_cast<float>(Cfg->DeltaHeight), 0.0f, ratio));
    }
}

bool Bullet::AreaSearch()
{
    const int range = Cfg != nullptr ? Cfg->HitRange : 0;
    const std::vector<Unit*>& found = m_Helper->SearchEnemies(
        SearchType::RangeAll, {static_cast<float>(PosX), static_cast<float>(PosY)}, TargetType, range, range);
    // Copied because the helper's list may be refilled by another search while the hits land.
    hitTargets.assign(found.begin(), found.end());
    // Held while their hits land: a death may drop another of them from the manager.
    m_AreaHold.clear();
    for (Unit* unit : hitTargets)
    {
        m_AreaHold.push_back(unit->shared_from_this());
    }
    return !hitTargets.empty();
}

void Bullet::HitTest(float ratio)
{
    const bool aimed = Target != nullptr;
    if (ratio < 1.0f)
    {
        if (Cfg != nullptr && Cfg->ArrivedHit)
        {
            return;
        }
        if (!aimed)
        {
            if (AreaSearch())
            {
                Hit(&hitTargets);
            }
            m_AreaHold.clear();
            return;
        }
        const float range = static_cast<float>(Cfg != nullptr ? Cfg->HitRange : 0);
        // Only the distance along x counts. With a half shadow of 40 and a range of 20 the bullet
        // hits at 59 but not at 60.
        if (HalfShadow(*Target) + range > std::fabs(Target->PosX() - static_cast<float>(PosX)))
        {
            hitTargets.clear();
            hitTargets.push_back(Target.get());
            Hit(&hitTargets);
        }
        return;
    }
    if (!aimed)
    {
        Hit(AreaSearch() ? &hitTargets : nullptr);
        m_AreaHold.clear();
        return;
    }
    if (Target->IsDead())
    {
        // Arriving at a dead target still plays the effect and shake but deals no damage.
        Hit(nullptr);
        return;
    }
    hitTargets.clear();
    hitTargets.push_back(Target.get());
    Hit(&hitTargets);
}

void Bullet::Hit(const HitUnits* targets)
{
    hitted = true;
    if (Cfg != nullptr && !Cfg->HitEffectPath.empty())
    {
        const Platform::Vector3 flight{EndPos.x - StartPos.x, EndPos.y - StartPos.y, 0.0f};
        // The flight is flat: as a pair it fits inside the std::any, so a hit allocates nothing.
        const std::any param[] = {Platform::Vector2{flight.x, flight.y}};
        m_Helper->CreateEffect(Cfg->HitEffectPath,
                               {static_cast<float>(PosX) / 100.0f, static_cast<float>(PosY + Height) / 100.0f, 0.0f},
                               Cfg->HitNoRotatation ? Platform::Vector3{} : flight, Platform::Vector3{}, nullptr,
                               nullptr, param);
    }
    if (Cfg != nullptr && Cfg->HitShake)
    {
        CameraPunchEvent::SendEventMessage();
    }
    if (targets != nullptr)
    {
        // This may be the bullet's own hitTargets, so nothing called here may recycle the bullet
        // or change that list.
        for (Unit* unit : *targets)
        {
            m_Helper->DoUnitDeltaHp(Releaser.get(), unit, Damage, IsCrit);
        }
    }
    const int delayHide = Cfg != nullptr ? Cfg->DelayHide : 0;
    if (delayHide <= 0)
    {
        Remove();
    }
    else
    {
        hideTime = static_cast<float>(delayHide) / 10000.0f;
        hideTimer = 0.0f;
    }
    // Remove may already have run, so DestroyBullet must not free the bullet at once.
    if (View != nullptr)
    {
        View->OnHit(targets);
    }
}

void Bullet::Remove()
{
    if (m_Helper != nullptr)
    {
        m_Helper->DestroyBullet(this);
    }
}

}  // namespace Ostrand::Battle
