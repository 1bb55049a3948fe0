/*
 * Answers two questions for the reward rules, which row a props id names and whether an item index
 * is owned, without changing any data.
 */
#include "core/reward/RewardLookup.h"

#include "core/record/AccountData.h"
#include "platform/Log.h"

namespace Ostrand::Game::RewardLookup
{

const Cfg::Global::CfgProps* Props(int propsId, const std::string& what)
{
    auto* table = Cfg::Global::TbProps::Instance();
    // A table that is not there is treated like a missing row.
    const Cfg::Global::CfgProps* row = table ? table->GetOrDefault(propsId) : nullptr;
    if (row == nullptr)
    {
        Platform::Log::Error(what + ": props id " + std::to_string(propsId) + " is no row of TbProps");
    }
    return row;
}

bool IsOwnedIndex(const AccountData& record, int index)
{
    // Each section of the record is tested before its map is read, so an absent section counts as
    // nothing owned.
    if (record.EquipData &&
        (record.EquipData->WeaponsLevel.contains(index) || record.EquipData->ArmorsLevel.contains(index)))
    {
        return true;
    }
    if (record.PetData && record.PetData->PetsLevel.contains(index))
    {
        return true;
    }
    return record.SkillData && record.SkillData->SkillsLevel.contains(index);
}

}  // namespace Ostrand::Game::RewardLookup
