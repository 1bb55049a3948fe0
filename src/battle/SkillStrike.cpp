/*
 * Turns a skill's fire into bullets handed to the battle helper. A fire checks that it has a
 * leader and a bullet row, rolls damage, looks for a target and calls CreateBullet with either the
 * unit itself or a fixed spot. Damage is carried as an HP change, negative for a hit. The egg
 * throw, the troops and the hell soldiers also cut the target's expected HP right after the roll,
 * so that the next search takes it into account. Damage rolls and random draws keep a set order,
 * because moving one changes which numbers the others receive.
 */
#include "battle/SkillStrike.h"

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "battle/BattleInput.h"
#include "battle/BattleMgr.h"
#include "platform/Random.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Battle
{

using Platform::Vector2;

// A missing table, an index past the end of EffectBullets and an id without a row all end in the
// same logged error and a null result, so callers need only one null check before firing.
const Cfg::Battle::CfgBullet* SkillStrike::BulletRow(std::size_t i) const
{
    auto* table = Cfg::Battle::TbBullet::Instance();
    const Cfg::Battle::CfgBullet* row = nullptr;
    if (table != nullptr && i < Cfg->EffectBullets.size())
    {
        row = table->GetOrDefault(Cfg->EffectBullets[i]);
    }
    if (row == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("Skill {0} has no bullet {1}", Cfg->Id, i));
    }
    return row;
}

int SkillStrike::Param(std::size_t i) const
{
    return i < Cfg->ExtraParams.size() ? Cfg->ExtraParams[i] : 0;
}

Unit* SkillStrike::FirstTarget()
{
    const std::vector<Unit*>& targets = GetTargets(SearchTargetType::NoPreDeadEnemy);
    return targets.empty() ? nullptr : targets.front();
}

// The roll must come first because its value is what gets deducted. Only expected HP changes here;
// the real HP is left to the bullet that the caller creates with the same damage.
Skill::Damage SkillStrike::RollAndDeduct(Unit* target)
{
    Damage damage = GetDamage(target);
    Helper->DoUnitDeltaPreHp(target, damage.Value);
    return damage;
}

SkillStrike::Launch SkillStrike::FirstLaunch() const
{
    Launch launch;
    launch.Leader = Leader();
    launch.Bullet = BulletRow(0);
    return launch;
}

// The roll is made without a target, so nothing specific to the enemy found afterwards, such as
// being a boss, can enter the value.
SkillStrike::Aim SkillStrike::RollThenAim()
{
    Aim aim{GetDamage(nullptr)};
    aim.Target = FirstTarget();
    return aim;
}

float SkillStrike::AheadX(const Unit& leader) const
{
    return leader.PosX() + static_cast<float>(Cfg->EffectRange);
}

// The spot is copied from the target and used as both start and end, so the bullet comes straight
// down from the height and does not follow a target that walks on. Expected HP stays untouched,
// and other skills may still choose the same enemy.
void SkillAreaStrike::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    const auto [damage, target] = RollThenAim();
    const Vector2 spot = target != nullptr ? target->Pos() : Vector2{AheadX(*at.Leader), 0.0f};
    const int height = HeightFromParam() ? Param(0) : 0;
    Helper->CreateBullet(at.Leader, at.Bullet, spot, height, spot, damage.Value, damage.IsCrit,
                         SearchTargetType::AllEnemy, 1.0f);
}

void SkillReaper::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    const auto [damage, target] = RollThenAim();
    // With a target, the unit itself is passed instead of its position, which lets the bullet
    // follow it. The fallback below passes a point and therefore has to name AllEnemy as the group
    // to hit.
    if (target != nullptr)
    {
        Helper->CreateBullet(at.Leader, at.Bullet, target->Pos(), Param(0), target, damage.Value, damage.IsCrit,
                             1.0f);
        return;
    }
    const Vector2 ahead{AheadX(*at.Leader), 0.0f};
    Helper->CreateBullet(at.Leader, at.Bullet, ahead, Param(0), ahead, damage.Value, damage.IsCrit,
                         SearchTargetType::AllEnemy, 1.0f);
}

void SkillDetonativeSlime::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    const auto [damage, target] = RollThenAim();
    // Only the x of the target counts, as both ends lie on y 0. With a target at x 500 and a
    // Param(0) of 200, the bullet runs from 300 to 500; without one, the end is the spot ahead.
    const float endX = target != nullptr ? target->PosX() : AheadX(*at.Leader);
    Helper->CreateBullet(at.Leader, at.Bullet, Vector2{endX - static_cast<float>(Param(0)), 0.0f}, Param(1),
                         Vector2{endX, 0.0f}, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

void SkillEggThrow::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    // The start lies one lane unit above the leader's own, and the height is half the figure's,
    // rounded down: a Height of 75 gives 37. A leader without a style throws from height 0.
    const Vector2 start{at.Leader->PosX(), static_cast<float>(at.Leader->PosY + 1)};
    const int height = at.Leader->CfgUnitStyle != nullptr ? at.Leader->CfgUnitStyle->Height / 2 : 0;
    Unit* target = FirstTarget();
    if (target != nullptr)
    {
        // The target is found before the roll here, unlike in RollThenAim, because both the roll
        // and the deduction need to know the unit.
        const Damage damage = RollAndDeduct(target);
        Helper->CreateBullet(at.Leader, at.Bullet, start, height, target, damage.Value, damage.IsCrit, 1.0f);
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Helper->CreateBullet(at.Leader, at.Bullet, start, height,
                         Vector2{start.x + static_cast<float>(Cfg->EffectRange), start.y},
                         damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

void SkillBirdStrike::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    const std::vector<Unit*>& targets = GetTargets(SearchTargetType::NoPreDeadEnemy);
    if (!targets.empty())
    {
        // The draw serves directly as an index, so the upper bound has to be exclusive. The
        // emptiness check above keeps the range from being empty.
        Unit* target = targets[static_cast<std::size_t>(
            Helper->LogicRandom().Range(0, static_cast<int>(targets.size())))];
        const Vector2 start{target->PosX() - static_cast<float>(Param(0)), target->Pos().y};
        Helper->CreateBullet(at.Leader, at.Bullet, start, Param(1), target, damage.Value, damage.IsCrit,
                             1.0f);
        return;
    }
    const float aheadX = AheadX(*at.Leader);
    Helper->CreateBullet(at.Leader, at.Bullet, Vector2{aheadX - static_cast<float>(Param(0)), 0.0f}, Param(1),
                         Vector2{aheadX, 0.0f}, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

void SkillMeteorSwarm::OnFire()
{
    Unit* leader = Leader();
    const int count = static_cast<int>(Cfg->EffectBullets.size());
    if (leader == nullptr || count == 0)
    {
        return;
    }
    // The index advances before it is used: with three rows the fires take rows 1, 2, 0 and so on.
    // It also advances when the row turns out to be missing, so one bad entry costs a single fire
    // and does not block the cycle.
    bulletIndex = (bulletIndex + 1) % count;
    const Cfg::Battle::CfgBullet* bullet = BulletRow(static_cast<std::size_t>(bulletIndex));
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (bullet == nullptr || common == nullptr)
    {
        return;
    }
    const int k = common->Data().RoadLimitHeight;
    const Damage damage = GetDamage(nullptr);
    Platform::Random& random = Helper->LogicRandom();
    const float x = leader->PosX() + static_cast<float>(random.Range(0, Cfg->EffectRange));
    // Half of HitRange is kept free at both road edges. With a road height of 400 and a HitRange
    // of 100, y is drawn from -150 to 150, so a band 100 wide around it stays within -200 to 200.
    const float y = static_cast<float>(random.Range((bullet->HitRange - k) / 2, (k - bullet->HitRange) / 2));
    Helper->CreateBullet(leader, bullet, Vector2{x - static_cast<float>(Param(0)), y}, Param(1), Vector2{x, y},
                         damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

void SkillTroops::OnFire()
{
    Unit* leader = Leader();
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (leader == nullptr || common == nullptr)
    {
        return;
    }
    const int w = common->Data().SceneWidth;
    const int k = common->Data().RoadLimitHeight;
    const float cameraX = BattleMgr::Exists() ? BattleMgr::Instance()->CameraPosX() : 0.0f;
    // For a camera at 1000, a SceneWidth of 720 and a LeaderPos.x of 100, the run starts at 1000 -
    // 360 - 100 = 540. Without a battle manager the camera counts as standing at 0.
    const float x0 = cameraX - static_cast<float>(w / 2) - static_cast<float>(static_cast<int>(common->Data().LeaderPos.x));
    // The lane is drawn before the bullet row is checked, so a fire with a missing row still uses
    // up one number.
    const float y = static_cast<float>(Helper->LogicRandom().Range(-(k / 2), k / 2));
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (bullet == nullptr)
    {
        return;
    }
    Unit* target = FirstTarget();
    if (target != nullptr)
    {
        const Damage damage = RollAndDeduct(target);
        Helper->CreateBullet(leader, bullet, Vector2{x0, y}, 0, target, damage.Value, damage.IsCrit, 1.0f);
        return;
    }
    Helper->CreateBullet(leader, bullet, Vector2{x0, y}, 0, Vector2{x0 + static_cast<float>(2 * w), y},
                         Platform::BigInteger(0), false, SearchTargetType::AllEnemy, 1.0f);
}

// EffectValue and SD are both in ten-thousandths. A summed attack of 1000 against a boss gives
// -2000; an EffectValue of 15000 makes it -3000 and an SD of 12000 makes it -3600, which the
// helper then rolls. Multiplying before dividing keeps small values from being cut to zero early.
// Without a player the base value is 0.
Skill::Damage SkillPetStrike::GetDamage(Unit* target)
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return {};
    }
    Platform::BigInteger value = -Helper->GetTotalPetAtk();
    if (target != nullptr && target->IsBoss)
    {
        value *= 2;
    }
    value *= Platform::BigInteger(EffectValue());
    value /= 10000;
    value *= Player != nullptr ? Player->GetFinalStatsValue(Cfg::StatsType::SD) : Platform::BigInteger(0);
    value /= 10000;
    IBattleHelper::DamageRoll roll = Helper->GetDamage(leader, target, value);
    return {std::move(roll.Delta), roll.IsCrit};
}

void SkillDragonBreath::OnFire()
{
    const Launch at = FirstLaunch();
    if (!at)
    {
        return;
    }
    // The shared result list is refilled by any search a hit may cause.
    const std::vector<Unit*>& found = GetTargets(SearchTargetType::AllEnemy);
    m_Targets.assign(found.begin(), found.end());
    for (Unit* unit : m_Targets)
    {
        const Damage damage = GetDamage(unit);
        Helper->CreateBullet(at.Leader, at.Bullet, unit->Pos(), 0, unit, damage.Value, damage.IsCrit, 1.0f);
    }
}

void SkillHellSoldier::OnFire()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < 4; ++i)
    {
        // The offsets are stored as x, y pairs: soldier 2 reads entries 4 and 5. Param gives 0 for
        // a missing entry, so a short row places the remaining soldiers on the leader.
        const Vector2 start{leader->PosX() + static_cast<float>(Param(2 * i)),
                            static_cast<float>(leader->PosY + Param(2 * i + 1))};
        const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
        if (bullet == nullptr)
        {
            return;
        }
        Unit* target = FirstTarget();
        if (target != nullptr)
        {
            const Damage damage = GetDamage(target);
            Helper->DoUnitDeltaPreHp(target, damage.Value);
            // The bullet gets the target's position, not the unit, so it strikes whoever is at
            // that spot. The deduction above has to precede the next turn of the loop, whose
            // search depends on it.
            Helper->CreateBullet(leader, bullet, start, 0, target->Pos(), damage.Value, damage.IsCrit,
                                 SearchTargetType::AllEnemy, 1.0f);
        }
        else
        {
            Helper->CreateBullet(leader, bullet, start, 0, Vector2{start.x + static_cast<float>(Cfg->EffectRange), start.y},
                                 Platform::BigInteger(0), false, SearchTargetType::AllEnemy, 1.0f);
        }
    }
}

}  // namespace Ostrand::Battle
