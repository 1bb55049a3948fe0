#include "sdk/SdkEventHelp.h"

#include <utility>

#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{

void SdkEventHelp::SetSource(std::shared_ptr<SdkEventSource> value) { source = std::move(value); }

void SdkEventHelp::PushCommonData()
{
    dataDict = SdkDict::object();
    SdkCommonBlock common = source ? source->CommonBlock() : SdkCommonBlock{};
    dataDict["auth"] = RedactedText;
    dataDict["initial_login_time"] = common.InitialLoginTime;
    dataDict["login_days"] = common.LoginDays;
    dataDict["server_id"] = common.ServerId;
    dataDict["server_days"] = common.ServerDays;
    dataDict["uid"] = common.UId;
    dataDict["server_time"] = common.ServerTime;
    dataDict["main_stage"] = common.MainStage;
    dataDict["main_task"] = common.MainTask;
    dataDict["mine_depth"] = common.MineDepth;
    dataDict["ad_total_count"] = common.AdTotalCount;
    dataDict["total_recharge"] = common.TotalRecharge;
}

void SdkEventHelp::PushChestLevel()
{
    static constexpr const char* kTypes[] = {"weapon", "shield", "ring", "necklace"};
    SdkChestBlock chest = source ? source->ChestBlock() : SdkChestBlock{};
    for (size_t i = 0; i < chest.size(); ++i)
    {
        dataDict[std::string("chest_level_") + kTypes[i]] = chest[i].Level;
        dataDict[std::string("chest_exp_") + kTypes[i]] = chest[i].Exp;
    }
}

void SdkEventHelp::PushStatsData()
{
    SdkStatsBlock stats = source ? source->StatsBlock() : SdkStatsBlock{};
    dataDict["total_atk"] = stats.TotalAtk;
    dataDict["equip_weapon_level"] = stats.EquipWeaponLevel;
    dataDict["equip_ring_level"] = stats.EquipRingLevel;
    dataDict["summon_skill_level"] = stats.SummonSkillLevel;
    dataDict["summon_pet_level"] = stats.SummonPetLevel;
    dataDict["summon_equip_level"] = stats.SummonEquipLevel;
    dataDict["max_reserach_id"] = stats.MaxResearchId;
    // The receiving side takes 32-bit integers: larger contributions are clamped.
    dataDict["equipment_eff_atk"] = stats.EquipmentEffAtk.ToInt32();
    dataDict["skill_eff_atk"] = stats.SkillEffAtk.ToInt32();
    dataDict["pet_eff_atk"] = stats.PetEffAtk.ToInt32();
    dataDict["leader_eff_atk"] = stats.LeaderEffAtk.ToInt32();
    dataDict["research_eff_atk"] = stats.ResearchEffAtk.ToInt32();
    dataDict["relic_eff_atk"] = stats.RelicEffAtk.ToInt32();
    dataDict["trait_eff_atk"] = stats.TraitEffAtk.ToInt32();
    dataDict["book_eff_atk"] = stats.BookEffAtk.ToInt32();
    dataDict["mastery_eff_atk"] = stats.MasteryEffAtk.ToInt32();
    dataDict["max_gold_level"] = stats.MaxCoinStageId;
    dataDict["max_gem_level"] = stats.MaxGemStageId;
}

void SdkEventHelp::Send(const std::string& eventName)
{
    if (SdkMgr::Exists())
    {
        SdkMgr::Instance()->trackEvents(eventName, dataDict);
    }
}

void SdkEventHelp::Shop(int excelId, const std::string& enumValues)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["enum_value"] = enumValues;
    Send("shop");
}

void SdkEventHelp::ShopOrderRecord(const std::string& str, int excelId, const std::string& enumValues)
{
    PushCommonData();
    dataDict["msg"] = str;
    dataDict["excel_id"] = excelId;
    dataDict["enum_value"] = enumValues;
    Send("google_order");
}

void SdkEventHelp::ShopSummon(int num, const std::string& enumValues, int recType)
{
    PushCommonData();
    dataDict["num"] = num;
    dataDict["receive_type"] = recType;
    dataDict["enum_value"] = enumValues;
    Send("shop_summon");
}

void SdkEventHelp::MineGet(int num, int excelId, const std::string& enumValues)
{
    PushCommonData();
    dataDict["num"] = num;
    dataDict["excel_id"] = excelId;
    dataDict["enum_value"] = enumValues;
    Send("mine_get");
}

void SdkEventHelp::MineConsume(int num, int excelId, const std::string& enumValues)
{
    PushCommonData();
    dataDict["num"] = num;
    dataDict["excel_id"] = excelId;
    dataDict["enum_value"] = enumValues;
    Send("mine_consume");
}

void SdkEventHelp::Offline(int recType, int gold)
{
    PushCommonData();
    dataDict["receive_type"] = recType;
    dataDict["gold"] = gold;
    Send("offline");
}

void SdkEventHelp::Turntable(int recType)
{
    PushCommonData();
    dataDict["receive_type"] = recType;
    Send("turntable");
}

void SdkEventHelp::Mail(int excelId, int recType)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["receive_type"] = recType;
    Send("mail");
}

void SdkEventHelp::TaskDay(int excelId, int recType)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["receive_type"] = recType;
    Send("task_day");
}

void SdkEventHelp::PictorialBook(int excelId, int lv)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["lv"] = lv;
    Send("pictorial_book");
}

void SdkEventHelp::Research(int excelId, int level)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["lv"] = level;
    Send("research");
}

void SdkEventHelp::ResearchComplete(int excelId, int level, int recType)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["lv"] = level;
    dataDict["receive_type"] = recType;
    Send("research_complete");
}

void SdkEventHelp::BattleBlessing(const std::string& enumValues, int recType)
{
    PushCommonData();
    dataDict["enum_value"] = enumValues;
    dataDict["receive_type"] = recType;
    Send("battle_blessing");
}

void SdkEventHelp::AdReward(int excelId, const std::string& enumValues, int recType)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    dataDict["enum_value"] = enumValues;
    dataDict["receive_type"] = recType;
    Send("adreward");
}

void SdkEventHelp::GuideStart(int guideId, int guideStepId)
{
    PushCommonData();
    dataDict["guide_id"] = guideId;
    dataDict["guide_step_id"] = guideStepId;
    Send("guide_start");
}

void SdkEventHelp::GuideOver(int guideId, int guideStepId)
{
    PushCommonData();
    dataDict["guide_id"] = guideId;
    dataDict["guide_step_id"] = guideStepId;
    Send("guide_over");
}

void SdkEventHelp::MainStageEvent(bool passed)
{
    PushCommonData();
    PushChestLevel();
    PushStatsData();
    Send(passed ? "main_stage_pass" : "main_stage_fail");
}

void SdkEventHelp::MainStageWaveClearEvent(int waveIndex)
{
    PushCommonData();
    dataDict["stage_wave_index"] = waveIndex;
    Send("main_stage_wave_clear");
}

void SdkEventHelp::DungeonStagePass(int dungeonType, int id)
{
    PushCommonData();
    dataDict["dungeon_type"] = dungeonType;
    dataDict["dungeon_id"] = id;
    Send("dungeon_pass");
}

void SdkEventHelp::Daily7(int num)
{
    PushCommonData();
    dataDict["num"] = num;
    Send("daily7");
}

void SdkEventHelp::AssignmentBoomReceiveReward(int excelId)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    Send("assignment_boom");
}

void SdkEventHelp::MainTaskReceive()
{
    PushCommonData();
    Send("main_task_receive");
}

void SdkEventHelp::TovikReceiveReward(int excelId)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    Send("activity_tovik");
}

void SdkEventHelp::SkerritReceiveReward(int excelId)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    Send("activity_nimbaluxdiary");
}

void SdkEventHelp::SkerritExtraReceiveReward(int excelId)
{
    PushCommonData();
    dataDict["excel_id"] = excelId;
    Send("activity_nimbaluxdiaryextra");
}

void SdkEventHelp::ad_statue()
{
    PushCommonData();
    dataDict["msg"] = "noad";
    Send("ad_statue");
}

void SdkEventHelp::ad_statue_success()
{
    PushCommonData();
    dataDict["msg"] = "success";
    Send("ad_statue");
}

void SdkEventHelp::passcard_quest_receive(int lv, int excelId)
{
    PushCommonData();
    dataDict["lv"] = lv;
    dataDict["excel_id"] = excelId;
    Send("passcard_quest_receive");
}

void SdkEventHelp::passcard_reward_receive(int lv, int excelId)
{
    PushCommonData();
    dataDict["lv"] = lv;
    dataDict["excel_id"] = excelId;
    Send("passcard_reward_receive");
}

void SdkEventHelp::passcard_reward_iap_receive(int lv, int excelId)
{
    PushCommonData();
    dataDict["lv"] = lv;
    dataDict["excel_id"] = excelId;
    Send("passcard_reward_iap_receive");
}

void SdkEventHelp::trait_entry()
{
    PushCommonData();
    Send("trait_entry");
}

void SdkEventHelp::game_market_time(int totalSecond)
{
    PushCommonData();
    dataDict["ptime"] = totalSecond;
    Send("game_market_time");
}

}  // namespace Ostrand::Game
