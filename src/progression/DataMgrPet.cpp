/*
 * Manages the pets of the account: their levels, the sites they are placed in, the shop exp and
 * the attack bonus from owning them. Levelling, placing and site rules are delegated to
 * CardFamily, with the pet's own tables, messages and record fields passed in. Incoming events
 * drive most updates: a pet prop adds its entry at level 1, while a passed stage or a system
 * unlock may open a site. PetAtkStats is a cache over all owned pets and must be rebuilt after a
 * level or the set of pets changes.
 */
#include "progression/DataMgrPet.h"

#include <vector>

#include "config/LoadedRows.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/CardFamily.h"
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

const Cfg::Pet::CfgPet* PetRow(int petId)
{
    return Cfg::LoadedRow<Cfg::Pet::TbPet>(petId);
}

// Pointer to the common row's field holding the pet site locks, so the shared card code can read
// it without knowing about pets.
constexpr CardFamily::AdLocks PetAdLocks = &Cfg::Global::CfgCommon::PetSiteAdLockCfgs;
constexpr std::string_view PetAdLockError = "GetPetSiteAdLockCfg: no extra pet site {0}";

BigInteger OwnStat(const Cfg::Pet::CfgPet& row, StatsType type)
{
    for (const auto& stat : row.Stats)
    {
        if (stat.Type == type)
        {
            return stat.Value;
        }
    }
    // A stat the row does not list counts as 0; if it is listed twice, the first entry wins.
    return BigInteger();
}

}  // namespace

// Creates the pet record on first access, so the methods here can use it without testing for it.
// Const applies to this object and not to the account record it reaches.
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
    return CardFamily::LevelOf(Pets().PetsLevel, id);
}

int DataMgrPet::GetPetNum(int id) const
{
    return Core().GetPropsNum(PropsType::Pet, id).ToInt32();
}

std::pair<int, int> DataMgrPet::GetPetUpgradeInfo(int id) const
{
    // First the shards held, then the shards the next level costs.
    return {GetPetNum(id), ShardLevels::NextCost(GetPetLevel(id))};
}

bool DataMgrPet::CheckPetIsOwned(int id) const
{
    return Pets().PetsLevel.contains(id);
}

bool DataMgrPet::CheckPetIsUsing(int petId) const
{
    return CardFamily::IsPlaced(Pets().UsingPetIds, petId);
}

bool DataMgrPet::CheckPetCanUpgrade(int petId) const
{
    const auto [shards, cost] = GetPetUpgradeInfo(petId);
    // A cost of 0 or less means there is no level to buy, however many shards are held. With 12
    // shards a cost of 10 passes and a cost of 0 does not.
    return cost > 0 && shards >= cost;
}

bool DataMgrPet::HasPetCanUpgrade() const
{
    return CardFamily::AnyCanUpgrade(Pets().PetsLevel, [this](int petId) { return CheckPetCanUpgrade(petId); });
}

void DataMgrPet::UpgradePetLevel(int id, int maxAddedLevel)
{
    const int newLevel = CardFamily::BuyLevels(Core(), Pets().PetsLevel, PropsType::Pet,
                                               PropsDeltaType::Cost_PetUpgrade, id, maxAddedLevel);
    // 0 means no level was bought, so there is nothing to recompute or announce.
    if (newLevel == 0)
    {
        return;
    }
    RefreshPetsTotalAtkStats();
    PetUpgrade::SendEventMessage(id, newLevel);
}

void DataMgrPet::UpgradeAllPetLevelToMax()
{
    // The ids are copied first because each upgrade works on the same map and sends an event while
    // the loop runs.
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
    // One save after the whole run, made even when no pet could be upgraded.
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

// The level is a parameter so that a value can be asked for at a level other than the stored one.
// Ratios are in ten-thousandths, and each product is formed before its division to keep the
// fraction as long as possible.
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
            // Two ratios in turn: a final ATK of 1000 with an attack value of 5000 gives 500, and
            // an ATKPet bonus of 2000 raises that to 600.
            return stats.GetFinalStatsValue(StatsType::ATK) * BigInteger(row->AttackValue.GetValue(level)) / 10000 *
                   (BigInteger(10000) + stats.GetFinalStatsValue(StatsType::ATKPet)) / 10000;
        case StatsType::ASPD:
            // Starts from the pet's own speed and not the player's, and takes the ASPDPet bonus
            // from the pictorial book alone.
            return OwnStat(*row, StatsType::ASPD) *
                   (BigInteger(10000) +
                    StatsOf(Family<DataMgrPictorialBook>().PictorialBookRatioStats, StatsType::ASPDPet)) /
                   10000;
        case StatsType::AR:
            // The pet's own value as it stands; no bonus applies.
            return OwnStat(*row, StatsType::AR);
        default:
            // Any other stat is the player's final value raised by the ATKPet bonus: 300 with 5000
            // becomes 450.
            return stats.GetFinalStatsValue(type) * (BigInteger(10000) + stats.GetFinalStatsValue(StatsType::ATKPet)) /
                   10000;
    }
}

// Replaces the cached sum of every owned pet's bonus at its current level. Pets without a row are
// filtered out first, since GetPetAtkEnlarge would quietly return 0 for them.
void DataMgrPet::RefreshPetsTotalAtkStats()
{
    PetAtkStats = CardFamily::OwnedTotal(
        Pets().PetsLevel, [](int petId) { return PetRow(petId) != nullptr; },
        [this](int petId) { return GetPetAtkEnlarge(petId); },
        "RefreshPetsTotalAtkStats: TbPet has no pet {0}; it is left out");
}

void DataMgrPet::AddShopPetExp(int cnt)
{
    CardFamily::AddShopExp(Pets().ShopPetExp, cnt, ShopExpUpdateEvent::ShopSummonType::Pet,
                           Cfg::RankActivity::PetScoreRank);
}

int DataMgrPet::GetShopPetExp() const
{
    return Pets().ShopPetExp;
}

void DataMgrPet::ChangeUsingPet(int index, int petId)
{
    // A refused placement leaves early, with no save and no event.
    if (!CardFamily::PlaceInSlot(Pets().UsingPetIds, index, petId,
                                 "ChangeUsingPet: no pet site {0} (the record holds {1})"))
    {
        return;
    }
    Core().SaveData(false);
    UsingPetChangeEvent::SendEventMessage(index, petId);
}

ShardLevels::AdSites DataMgrPet::GetPetSiteAdLockInfo() const
{
    return CardFamily::AdSiteInfo(PetAdLocks);
}

Cfg::LockCfg DataMgrPet::GetPetSiteAdLockCfg(int index) const
{
    return CardFamily::AdLockCfgAt(PetAdLocks, index, PetAdLockError);
}

void DataMgrPet::SendPetUnlockTips(int index) const
{
    // Only the first site hangs on the pet system being unlocked; the others pass no system and go
    // by the stage list.
    CardFamily::SendSiteUnlockTip(index, index == 0 ? std::optional(Cfg::SystemUnLockType::Pet) : std::nullopt,
                                  &Cfg::Global::CfgCommon::PetSiteUnlockStageIds,
                                  "SendPetUnlockTips: no pet site {0}");
}

// Runs after each passed stage and each system unlock, as either can open a site. When the count
// did not rise, no event is sent. When it did, the event comes back to this class and redraws the
// red dots.
void DataMgrPet::RefreshPetSiteCount()
{
    // The current main stage opens pet sites, not the highest reached.
    if (!CardFamily::RaiseSiteCount(Core(), Pets().UnlockedPetSiteCount, Cfg::SystemUnLockType::Pet,
                                    &Cfg::Global::CfgCommon::PetSiteUnlockStageIds, Core().Data()->MainStageId))
    {
        return;
    }
    PetSiteCountUpdateEvent::SendEventMessage();
    Log::Info("<color=yellow>解锁了同伴位</color>");
}

void DataMgrPet::RefreshPetRedDot()
{
    CardFamily::RefreshDots<Cfg::Pet::TbPet>(
        Cfg::SystemUnLockType::Pet, RedDotMgr::PetUpgradeAll, RedDotMgr::PetUnlock, PetAdLocks, PetAdLockError,
        [this] { return HasPetCanUpgrade(); }, [this] { return Pets().UnlockedPetSiteCount; });
}

void DataMgrPet::InitPet()
{
    // The cache and the dots are filled before the handlers are added, so the first event already
    // finds them current.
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
    // Replaces the whole pet record, including levels, placed pets and shop exp.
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
    // Only the first copy creates the entry and announces the pet. Later copies are shards and
    // must leave the level alone.
    if (!levels.contains(id))
    {
        levels[id] = 1;
        PetUnlocked::SendEventMessage(id);
    }
    RefreshPetRedDot();
    // In a batch the total is left to the MultiPropsNumUpdateEvent handler, so it is rebuilt once
    // and not for each prop. The red dots are still refreshed each time.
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
    // The score is sent again only for the initial ranking data, not for later updates.
    if (message.IsInit)
    {
        CardFamily::SendShopExpScore(Pets().ShopPetExp, Cfg::RankActivity::PetScoreRank);
    }
}

}  // namespace Ostrand::Game
