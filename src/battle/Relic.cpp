/*
 * Gives relics their shared base: the row, level and helper stored on enabling, a group for their
 * event listeners, and guarded reads through these. Enable makes the group that derived relics add
 * listeners to, so it must run before they do; Disable empties it. Missing managers, rows or
 * tables read as null, 0 or false.
 */
#include "battle/Relic.h"

#include <algorithm>

#include "battle/BattleUnitMgr.h"
#include "config/pet/CfgPet.h"
#include "config/relic/CfgRelic.h"

namespace Ostrand::Battle
{

void Relic::Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level)
{
    Helper = helper;
    Cfg = cfg;
    Level = level;
    m_Listeners = std::make_unique<Platform::ListenerGroup>();
}

void Relic::Disable()
{
    // The group exists only after Enable, so disabling a relic that was not enabled does nothing
    // here.
    if (m_Listeners)
    {
        m_Listeners->RemoveAll();
    }
}

bool Relic::CheckCondition(RelicConditionType type, const std::array<int, 2>& param) const
{
    if (type != RelicConditionType::PetTagNum)
    {
        return true;
    }
    int count = 0;
    if (BattleUnitMgr* units = Units())
    {
        for (const auto& pet : units->Pets)
        {
            if (pet && PetHasTag(pet->CfgId, param[0]))
            {
                ++count;
            }
        }
    }
    // With param {3, 2}, two pets tagged 3 pass and one fails. Without a unit manager the count is
    // 0, which passes only for a required number of 0 or less.
    return count >= param[1];
}

int Relic::Param(int index) const
{
    // The manager refuses rows shorter than their type reads; 0 keeps a hand-made row harmless.
    if (Cfg == nullptr || index < 0 || static_cast<std::size_t>(index) >= Cfg->Params.size())
    {
        return 0;
    }
    return Cfg->Params[static_cast<std::size_t>(index)];
}

std::int64_t Relic::GradeParam(int index) const
{
    if (Cfg == nullptr || index < 0 || static_cast<std::size_t>(index) >= Cfg->GradeParams.size())
    {
        return 0;
    }
    return Cfg->GradeParams[static_cast<std::size_t>(index)].GetValue(Level);
}

BattleUnitMgr* Relic::Units() const
{
    return Helper != nullptr ? Helper->Units() : nullptr;
}

BattleSkillMgr* Relic::Skills() const
{
    return Helper != nullptr ? Helper->Skills() : nullptr;
}

bool Relic::PetHasTag(int petId, int tag)
{
    auto* pets = ::Cfg::Pet::TbPet::Instance();
    const ::Cfg::Pet::CfgPet* row = pets != nullptr ? pets->GetOrDefault(petId) : nullptr;
    if (row == nullptr)
    {
        return false;
    }
    return std::any_of(row->Tags.begin(), row->Tags.end(),
                       [tag](::Cfg::PetTag petTag) { return static_cast<int>(petTag) == tag; });
}

}  // namespace Ostrand::Battle
