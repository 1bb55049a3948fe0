#include "battle/SkillBuff.h"

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "core/events/BattleEvents.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

void SkillRage::OnStart()
{
    if (Unit* leader = Leader())
    {
        leader->ChangeStatsDeltaValue(Cfg::StatsType::ASPD, Platform::BigInteger(EffectValue()));
    }
}

void SkillRage::OnDurationOver()
{
    if (Unit* leader = Leader())
    {
        leader->ChangeStatsDeltaValue(Cfg::StatsType::ASPD, Platform::BigInteger(-EffectValue()));
    }
}

void SkillRage::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Unit* leader = Leader())
    {
        Pos = {leader->PosX() / 100.0f, static_cast<float>(leader->PosY + 1) / 100.0f};
    }
}

void SkillBlockCounter::Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd)
{
    Skill::Init(helper, cfg, level, newCd);
    m_Listeners.RemoveAll();
    m_Listeners.Add<BattleUnitCutHpEvent>(
        [this](BattleUnitCutHpEvent& message)
        {
            if (message.Sufferer == nullptr || message.Sufferer != Leader())
            {
                return;
            }
            if (CheckChange())
            {
                message.DeltaHp = -1;
                Fire(message.Releaser);
            }
        });
}

void SkillBlockCounter::OnDeInit()
{
    m_Listeners.RemoveAll();
}

bool SkillBlockCounter::CheckChange()
{
    const int chance = Cfg->ExtraParams.empty() ? 0 : Cfg->ExtraParams[0];
    return Helper->LogicRandom().Range(0, 10000) < chance;
}

void SkillBlockCounter::Fire(Unit* attacker)
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    const Cfg::Battle::CfgUnitStyle* style = leader->CfgUnitStyle;
    const int height = style != nullptr ? style->Height / 2 : 0;
    const float ms = leader->GetStats(Cfg::StatsType::MS).Sign() < 0   ? -1.0f
                     : leader->GetStats(Cfg::StatsType::MS).Sign() > 0 ? 1.0f
                                                                        : 0.0f;
    const float shootX = style != nullptr ? style->ShootPos.x * style->Scale * ms : 0.0f;
    const Platform::Vector2 start{shootX + leader->PosX(), static_cast<float>(leader->PosY)};
    const Damage damage = GetDamage(nullptr);
    auto* table = Cfg::Battle::TbBullet::Instance();
    const Cfg::Battle::CfgBullet* bullet =
        table != nullptr && !Cfg->EffectBullets.empty() ? table->GetOrDefault(Cfg->EffectBullets[0]) : nullptr;
    // A counter needs an attacker to aim at; a hit from nowhere is only blocked.
    if (bullet != nullptr && attacker != nullptr)
    {
        Helper->CreateBullet(leader, bullet, start, height, attacker->Pos(), damage.Value, damage.IsCrit,
                             SearchTargetType::AllEnemy, 1.0f);
    }
    Skill::Fire();
}

}  // namespace Ostrand::Battle
