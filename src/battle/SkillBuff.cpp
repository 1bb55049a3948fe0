#include "battle/SkillBuff.h"

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"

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

}  // namespace Ostrand::Battle
