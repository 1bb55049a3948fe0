#pragma once

#include <memory>
#include <string>

#include "sdk/SdkDict.h"
#include "sdk/SdkEventSource.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// Builds the gameplay analytics events: each starts with the common block, adds its own keys in
// a fixed order and goes out through SdkMgr.trackEvents.
class SdkEventHelp : public Platform::ServiceSingleton<SdkEventHelp>
{
public:
    // Sent in place of the account credential, which stays on the device.
    static constexpr const char* RedactedText = "***";

    // Without a source the blocks hold zeros and empty texts.
    void SetSource(std::shared_ptr<SdkEventSource> source);

    void Shop(int excelId, const std::string& enumValues);
    void ShopOrderRecord(const std::string& str, int excelId, const std::string& enumValues);
    void ShopSummon(int num, const std::string& enumValues, int recType);
    void MineGet(int num, int excelId, const std::string& enumValues);
    void MineConsume(int num, int excelId, const std::string& enumValues);
    void Offline(int recType, int gold);
    void Turntable(int recType);
    void Mail(int excelId, int recType);
    void TaskDay(int excelId, int recType);
    void PictorialBook(int excelId, int lv);
    void Research(int excelId, int level);
    void ResearchComplete(int excelId, int level, int recType);
    void BattleBlessing(const std::string& enumValues, int recType);
    void AdReward(int excelId, const std::string& enumValues, int recType);
    void GuideStart(int guideId, int guideStepId);
    void GuideOver(int guideId, int guideStepId);
    void MainStageEvent(bool passed);
    void MainStageWaveClearEvent(int waveIndex);
    void DungeonStagePass(int dungeonType, int id);
    void Daily7(int num);
    void AssignmentBoomReceiveReward(int excelId);
    void MainTaskReceive();
    void TovikReceiveReward(int excelId);
    void SkerritReceiveReward(int excelId);
    void SkerritExtraReceiveReward(int excelId);
    void ad_statue();
    void ad_statue_success();
    void passcard_quest_receive(int lv, int excelId);
    void passcard_reward_receive(int lv, int excelId);
    void passcard_reward_iap_receive(int lv, int excelId);
    void trait_entry();
    void game_market_time(int totalSecond);

    // The map every event is built in; emptied at the start of each.
    const SdkDict& DataDict() const { return m_DataDict; }

private:
    void PushCommonData();
    void PushChestLevel();
    void PushStatsData();
    void Send(const std::string& eventName);

    SdkDict m_DataDict = SdkDict::object();
    std::shared_ptr<SdkEventSource> m_Source;
};

}  // namespace Ostrand::Game
