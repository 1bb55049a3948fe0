#include "battle/SkillStrike.h"

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Battle
{

using Platform::Vector2;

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

void SkillAreaStrike::OnFire()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (leader == nullptr || bullet == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Unit* target = FirstTarget();
    const Vector2 spot = target != nullptr ? target->Pos()
                                           : Vector2{leader->PosX() + static_cast<float>(Cfg->EffectRange), 0.0f};
    const int height = HeightFromParam() ? Param(0) : 0;
    Helper->CreateBullet(leader, bullet, spot, height, spot, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy,
                         1.0f);
}

void SkillReaper::OnFire()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (leader == nullptr || bullet == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Unit* target = FirstTarget();
    if (target != nullptr)
    {
        Helper->CreateBullet(leader, bullet, target->Pos(), Param(0), target, damage.Value, damage.IsCrit, 1.0f);
        return;
    }
    const Vector2 ahead{leader->PosX() + static_cast<float>(Cfg->EffectRange), 0.0f};
    Helper->CreateBullet(leader, bullet, ahead, Param(0), ahead, damage.Value, damage.IsCrit,
                         SearchTargetType::AllEnemy, 1.0f);
}

void SkillDetonativeSlime::OnFire()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (leader == nullptr || bullet == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Unit* target = FirstTarget();
    const float endX = target != nullptr ? target->PosX() : leader->PosX() + static_cast<float>(Cfg->EffectRange);
    Helper->CreateBullet(leader, bullet, Vector2{endX - static_cast<float>(Param(0)), 0.0f}, Param(1),
                         Vector2{endX, 0.0f}, damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

void SkillEggThrow::OnFire()
{
    Unit* leader = Leader();
    const Cfg::Battle::CfgBullet* bullet = BulletRow(0);
    if (leader == nullptr || bullet == nullptr)
    {
        return;
    }
    const Vector2 start{leader->PosX(), static_cast<float>(leader->PosY + 1)};
    const int height = leader->CfgUnitStyle != nullptr ? leader->CfgUnitStyle->Height / 2 : 0;
    Unit* target = FirstTarget();
    if (target != nullptr)
    {
        const Damage damage = GetDamage(target);
        Helper->DoUnitDeltaPreHp(target, damage.Value);
        Helper->CreateBullet(leader, bullet, start, height, target, damage.Value, damage.IsCrit, 1.0f);
        return;
    }
    const Damage damage = GetDamage(nullptr);
    Helper->CreateBullet(leader, bullet, start, height, Vector2{start.x + static_cast<float>(Cfg->EffectRange), start.y},
                         damage.Value, damage.IsCrit, SearchTargetType::AllEnemy, 1.0f);
}

}  // namespace Ostrand::Battle
