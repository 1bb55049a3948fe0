/*
 * Carries out three skills that act on their leader: a speed boost, an absorbing shield and a
 * chance to block and answer a hit. The boost lives between OnStart and OnDurationOver. The shield
 * and the block both listen for BattleUnitCutHpEvent: the shield only counts the loss against
 * addValue, whereas the block rewrites the event's DeltaHp. Their listeners capture the skill
 * itself, so they must be removed before it goes away.
 */
#include "battle/SkillBuff.h"

#include "battle/IBattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/Unit.h"
#include "config/gear/CfgArmor.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "core/events/BattleEvents.h"
#include "platform/Random.h"

#include <algorithm>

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

void SkillShield::Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd)
{
    Skill::Init(helper, cfg, level, newCd);
    // Without an armor of the running battle the shield is sized as rarity 1.
    int rarity = 1;
    const BattleData* data = BattleMgr::Exists() ? BattleMgr::Instance()->Data.get() : nullptr;
    auto* armors = Cfg::Gear::TbArmor::Instance();
    const Cfg::Gear::CfgArmor* armor =
        data != nullptr && armors != nullptr ? armors->GetOrDefault(data->UsingShieldId) : nullptr;
    if (armor != nullptr)
    {
        rarity = std::min(static_cast<int>(armor->Rarity), 5);
    }
    const auto param = [cfg](std::size_t i)
    { return i < cfg->ExtraParams.size() ? static_cast<float>(cfg->ExtraParams[i]) : 0.0f; };
    const float base = param(1) / 10000.0f;
    // Rarity 1 leaves base alone, and each further rarity adds a fifth of the share in param(2).
    // With param(1) = 10000, param(2) = 5000 and rarity 5 this is 1 + 1 * 4 * 0.5 / 5 = 1.4.
    Scale = base + base * static_cast<float>(rarity - 1) * (param(2) / 10000.0f) / 5.0f;
}

void SkillShield::OnStart()
{
    addValue = 0;
    m_Listeners.RemoveAll();
    m_Listeners.Add<BattleUnitCutHpEvent>(
        [this](BattleUnitCutHpEvent& message)
        {
            if (message.Sufferer == nullptr || message.Sufferer != Leader() || addValue <= 0)
            {
                return;
            }
            if (!Cfg->SubResPath.empty())
            {
                // On the shield's own picture, which stands by the leader; the unit layer without one.
                Helper->CreateEffect(Cfg->SubResPath[0], Platform::Vector3{}, Platform::Vector3{},
                                     Platform::Vector3{Scale, Scale, Scale}, View ? View->EffectParent() : nullptr,
                                     nullptr, {});
            }
            // DeltaHp is negative for a loss: 100 becomes 70 after a hit of -30, and a following
            // -80 gives -10, which ends the shield.
            addValue += message.DeltaHp;
            if (addValue <= 0)
            {
                EffectOver();
            }
        });
}

void SkillShield::OnFire()
{
    Unit* leader = Leader();
    // A shield still standing is neither refreshed nor stacked by another fire.
    if (addValue > 0 || leader == nullptr)
    {
        return;
    }
    addValue = leader->GetBaseStats(Cfg::StatsType::HP);
    addValue *= Platform::BigInteger(EffectValue());
    // Multiplying first keeps the fraction: 2000 HP at an effect value of 3000 gives 6000000 /
    // 10000 = 600.
    addValue /= 10000;
    leader->ChangeExtraHp(addValue);
}

void SkillShield::EffectOver()
{
    if (View)
    {
        View->EffectOver();
    }
    if (Unit* leader = Leader())
    {
        // After a break addValue is zero or below, so at -10 the leader is handed 10 back as extra
        // HP; on expiry the unused rest is taken away.
        leader->ChangeExtraHp(-addValue);
    }
    // Zeroing lets OnDeInit follow an earlier end without taking the amount twice, and lets the
    // next fire raise a new shield.
    addValue = 0;
}

void SkillShield::OnDurationOver()
{
    EffectOver();
}

void SkillShield::OnOver()
{
    m_Listeners.RemoveAll();
}

void SkillShield::OnDeInit()
{
    m_Listeners.RemoveAll();
    EffectOver();
}

void SkillBlockCounter::Init(IBattleHelper* helper, const Cfg::Battle::CfgSkill* cfg, int level, bool newCd)
{
    Skill::Init(helper, cfg, level, newCd);
    // Clearing first keeps a repeated Init from rolling twice for one hit.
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
    // With a chance of 2500, a roll of 2499 blocks and 2500 does not; without parameters the
    // chance is 0 and nothing is blocked.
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
    // The offset is mirrored by the sign of MS: 40 at Scale 1.5 gives 60, -60 for a negative MS
    // and 0 when MS is zero.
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
