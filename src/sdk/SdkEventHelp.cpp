/*
 * Builds analytics events in one shared map and hands each finished map to SdkMgr. An event method
 * calls PushCommonData first, which replaces the map with a new one holding the common block, then
 * writes its own keys and ends with Send. The values of the common, chest and stats blocks are
 * pulled from the source at that moment, so an event shows the game as it is when the method is
 * called. Since the map is a member, the steps of one event must not be interleaved with those of
 * another.
 */
#include "sdk/SdkEventHelp.h"

#include <utility>

#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{

// Takes effect from the next event, as the blocks are read anew for each one. Null is accepted and
// brings the default values back; ownership is shared with the caller.
void SdkEventHelp::SetSource(std::shared_ptr<SdkEventSource> value)
{
    m_Source = std::move(value);
}

// Has to come before the event's own keys, because it throws the old map away. Without that reset,
// a Turntable event sent after Shop would still carry Shop's excel_id and enum_value.
void SdkEventHelp::PushCommonData()
{
    // An explicit empty object, because a default-made SdkDict is JSON null rather than an empty
    // map.
    m_DataDict = SdkDict::object();
    // The source is asked once and the block copied, so the values below come from a single
    // reading.
    SdkCommonBlock common = m_Source ? m_Source->CommonBlock() : SdkCommonBlock{};
    // The map keeps insertion order, so this key leads each event. It holds the fixed text whether
    // or not a source is set.
    m_DataDict["auth"] = RedactedText;
    m_DataDict["initial_login_time"] = common.InitialLoginTime;
    m_DataDict["login_days"] = common.LoginDays;
    m_DataDict["server_id"] = common.ServerId;
    m_DataDict["server_days"] = common.ServerDays;
    m_DataDict["uid"] = common.UId;
    m_DataDict["server_time"] = common.ServerTime;
    m_DataDict["main_stage"] = common.MainStage;
    m_DataDict["main_task"] = common.MainTask;
    m_DataDict["mine_depth"] = common.MineDepth;
    m_DataDict["ad_total_count"] = common.AdTotalCount;
    m_DataDict["total_recharge"] = common.TotalRecharge;
}

// Adds eight keys, level and then experience for each of the four chests. Call it after
// PushCommonData, which would otherwise wipe them.
void SdkEventHelp::PushChestLevel()
{
    // Matched to SdkChestBlock by position only: a new or moved equipment type must be changed in
    // both places, and the loop takes its length from the block, not from this list.
    static constexpr const char* kTypes[] = {"weapon", "shield", "ring", "necklace"};
    SdkChestBlock chest = m_Source ? m_Source->ChestBlock() : SdkChestBlock{};
    for (size_t i = 0; i < chest.size(); ++i)
    {
        // For i = 2 the two keys are chest_level_ring and chest_exp_ring.
        m_DataDict[std::string("chest_level_") + kTypes[i]] = chest[i].Level;
        m_DataDict[std::string("chest_exp_") + kTypes[i]] = chest[i].Exp;
    }
}

// Adds the power values to a map PushCommonData has already started. Without a source, total_atk
// is the text "0" and the plain integers are 0.
void SdkEventHelp::PushStatsData()
{
    SdkStatsBlock stats = m_Source ? m_Source->StatsBlock() : SdkStatsBlock{};
    // Goes out as text, unlike the numbers below, because the source has already formatted it.
    m_DataDict["total_atk"] = stats.TotalAtk;
    m_DataDict["equip_weapon_level"] = stats.EquipWeaponLevel;
    m_DataDict["equip_ring_level"] = stats.EquipRingLevel;
    m_DataDict["summon_skill_level"] = stats.SummonSkillLevel;
    m_DataDict["summon_pet_level"] = stats.SummonPetLevel;
    m_DataDict["summon_equip_level"] = stats.SummonEquipLevel;
    m_DataDict["max_reserach_id"] = stats.MaxResearchId;
    // The receiving side takes 32-bit integers: larger contributions are clamped.
    m_DataDict["equipment_eff_atk"] = stats.EquipmentEffAtk.ToInt32();
    m_DataDict["skill_eff_atk"] = stats.SkillEffAtk.ToInt32();
    m_DataDict["pet_eff_atk"] = stats.PetEffAtk.ToInt32();
    m_DataDict["leader_eff_atk"] = stats.LeaderEffAtk.ToInt32();
    m_DataDict["research_eff_atk"] = stats.ResearchEffAtk.ToInt32();
    m_DataDict["relic_eff_atk"] = stats.RelicEffAtk.ToInt32();
    m_DataDict["trait_eff_atk"] = stats.TraitEffAtk.ToInt32();
    m_DataDict["book_eff_atk"] = stats.BookEffAtk.ToInt32();
    m_DataDict["mastery_eff_atk"] = stats.MasteryEffAtk.ToInt32();
    // The key says gold where the field says coin. The texts here are what is sent, so renaming a
    // field does not rename its key.
    m_DataDict["max_gold_level"] = stats.MaxCoinStageId;
    m_DataDict["max_gem_level"] = stats.MaxGemStageId;
}

// With no SdkMgr the event is dropped without an error or a retry. The map is not cleared
// afterwards, so DataDict still shows the last event built, sent or not.
void SdkEventHelp::Send(const std::string& eventName)
{
    if (SdkMgr::Exists())
    {
        SdkMgr::Instance()->trackEvents(eventName, m_DataDict);
    }
}

void SdkEventHelp::Shop(int excelId, const std::string& enumValues)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["enum_value"] = enumValues;
    Send("shop");
}

// The free text goes under msg, and the event is named google_order, not after the method.
void SdkEventHelp::ShopOrderRecord(const std::string& str, int excelId, const std::string& enumValues)
{
    PushCommonData();
    m_DataDict["msg"] = str;
    m_DataDict["excel_id"] = excelId;
    m_DataDict["enum_value"] = enumValues;
    Send("google_order");
}

// The keys are written as num, receive_type, enum_value, which is not the parameter order; the
// write order is the one seen in the JSON.
void SdkEventHelp::ShopSummon(int num, const std::string& enumValues, int recType)
{
    PushCommonData();
    m_DataDict["num"] = num;
    m_DataDict["receive_type"] = recType;
    m_DataDict["enum_value"] = enumValues;
    Send("shop_summon");
}

void SdkEventHelp::MineGet(int num, int excelId, const std::string& enumValues)
{
    PushCommonData();
    m_DataDict["num"] = num;
    m_DataDict["excel_id"] = excelId;
    m_DataDict["enum_value"] = enumValues;
    Send("mine_get");
}

void SdkEventHelp::MineConsume(int num, int excelId, const std::string& enumValues)
{
    PushCommonData();
    m_DataDict["num"] = num;
    m_DataDict["excel_id"] = excelId;
    m_DataDict["enum_value"] = enumValues;
    Send("mine_consume");
}

void SdkEventHelp::Offline(int recType, int gold)
{
    PushCommonData();
    m_DataDict["receive_type"] = recType;
    m_DataDict["gold"] = gold;
    Send("offline");
}

void SdkEventHelp::Turntable(int recType)
{
    PushCommonData();
    m_DataDict["receive_type"] = recType;
    Send("turntable");
}

void SdkEventHelp::Mail(int excelId, int recType)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["receive_type"] = recType;
    Send("mail");
}

void SdkEventHelp::TaskDay(int excelId, int recType)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["receive_type"] = recType;
    Send("task_day");
}

void SdkEventHelp::PictorialBook(int excelId, int lv)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["lv"] = lv;
    Send("pictorial_book");
}

// The level is sent under lv, the same key PictorialBook uses, so the event name is what tells the
// two apart.
void SdkEventHelp::Research(int excelId, int level)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["lv"] = level;
    Send("research");
}

// Carries the keys of Research plus receive_type, under its own event name.
void SdkEventHelp::ResearchComplete(int excelId, int level, int recType)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["lv"] = level;
    m_DataDict["receive_type"] = recType;
    Send("research_complete");
}

void SdkEventHelp::BattleBlessing(const std::string& enumValues, int recType)
{
    PushCommonData();
    m_DataDict["enum_value"] = enumValues;
    m_DataDict["receive_type"] = recType;
    Send("battle_blessing");
}

void SdkEventHelp::AdReward(int excelId, const std::string& enumValues, int recType)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    m_DataDict["enum_value"] = enumValues;
    m_DataDict["receive_type"] = recType;
    Send("adreward");
}

void SdkEventHelp::GuideStart(int guideId, int guideStepId)
{
    PushCommonData();
    m_DataDict["guide_id"] = guideId;
    m_DataDict["guide_step_id"] = guideStepId;
    Send("guide_start");
}

void SdkEventHelp::GuideOver(int guideId, int guideStepId)
{
    PushCommonData();
    m_DataDict["guide_id"] = guideId;
    m_DataDict["guide_step_id"] = guideStepId;
    Send("guide_over");
}

// The result changes only the event name; a pass and a fail carry the same keys. The common block
// must be pushed first, since it starts the map the other two add to.
void SdkEventHelp::MainStageEvent(bool passed)
{
    PushCommonData();
    PushChestLevel();
    PushStatsData();
    Send(passed ? "main_stage_pass" : "main_stage_fail");
}

// Sends the wave index as given, with the common block but without the chest and power blocks of
// MainStageEvent.
void SdkEventHelp::MainStageWaveClearEvent(int waveIndex)
{
    PushCommonData();
    m_DataDict["stage_wave_index"] = waveIndex;
    Send("main_stage_wave_clear");
}

void SdkEventHelp::DungeonStagePass(int dungeonType, int id)
{
    PushCommonData();
    m_DataDict["dungeon_type"] = dungeonType;
    m_DataDict["dungeon_id"] = id;
    Send("dungeon_pass");
}

void SdkEventHelp::Daily7(int num)
{
    PushCommonData();
    m_DataDict["num"] = num;
    Send("daily7");
}

void SdkEventHelp::AssignmentBoomReceiveReward(int excelId)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    Send("assignment_boom");
}

// Has no keys of its own. The main_task value is whatever the source reports now, so calling this
// before or after the task advances changes what is recorded.
void SdkEventHelp::MainTaskReceive()
{
    PushCommonData();
    Send("main_task_receive");
}

void SdkEventHelp::TovikReceiveReward(int excelId)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    Send("activity_tovik");
}

// The event name is a literal unrelated to the method name, so renaming the method leaves the sent
// event as it is.
void SdkEventHelp::SkerritReceiveReward(int excelId)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    Send("activity_nimbaluxdiary");
}

void SdkEventHelp::SkerritExtraReceiveReward(int excelId)
{
    PushCommonData();
    m_DataDict["excel_id"] = excelId;
    Send("activity_nimbaluxdiaryextra");
}

// Shares the event name ad_statue with ad_statue_success; only the msg value, noad or success,
// separates the two outcomes.
void SdkEventHelp::ad_statue()
{
    PushCommonData();
    m_DataDict["msg"] = "noad";
    Send("ad_statue");
}

void SdkEventHelp::ad_statue_success()
{
    PushCommonData();
    m_DataDict["msg"] = "success";
    Send("ad_statue");
}

void SdkEventHelp::passcard_quest_receive(int lv, int excelId)
{
    PushCommonData();
    m_DataDict["lv"] = lv;
    m_DataDict["excel_id"] = excelId;
    Send("passcard_quest_receive");
}

void SdkEventHelp::passcard_reward_receive(int lv, int excelId)
{
    PushCommonData();
    m_DataDict["lv"] = lv;
    m_DataDict["excel_id"] = excelId;
    Send("passcard_reward_receive");
}

// Same keys as passcard_reward_receive; the separate event name is the only difference.
void SdkEventHelp::passcard_reward_iap_receive(int lv, int excelId)
{
    PushCommonData();
    m_DataDict["lv"] = lv;
    m_DataDict["excel_id"] = excelId;
    Send("passcard_reward_iap_receive");
}

void SdkEventHelp::trait_entry()
{
    PushCommonData();
    Send("trait_entry");
}

// The total is sent as passed, without a range check here.
void SdkEventHelp::game_market_time(int totalSecond)
{
    PushCommonData();
    m_DataDict["ptime"] = totalSecond;
    Send("game_market_time");
}

}  // namespace Ostrand::Game
