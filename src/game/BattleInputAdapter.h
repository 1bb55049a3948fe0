#pragma once

#include "battle/BattleInput.h"

namespace Ostrand::Game
{

class DataMgr;

// The battle's input over the running player data manager: stats, pets, gear, the stage position
// and its call-backs, and gold. Without a running manager or record it answers nothing.
class BattleInputAdapter final : public Battle::BattleInput
{
public:
    Platform::BigInteger GetFinalStatsValue(Cfg::StatsType type) const override;
    Platform::BigInteger GetPetStatsValue(int petId, Cfg::StatsType type) const override;
    Platform::BigInteger GetTotalPetAtk() const override;
    int GetSkillLevel(int skillId) const override;
    bool IsLeaderSkillUnlocked(int leaderId) const override;
    int GetRelicLevel(int relicId) const override;
    bool CheckSkillIsOwned(int skillId) const override;
    EquipmentLevels* GetAllUsingEquipments() override;
    StagePosition MainStagePosition() const override;
    Loadout CurrentLoadout() override;
    StagePosition UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won) override;
    StagePosition RechallengeBoss(int stageId) override;
    void OnContinueMainStageBoss() override;
    DungeonResult PassedDungeonStage(Cfg::StageType stageType, int passedId,
                                     const Platform::BigInteger& totalDamage) override;
    void AddGold(const Platform::BigInteger& gold) override;
    bool IsMainGuidingShowFailedTips() const override;
    long long Now() const override;
    int GetDeviceInt(const std::string& key, int defaultValue) const override;
    void SetDeviceInt(const std::string& key, int value) override;
    bool IsFailedTipsOpen() const override;
    void PushFailedTips() override;
};

}  // namespace Ostrand::Game
