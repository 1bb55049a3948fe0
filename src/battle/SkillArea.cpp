/*
 * Deals one Damage, computed once per fire, to a copied list of enemies through the battle helper.
 * The blizzard uses its range search only as a gate, while the explosion hits exactly what its
 * search returned.
 */
#include "battle/SkillArea.h"

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"

namespace Ostrand::Battle
{

// Both copy the shared lists first: a kill while hitting may change them.

void SkillBlizzard::OnFire()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    const Damage damage = GetDamage(nullptr);
    if (GetTargets(SearchTargetType::NoPreDeadEnemy).empty())
    {
        return;
    }
    // The targets come from the whole wave, so enemies outside the range tested above are hit too.
    const std::vector<Unit*>& all = Helper->GetAllEnemies();
    m_Targets.assign(all.begin(), all.end());
    for (Unit* enemy : m_Targets)
    {
        Helper->DoUnitDeltaHp(leader, enemy, damage.Value, damage.IsCrit);
    }
}

void SkillLeaderExplosion::OnFire()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    const std::vector<Unit*>& found = GetTargets(SearchTargetType::AllEnemy);
    m_Targets.assign(found.begin(), found.end());
    const Damage damage = GetDamage(nullptr);
    for (Unit* unit : m_Targets)
    {
        Helper->DoUnitDeltaHp(leader, unit, damage.Value, damage.IsCrit);
    }
}

}  // namespace Ostrand::Battle
