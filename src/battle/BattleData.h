#pragma once

#include <string>
#include <vector>

#include "config/enums/StageType.h"
#include "platform/BigInteger.h"

namespace Ostrand::Battle
{

// The parameters of one battle: which stage and wave, the time limit and the hero's loadout. The
// three id lists are the player record's own lists (not copies) once the battle points them there;
// a new record points them at its own zero-filled lists of 5, 6 and 7 entries. The battle compares
// call-backs against the identity of this object, so it is neither copied nor moved.
struct BattleData
{
    static constexpr std::size_t PetSlots = 5;
    static constexpr std::size_t SkillSlots = 6;
    static constexpr std::size_t RelicSlots = 7;

    BattleData() = default;
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;

    Cfg::StageType CurStageType = Cfg::StageType::Main;
    int CurStageId = 0;
    int CurStageWaveIndex = 0;
    bool InLoop = false;
    int CountDownTime = 0;
    Platform::BigInteger BossHp;
    int UsingLeaderId = 0;
    std::vector<int>* UsingPetIds = &m_OwnPets;
    std::vector<int>* UsingSkills = &m_OwnSkills;
    std::vector<int>* UsingRelics = &m_OwnRelics;
    int UsingWeaponId = 0;
    int UsingShieldId = 0;

    // A JSON rendering of the fields, for the battle's log.
    std::string ToJson() const;

private:
    std::vector<int> m_OwnPets = std::vector<int>(PetSlots, 0);
    std::vector<int> m_OwnSkills = std::vector<int>(SkillSlots, 0);
    std::vector<int> m_OwnRelics = std::vector<int>(RelicSlots, 0);
};

}  // namespace Ostrand::Battle
