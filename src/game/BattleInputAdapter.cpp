/*
 * Answers the battle's questions and takes its results by passing them to the player data manager,
 * the guide, the device store and the popup windows. Battle code sees plain values and small
 * structs, so it needs none of those classes. The services are looked up on each call and may be
 * absent; reads then give a neutral value and writes do nothing. Some results point into the live
 * player record instead of copying it, so they are good only as long as that record stays.
 */
#include "game/BattleInputAdapter.h"

#include "config/global/CfgInitial.h"
#include "config/pet/CfgPet.h"
#include "core/data/LocalDataMgr.h"
#include "core/guide/GuideMgr.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/util/TimeHelper.h"
#include "game/DataMgr.h"
#include "platform/Log.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UIStageFailedTips.h"

namespace Ostrand::Game
{

using Platform::BigInteger;

namespace
{

// Gives the manager only when it also holds a record, so callers can go through Data() without a
// null test of their own.
DataMgr* Running()
{
    DataMgr* data = DataMgr::Instance();
    return data != nullptr && data->Data() != nullptr ? data : nullptr;
}

// A loadout list of the wrong length is logged once per list and used as far as it goes.
std::vector<int>* CheckedList(std::vector<int>& list, std::size_t length, const char* name)
{
    if (list.size() != length)
    {
        Platform::Log::Error(std::string(name) + " has " + std::to_string(list.size()) + " entries, not " +
                             std::to_string(length));
    }
    // The length test only reports; the live list goes back as it is. A reader must go by its real
    // size: UsingPetIds with 3 entries is logged against 5 and still passed on with 3.
    return &list;
}

}  // namespace

BigInteger BattleInputAdapter::GetFinalStatsValue(Cfg::StatsType type) const
{
    const DataMgr* data = Running();
    return data != nullptr ? data->GetFinalStatsValue(type) : BigInteger();
}

BigInteger BattleInputAdapter::GetPetStatsValue(int petId, Cfg::StatsType type) const
{
    const DataMgr* data = Running();
    return data != nullptr ? data->GetPetStatsValue(petId, type) : BigInteger();
}

int BattleInputAdapter::GetSkillLevel(int skillId) const
{
    const DataMgr* data = Running();
    // Without a record a skill counts as level 1, not 0; GetRelicLevel does the same for relics.
    return data != nullptr ? data->GetSkillLevel(skillId) : 1;
}

bool BattleInputAdapter::IsLeaderSkillUnlocked(int leaderId) const
{
    const DataMgr* data = Running();
    return data != nullptr && data->IsLeaderSkillUnlocked(leaderId);
}

BigInteger BattleInputAdapter::GetTotalPetAtk() const
{
    const DataMgr* data = Running();
    auto* pets = Cfg::Pet::TbPet::Instance();
    BigInteger total;
    if (data == nullptr || pets == nullptr)
    {
        return total;
    }
    // Goes over the whole pet table and adds up the owned rows, whether or not they are in the
    // loadout. Three rows, of which two are owned with 100 and 250 attack, give 350.
    for (const Cfg::Pet::CfgPet* row : pets->DataList())
    {
        if (data->CheckPetIsOwned(row->Id))
        {
            total += data->GetPetStatsValue(row->Id, Cfg::StatsType::ATK);
        }
    }
    return total;
}

int BattleInputAdapter::GetRelicLevel(int relicId) const
{
    const DataMgr* data = Running();
    return data != nullptr ? data->GetRelicLevel(relicId) : 1;
}

bool BattleInputAdapter::CheckSkillIsOwned(int skillId) const
{
    const DataMgr* data = Running();
    return data != nullptr && data->CheckSkillIsOwned(skillId);
}

Battle::BattleInput::EquipmentLevels* BattleInputAdapter::GetAllUsingEquipments()
{
    DataMgr* data = Running();
    // The address of the manager's own object, not a copy: a change made through it changes the
    // manager's data. Null means there is no record.
    return data != nullptr ? &data->GetAllUsingEquipments() : nullptr;
}

Battle::BattleInput::StagePosition BattleInputAdapter::MainStagePosition() const
{
    const DataMgr* data = Running();
    if (data == nullptr)
    {
        return {};
    }
    // Filled by position: loop flag, stage id, wave index. The other StagePosition results below
    // rely on the same order.
    return {data->Data()->InLoop, data->Data()->MainStageId, data->Data()->MainStageWaveIndex};
}

// The ids are copied but the lists are pointers into the live record. A later change of weapon
// does not show in a loadout taken before it, while a change inside a list does.
Battle::BattleInput::Loadout BattleInputAdapter::CurrentLoadout()
{
    DataMgr* data = Running();
    Loadout loadout;
    if (data == nullptr)
    {
        return loadout;
    }
    AccountData& record = *data->Data();
    loadout.LeaderId = record.LeaderId;
    // A section of the record can be absent; its part of the loadout then keeps the default, so
    // the reader must expect a list that was not filled in.
    if (record.PetData)
    {
        loadout.PetIds = CheckedList(record.PetData->UsingPetIds, 5, "PetData.UsingPetIds");
    }
    if (record.SkillData)
    {
        loadout.SkillIds = CheckedList(record.SkillData->UsingSkillIds, 6, "SkillData.UsingSkillIds");
    }
    if (record.RelicData)
    {
        loadout.RelicIds = CheckedList(record.RelicData->UsingRelicIds, 7, "RelicData.UsingRelicIds");
    }
    if (record.EquipData)
    {
        loadout.WeaponId = record.EquipData->UsingWeaponId;
        loadout.ArmorId = record.EquipData->UsingArmorId;
    }
    return loadout;
}

Battle::BattleInput::StagePosition BattleInputAdapter::UpdateMainStageWave(bool inLoop, int stageId, int waveIndex,
                                                                          bool won)
{
    DataMgr* data = Running();
    if (data == nullptr)
    {
        // With no record there is no progress to make, so the reported position comes straight
        // back: loop false, stage 12, wave 3 returns the same three values, won or lost.
        return {inLoop, stageId, waveIndex};
    }
    const DataMgrStage::MainStageWave next = data->UpdateMainStageWave(inLoop, stageId, waveIndex, won);
    return {next.InLoop, next.StageId, next.WaveIndex};
}

Battle::BattleInput::StagePosition BattleInputAdapter::RechallengeBoss(int stageId)
{
    DataMgr* data = Running();
    if (data == nullptr)
    {
        // Without a record the boss retry still gets a usable position: out of the loop, at wave 0
        // of the stage asked for.
        return {false, stageId, 0};
    }
    const DataMgrStage::MainStageWave next = data->RechallengeBoss(stageId);
    return {next.InLoop, next.StageId, next.WaveIndex};
}

void BattleInputAdapter::OnContinueMainStageBoss()
{
    if (DataMgr* data = Running())
    {
        data->OnContinueMainStageBoss();
    }
}

Battle::BattleInput::DungeonResult BattleInputAdapter::PassedDungeonStage(Cfg::StageType stageType, int passedId,
                                                                          const BigInteger& totalDamage)
{
    DataMgr* data = Running();
    if (data == nullptr)
    {
        return {};
    }
    DataMgrStage::DungeonPass pass = data->PassedDungeonStage(stageType, passedId, totalDamage);
    // The rewards are moved out of the local result, which is not read again after this.
    return {pass.NewMax, std::move(pass.Rewards)};
}

void BattleInputAdapter::AddGold(const BigInteger& gold)
{
    if (DataMgr* data = Running())
    {
        // Gold takes the manager's general path for prop changes and is not added to the record
        // directly here.
        data->HandlePropsDelta(Cfg::PropsType::Gold, gold, 0, false, PropsDeltaType::None);
    }
}

bool BattleInputAdapter::IsMainGuidingShowFailedTips() const
{
    const GuideMgr* guides = GuideMgr::Instance();
    return guides != nullptr && guides->IsMainGuidingShowFailedTips();
}

long long BattleInputAdapter::Now() const
{
    return TimeHelper::GetTimeStamp();
}

int BattleInputAdapter::GetDeviceInt(const std::string& key, int defaultValue) const
{
    const LocalDataMgr* store = LocalDataMgr::Instance();
    // Without a store the caller's default comes back, and SetDeviceInt drops its value, so a
    // number set in that state is not found later.
    return store != nullptr ? store->GetInt(key, defaultValue, false) : defaultValue;
}

void BattleInputAdapter::SetDeviceInt(const std::string& key, int value)
{
    if (LocalDataMgr* store = LocalDataMgr::Instance())
    {
        store->SetInt(key, value, false);
    }
}

bool BattleInputAdapter::IsFailedTipsOpen() const
{
    const Platform::WindowStack* stack = Platform::WindowStack::Current();
    // This looks at the window stack, while PushFailedTips hands over to the popup manager; a
    // pushed window counts here only once the stack holds it.
    return stack != nullptr && stack->GetWindow<UI::UIStageFailedTips>() != nullptr;
}

void BattleInputAdapter::PushFailedTips()
{
    if (WindowPopupMgr* popups = WindowPopupMgr::Instance())
    {
        popups->PushWindow<UI::UIStageFailedTips>();
    }
}

}  // namespace Ostrand::Game
