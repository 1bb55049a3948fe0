#pragma once

#include <string>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "core/events/BattleEvents.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"

namespace Ostrand::Battle
{

// What the battle reads of the player and reports back: the game answers it over the player data
// manager, tests over a fake record.
class BattleInput
{
public:
    using EquipmentLevels = Platform::OrderedMap<Cfg::EquipmentType, int>;

    struct StagePosition
    {
        bool InLoop = false;
        int StageId = 0;
        int WaveIndex = 0;
    };
    // The loadout in use; the lists are the record's own.
    struct Loadout
    {
        int LeaderId = 0;
        std::vector<int>* PetIds = nullptr;
        std::vector<int>* SkillIds = nullptr;
        std::vector<int>* RelicIds = nullptr;
        int WeaponId = 0;
        int ArmorId = 0;
    };
    struct DungeonResult
    {
        int NewMax = 0;
        QuitDungeonEvent::DropList Drops;
    };

    virtual ~BattleInput() = default;

    virtual Platform::BigInteger GetFinalStatsValue(Cfg::StatsType type) const = 0;
    virtual Platform::BigInteger GetPetStatsValue(int petId, Cfg::StatsType type) const = 0;
    // The pet ATK summed over every owned pet, used or not.
    virtual Platform::BigInteger GetTotalPetAtk() const = 0;
    // A skill's stored level (1 without one) and whether a leader's skill is unlocked.
    virtual int GetSkillLevel(int skillId) const = 0;
    virtual bool IsLeaderSkillUnlocked(int leaderId) const = 0;
    // A relic's stored level (1 without one) and whether a skill is owned.
    virtual int GetRelicLevel(int relicId) const = 0;
    virtual bool CheckSkillIsOwned(int skillId) const = 0;
    // The record's own map of equipped levels; none without a record.
    virtual EquipmentLevels* GetAllUsingEquipments() = 0;

    virtual StagePosition MainStagePosition() const = 0;
    virtual Loadout CurrentLoadout() = 0;
    virtual StagePosition UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won) = 0;
    virtual StagePosition RechallengeBoss(int stageId) = 0;
    virtual void OnContinueMainStageBoss() = 0;
    virtual DungeonResult PassedDungeonStage(Cfg::StageType stageType, int passedId,
                                             const Platform::BigInteger& totalDamage) = 0;
    // Gold for a main-stage kill.
    virtual void AddGold(const Platform::BigInteger& gold) = 0;

    // The failure tips: whether the main guide allows them, the clock, the device store and the
    // stage-failed tips window.
    virtual bool IsMainGuidingShowFailedTips() const = 0;
    virtual long long Now() const = 0;
    virtual int GetDeviceInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetDeviceInt(const std::string& key, int value) = 0;
    virtual bool IsFailedTipsOpen() const = 0;
    virtual void PushFailedTips() = 0;
};

}  // namespace Ostrand::Battle
