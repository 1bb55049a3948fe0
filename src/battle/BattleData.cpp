/*
 * Turns one battle's fields into a single line of JSON text, with the stage type as its number and
 * the boss HP as a string.
 */
#include "battle/BattleData.h"

#include <nlohmann/json.hpp>

namespace Ostrand::Battle
{

std::string BattleData::ToJson() const
{
    // A null list becomes an empty array, so the log line has the same keys either way.
    auto list = [](const std::vector<int>* ids) { return ids ? nlohmann::json(*ids) : nlohmann::json::array(); };
    nlohmann::json out = {
        {"CurStageType", static_cast<int>(CurStageType)},
        {"CurStageId", CurStageId},
        {"CurStageWaveIndex", CurStageWaveIndex},
        {"InLoop", InLoop},
        {"CountDownTime", CountDownTime},
        {"BossHp", BossHp.ToString()},
        {"UsingLeaderId", UsingLeaderId},
        {"UsingPetIds", list(UsingPetIds)},
        {"UsingSkills", list(UsingSkills)},
        {"UsingRelics", list(UsingRelics)},
        {"UsingWeaponId", UsingWeaponId},
        {"UsingShieldId", UsingShieldId},
    };
    return out.dump();
}

}  // namespace Ostrand::Battle
