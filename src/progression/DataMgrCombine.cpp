#include "progression/DataMgrCombine.h"

#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/global/CfgInitial.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/StandIn.h"
#include "progression/DataMgrEquipmentEnhance.h"

namespace Ostrand::Game
{

void DataMgrCombine::InitCombineStats()
{
    Platform::StandIn("DataMgrCombine", "InitCombineStats");
}

void DataMgrCombine::SetCombineInitialData()
{
    Platform::StandIn("DataMgrCombine", "SetCombineInitialData");
}

int DataMgrCombine::GetUsingEquipmentLevel(int type) const
{
    const AccountData* data = Core().Data();
    if (!data)
    {
        return 0;
    }
    auto it = data->Equipments.find(static_cast<Cfg::EquipmentType>(type));
    return it == data->Equipments.end() ? 0 : it->second;
}

DataMgrCombine::ChestLevelExp DataMgrCombine::GetEuipmentChestLevelExp(Cfg::EquipmentType type) const
{
    ChestLevelExp chest;
    const AccountData* data = Core().Data();
    if (!data)
    {
        return chest;
    }
    if (auto it = data->EquipmentChestLevels.find(type); it != data->EquipmentChestLevels.end())
    {
        chest.Level = it->second.Item1;
        chest.Exp = it->second.Item2;
    }
    auto* table = Cfg::Equipment::TbEquipmentChestUpgrade::Instance();
    if (const auto* row = table ? table->GetOrDefault(chest.Level) : nullptr)
    {
        chest.NeedExp = row->Exp;
        chest.Rarity = row->Rarity;
    }
    return chest;
}

const Platform::BigInteger& DataMgrCombine::GetInitialBaseStatsValue(Cfg::StatsType stat) const
{
    static const Platform::BigInteger zero;
    const auto* table = Cfg::Global::TbInitial::Instance();
    if (table == nullptr)
    {
        return zero;
    }
    const auto& initial = table->Data().InitialStats;
    auto it = initial.find(stat);
    return it == initial.end() ? zero : it->second;
}

Platform::BigInteger DataMgrCombine::GetCombineStatsValue(Cfg::StatsType stat) const
{
    Platform::BigInteger value;
    GetCombineStatsValue(stat, value);
    return value;
}

void DataMgrCombine::GetCombineStatsValue(Cfg::StatsType stat, Platform::BigInteger& value) const
{
    if (m_Enhance == nullptr)
    {
        // A sibling family of the same manager: found once, kept for the stat reads.
        m_Enhance = &Family<DataMgrEquipmentEnhance>();
    }
    const Platform::BigInteger& enhance = m_Enhance->GetEquipmentEnhanceStatsValue(stat);
    mpz_add(value.Raw().get_mpz_t(), StatsOf(EuipmentsStats, stat).Raw().get_mpz_t(), enhance.Raw().get_mpz_t());
}

void DataMgrCombine::TryPopUpAdvAutoMergeGift()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    WindowPopupMgr* popups = WindowPopupMgr::Instance();
    if (!unlocks || !popups || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::PremiumMergeCard))
    {
        return;
    }
    if (Core().GetPropsNum(Cfg::PropsType::AutoMergeAdv, 0) > 0)
    {
        return;
    }
    popups->PushWindow("Ostrand.UI.UIAutoMergeAdvPack");
}

}  // namespace Ostrand::Game
