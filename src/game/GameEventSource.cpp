/*
 * Fills the analytics blocks on request from the live TimeMgr and DataMgr singletons. Every method
 * starts with a default block and overwrites only the fields whose source exists at that moment,
 * so a call made before login, or before the managers are created, returns defaults instead of
 * failing. Nothing is kept between calls, so two blocks taken at different times can differ.
 */
#include "game/GameEventSource.h"

#include <algorithm>

#include "Protocols.pb.h"
#include "config/enums/EquipmentType.h"
#include "core/util/BigIntegerFormatter.h"
#include "game/DataMgr.h"
#include "net/TimeMgr.h"
#include "platform/StandIn.h"

namespace Ostrand::Game
{

SdkCommonBlock GameEventSource::CommonBlock()
{
    SdkCommonBlock block;
    // The clock does not depend on the player, so the server time is filled even when there is no
    // DataMgr.
    if (const TimeMgr* time = TimeMgr::Instance())
    {
        block.ServerTime = time->ServerTimeStamp();
    }
    const DataMgr* data = DataMgr::Instance();
    if (data == nullptr)
    {
        return block;
    }
    // The login reply and the player record are tested separately: either may be there without the
    // other, and then only its own fields are filled.
    if (const ProtoBuf::LoginData* login = data->LoginData.get())
    {
        block.InitialLoginTime = login->initiallogintime();
        block.LoginDays = login->logindays();
        block.ServerId = login->serverid();
        block.ServerDays = login->serverdays();
    }
    if (const AccountData* record = data->Data())
    {
        block.UId = record->UId;
        block.MainStage = record->MainStageId;
        // A record without assignment or ad data reports 0 for that field.
        block.MainTask = record->AssignmentData ? record->AssignmentData->Id : 0;
        block.AdTotalCount = record->AdData ? record->AdData->AllSeeAdCnt : 0;
        block.MineDepth = data->GetMineDepth();
        block.TotalRecharge = data->GetTotalIapNum();
    }
    return block;
}

SdkChestBlock GameEventSource::ChestBlock()
{
    SdkChestBlock block;
    const DataMgr* data = DataMgr::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return block;
    }
    // The order here gives the slots of the block their meaning: slot 0 is Weapon and slot 3 is
    // Necklace. Reordering it changes what is reported, and it needs at least as many entries as
    // the block has slots.
    constexpr Cfg::EquipmentType Types[] = {Cfg::EquipmentType::Weapon, Cfg::EquipmentType::Shield,
                                            Cfg::EquipmentType::Ring, Cfg::EquipmentType::Necklace};
    for (std::size_t i = 0; i < block.size(); ++i)
    {
        const auto chest = data->GetEuipmentChestLevelExp(Types[i]);
        block[i] = {chest.Level, chest.Exp};
    }
    return block;
}

SdkStatsBlock GameEventSource::StatsBlock()
{
    SdkStatsBlock block;
    const DataMgr* data = DataMgr::Instance();
    // The record is null when DataMgr is missing, so the single test below covers both pointers.
    const AccountData* record = data ? data->Data() : nullptr;
    if (record == nullptr)
    {
        return block;
    }
    block.EquipWeaponLevel = data->GetUsingEquipmentLevel(static_cast<int>(Cfg::EquipmentType::Weapon));
    block.EquipRingLevel = data->GetUsingEquipmentLevel(static_cast<int>(Cfg::EquipmentType::Ring));
    if (record->ReSearchData && !record->ReSearchData->empty())
    {
        // Only the ids count, not the levels stored beside them: ids 3 and 12 report 12, even if 3
        // has the higher level.
        for (const auto& [id, level] : *record->ReSearchData)
        {
            block.MaxResearchId = std::max(block.MaxResearchId, id);
        }
    }
    block.MaxCoinStageId = record->MaxCoinStageId;
    block.MaxGemStageId = record->MaxGemStageId;
    block.TotalAtk = BigIntegerFormatter::AAFormat(data->GetFinalStatsValue(Cfg::StatsType::ATK));
    block.EquipmentEffAtk = data->EquipAtkStats;
    block.SkillEffAtk = data->SkillAtkStatsEnhance;
    block.PetEffAtk = data->PetAtkStats;
    block.LeaderEffAtk = StatsOf(data->LeaderOwnedEffectStats, Cfg::StatsType::ATK);
    block.ResearchEffAtk = StatsOf(data->ReSearchRatioStats, Cfg::StatsType::ATK);
    block.RelicEffAtk = data->RelicStats;
    block.TraitEffAtk = StatsOf(data->TraitRatioAddition, Cfg::StatsType::ATK);
    block.BookEffAtk = StatsOf(data->PictorialBookRatioStats, Cfg::StatsType::ATK);
    block.MasteryEffAtk = StatsOf(data->MasteryCommonStats, Cfg::StatsType::ATK);
    // The summon levels come from the summon rules, which are not built yet; until then they read 0.
    Platform::StandIn("GameEventSource", "StatsBlock");
    return block;
}

}  // namespace Ostrand::Game
