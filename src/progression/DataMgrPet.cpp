#include "progression/DataMgrPet.h"

#include <algorithm>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrPictorialBook.h"
#include "progression/DataMgrStats.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

const Cfg::Global::CfgCommon* Common()
{
    const auto* table = Cfg::Global::TbCommon::Instance();
    return table ? &table->Data() : nullptr;
}

const Cfg::Pet::CfgPet* PetRow(int petId)
{
    auto* table = Cfg::Pet::TbPet::Instance();
    return table ? table->GetOrDefault(petId) : nullptr;
}

bool PetLocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Pet);
}

BigInteger OwnStat(const Cfg::Pet::CfgPet& row, StatsType type)
{
    for (const auto& stat : row.Stats)
    {
        if (stat.Type == type)
        {
            return stat.Value;
        }
    }
    return BigInteger();
}

}  // namespace

PetData& DataMgrPet::Pets() const
{
    auto& pets = Core().Data()->PetData;
    if (!pets)
    {
        pets.emplace();
    }
    return *pets;
}

int DataMgrPet::GetPetLevel(int id) const
{
    const auto& levels = Pets().PetsLevel;
    auto it = levels.find(id);
    return it == levels.end() ? 1 : it->second;
}

int DataMgrPet::GetPetNum(int id) const
{
    return Core().GetPropsNum(PropsType::Pet, id).ToInt32();
}

std::pair<int, int> DataMgrPet::GetPetUpgradeInfo(int id) const
{
    return {GetPetNum(id), ShardLevels::NextCost(GetPetLevel(id))};
}

bool DataMgrPet::CheckPetIsOwned(int id) const
{
    return Pets().PetsLevel.contains(id);
}

bool DataMgrPet::CheckPetIsUsing(int petId) const
{
    const auto& slots = Pets().UsingPetIds;
    return std::find(slots.begin(), slots.end(), petId) != slots.end();
}

bool DataMgrPet::CheckPetCanUpgrade(int petId) const
{
    const auto [shards, cost] = GetPetUpgradeInfo(petId);
    return cost > 0 && shards >= cost;
}

bool DataMgrPet::HasPetCanUpgrade() const
{
    for (const auto& [petId, level] : Pets().PetsLevel)
    {
        if (CheckPetCanUpgrade(petId))
        {
            return true;
        }
    }
    return false;
}

void DataMgrPet::UpgradePetLevel(int id, int maxAddedLevel)
{
    const int level = GetPetLevel(id);
    const ShardLevels::Walk walk = ShardLevels::WalkLevels(level, GetPetNum(id), maxAddedLevel);
    if (walk.AddedLevels == 0)
    {
        return;
    }
    // From the level read: shards held without an entry level from 1, not from 0.
    const int newLevel = level + walk.AddedLevels;
    Pets().PetsLevel[id] = newLevel;
    Core().HandlePropsDelta(PropsType::Pet, BigInteger(-walk.Cost), id, false, PropsDeltaType::Cost_PetUpgrade);
    Core().SaveData(false);
    RefreshPetsTotalAtkStats();
    PetUpgrade::SendEventMessage(id, newLevel);
}

void DataMgrPet::UpgradeAllPetLevelToMax()
{
    std::vector<int> pets;
    for (const auto& [petId, level] : Pets().PetsLevel)
    {
        pets.push_back(petId);
    }
    for (int petId : pets)
    {
        if (CheckPetCanUpgrade(petId))
        {
            UpgradePetLevel(petId, -1);
        }
    }
    Core().SaveData(false);
    RefreshPetsTotalAtkStats();
}

BigInteger DataMgrPet::GetPetAtkEnlarge(int petId) const
{
    const Cfg::Pet::CfgPet* row = PetRow(petId);
    return row ? BigInteger(row->OwnedEffect.GetValue(GetPetLevel(petId))) : BigInteger();
}

BigInteger DataMgrPet::GetPetStatsValue(int petId, StatsType type) const
{
    return GetPetStatsValue(petId, type, GetPetLevel(petId));
}

BigInteger DataMgrPet::GetPetStatsValue(int petId, StatsType type, int level) const
{
    const Cfg::Pet::CfgPet* row = PetRow(petId);
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("GetPetStatsValue: TbPet has no pet {0}", petId));
        return BigInteger();
    }
    const DataMgrStats& stats = Family<DataMgrStats>();
    switch (type)
    {
        case StatsType::ATK:
            return stats.GetFinalStatsValue(StatsType::ATK) * BigInteger(row->AttackValue.GetValue(level)) / 10000 *
                   (BigInteger(10000) + stats.GetFinalStatsValue(StatsType::ATKPet)) / 10000;
        case StatsType::ASPD:
            return OwnStat(*row, StatsType::ASPD) *
                   (BigInteger(10000) +
                    StatsOf(Family<DataMgrPictorialBook>().PictorialBookRatioStats, StatsType::ASPDPet)) /
                   10000;
        case StatsType::AR:
            return OwnStat(*row, StatsType::AR);
        default:
            return stats.GetFinalStatsValue(type) * (BigInteger(10000) + stats.GetFinalStatsValue(StatsType::ATKPet)) /
                   10000;
    }
}

void DataMgrPet::RefreshPetsTotalAtkStats()
{
    PetAtkStats = 0;
    for (const auto& [petId, level] : Pets().PetsLevel)
    {
        if (PetRow(petId) == nullptr)
        {
            Log::Error(Platform::Format::Composite("RefreshPetsTotalAtkStats: TbPet has no pet {0}; it is left out",
                                                   petId));
            continue;
        }
        PetAtkStats += GetPetAtkEnlarge(petId);
    }
}

void DataMgrPet::AddShopPetExp(int cnt)
{
    PetData& pets = Pets();
    const int oldExp = pets.ShopPetExp;
    pets.ShopPetExp += cnt;
    ShopExpUpdateEvent::SendEventMessage(ShopExpUpdateEvent::ShopSummonType::Pet, oldExp, pets.ShopPetExp, cnt);
    RankingScoreHandleEvent::Final(Cfg::RankActivity::PetScoreRank,
                                   static_cast<std::uint64_t>(std::max(pets.ShopPetExp, 0)));
}

int DataMgrPet::GetShopPetExp() const
{
    return Pets().ShopPetExp;
}

void DataMgrPet::ChangeUsingPet(int index, int petId)
{
    auto& slots = Pets().UsingPetIds;
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
    {
        Log::Error(Platform::Format::Composite("ChangeUsingPet: no pet site {0} (the record holds {1})", index,
                                               slots.size()));
        return;
    }
    slots[static_cast<std::size_t>(index)] = petId;
    Core().SaveData(false);
    UsingPetChangeEvent::SendEventMessage(index, petId);
}

ShardLevels::AdSites DataMgrPet::GetPetSiteAdLockInfo() const
{
    const Cfg::Global::CfgCommon* common = Common();
    return common ? ShardLevels::AdSiteInfo(common->PetSiteAdLockCfgs) : ShardLevels::AdSites{};
}

Cfg::LockCfg DataMgrPet::GetPetSiteAdLockCfg(int index) const
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr || index < 0 || static_cast<std::size_t>(index) >= common->PetSiteAdLockCfgs.size())
    {
        Log::Error(Platform::Format::Composite("GetPetSiteAdLockCfg: no extra pet site {0}", index));
        return {};
    }
    return common->PetSiteAdLockCfgs[static_cast<std::size_t>(index)];
}

void DataMgrPet::SendPetUnlockTips(int index) const
{
    const Cfg::Global::CfgCommon* common = Common();
    std::string tip;
    if (index == 0)
    {
        tip = ShardLevels::FeatureLockTip(Cfg::SystemUnLockType::Pet);
    }
    else if (common != nullptr && index > 0 && static_cast<std::size_t>(index) < common->PetSiteUnlockStageIds.size())
    {
        tip = ShardLevels::StageTip(common->PetSiteUnlockStageIds[static_cast<std::size_t>(index)]);
    }
    else
    {
        Log::Error(Platform::Format::Composite("SendPetUnlockTips: no pet site {0}", index));
        return;
    }
    ShowCommonTipsEvent::SendEventMessage(tip);
}

void DataMgrPet::RefreshPetSiteCount()
{
    const Cfg::Global::CfgCommon* common = Common();
    int count = 0;
    if (common != nullptr && !PetLocked())
    {
        // The current main stage opens pet sites, not the highest reached.
        count = ShardLevels::OpenSites(common->PetSiteUnlockStageIds, Core().Data()->MainStageId);
    }
    PetData& pets = Pets();
    if (pets.UnlockedPetSiteCount >= count)
    {
        return;
    }
    pets.UnlockedPetSiteCount = count;
    Core().SaveData(false);
    PetSiteCountUpdateEvent::SendEventMessage();
    Log::Info("<color=yellow>解锁了同伴位</color>");
}

void DataMgrPet::RefreshPetRedDot()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    if (dots == nullptr || PetLocked())
    {
        return;
    }
    if (HasPetCanUpgrade())
    {
        dots->ShowRedDotNode(RedDotMgr::PetUpgradeAll);
    }
    else
    {
        dots->HideRedDotNode(RedDotMgr::PetUpgradeAll);
    }
    dots->ResetRedDotNode(RedDotMgr::PetUnlock);
    if (auto* table = Cfg::Pet::TbPet::Instance())
    {
        for (const Cfg::Pet::CfgPet* row : table->DataList())
        {
            if (row->LockCfg.LockType != Cfg::LockType::None && !unlocks->CheckItemIsUnlocked(row->LockCfg))
            {
                dots->ShowRedDotNode(RedDotMgr::PetUnlock, static_cast<RedDotType>(row->LockCfg.LockType));
            }
        }
    }
    const ShardLevels::AdSites sites = GetPetSiteAdLockInfo();
    if (sites.Unlocked < sites.Total &&
        GetPetSiteAdLockCfg(sites.Unlocked).FrontId - 1 < Pets().UnlockedPetSiteCount)
    {
        dots->ShowRedDotNode(RedDotMgr::PetUnlock, RedDotType::Ad);
    }
}

void DataMgrPet::InitPet()
{
    RefreshPetsTotalAtkStats();
    RefreshPetRedDot();
    auto& group = Core().eventGroup;
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnPetMgrHandleMessage(m); });
    group.Add<MultiPropsNumUpdateEvent>([this](MultiPropsNumUpdateEvent& m) { OnPetMgrHandleMessage(m); });
    group.Add<Battle::StagePassedEvent>([this](Battle::StagePassedEvent& m) { OnPetMgrHandleMessage(m); });
    group.Add<SystemUnLockChange>([this](SystemUnLockChange& m) { OnPetMgrHandleMessage(m); });
    group.Add<PetSiteCountUpdateEvent>([this](PetSiteCountUpdateEvent& m) { OnPetMgrHandleMessage(m); });
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnPetMgrHandleMessage(m); });
}

void DataMgrPet::SetPetInitialData()
{
    Core().Data()->PetData = PetData{};
}

void DataMgrPet::OnPetMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr || message.Cfg->Type != PropsType::Pet)
    {
        return;
    }
    const int id = message.Cfg->Index;
    auto& levels = Pets().PetsLevel;
    if (!levels.contains(id))
    {
        levels[id] = 1;
        PetUnlocked::SendEventMessage(id);
    }
    RefreshPetRedDot();
    if (!message.IsMultiple)
    {
        RefreshPetsTotalAtkStats();
        PetStatsUpdateEvent::SendEventMessage();
    }
}

void DataMgrPet::OnPetMgrHandleMessage(const MultiPropsNumUpdateEvent&)
{
    RefreshPetsTotalAtkStats();
    PetStatsUpdateEvent::SendEventMessage();
}

void DataMgrPet::OnPetMgrHandleMessage(const Battle::StagePassedEvent&)
{
    RefreshPetSiteCount();
}

void DataMgrPet::OnPetMgrHandleMessage(const SystemUnLockChange&)
{
    RefreshPetSiteCount();
}

void DataMgrPet::OnPetMgrHandleMessage(const PetSiteCountUpdateEvent&)
{
    RefreshPetRedDot();
}

void DataMgrPet::OnPetMgrHandleMessage(const RankingInfosUpdateEvent& message)
{
    if (message.IsInit)
    {
        RankingScoreHandleEvent::Final(Cfg::RankActivity::PetScoreRank,
                                       static_cast<std::uint64_t>(std::max(Pets().ShopPetExp, 0)));
    }
}

}  // namespace Ostrand::Game
