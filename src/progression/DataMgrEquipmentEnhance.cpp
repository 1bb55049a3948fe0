/*
 * Raises equipment stats with gold and tells when a raise can be afforded.
 * EquipmentEnhanceStatsUpgrade pays for levels and stores them in the record's
 * EquipmentEnhanceLevels; RefreshEnhanceStatsValues turns those levels into the cached
 * EuipmentsEnahnceStats, and RefreshEnhanceRedDot shows or hides the badge. InitEquipmentEnhance
 * brings both up to date with the record and then listens for gold changes, which affect the badge
 * but not the stat values.
 */
#include "progression/DataMgrEquipmentEnhance.h"

#include <optional>
#include <string>

#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::BigInteger;

namespace
{

// Gives 0 for a stat without a row. A stat's level reads as 1 by default, so such a stat counts as
// already at its maximum and cannot be raised.
int MaxLevelOf(Cfg::StatsType stat)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    const auto* row = table ? table->GetByStatsType(stat) : nullptr;
    return row ? row->MaxLevel : 0;
}

// The price of leaving the given level, so the step from 3 to 4 is found under 3. Null means that
// there is no price, and callers then offer no raise.
const BigInteger* CostAt(Cfg::StatsType stat, int level)
{
    auto* table = Cfg::Equipment::TbEquipmentEnhance::Instance();
    const auto* row = table ? table->GetOrDefault(stat, level) : nullptr;
    return row ? &row->Cost : nullptr;
}

}  // namespace

void DataMgrEquipmentEnhance::InitEquipmentEnhance()
{
    RefreshEnhanceStatsValues();
    RefreshEnhanceRedDot();
    Core().eventGroup.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnEnhanceMgrHandleMessage(m); });
}

void DataMgrEquipmentEnhance::OnEnhanceMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::Gold)
    {
        RefreshEnhanceRedDot();
    }
}

int DataMgrEquipmentEnhance::GetEquipmentEnhanceStatsLevel(Cfg::StatsType stat) const
{
    const AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return 1;
    }
    auto it = data->EquipmentEnhanceLevels.find(stat);
    return it == data->EquipmentEnhanceLevels.end() ? 1 : it->second;
}

void DataMgrEquipmentEnhance::EquipmentEnhanceStatsUpgrade(Cfg::StatsType stat, int tryLevelUpNum)
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    const int level = GetEquipmentEnhanceStatsLevel(stat);
    const int maxLevel = MaxLevelOf(stat);
    BigInteger sum;
    int k = 0;
    // Buys as many of the asked levels as gold and the maximum allow. With 100 gold and prices of
    // 30, 40 and 50 the sums are 30, 70 and 120, so two levels are bought for 70. Nothing is paid
    // inside the loop, hence the comparison with the running sum.
    while (k < tryLevelUpNum && level + k + 1 <= maxLevel)
    {
        const BigInteger* cost = CostAt(stat, level + k);
        if (cost == nullptr || Core().UIGoldNum < sum + *cost)
        {
            break;
        }
        sum += *cost;
        ++k;
    }
    if (k == 0)
    {
        return;
    }
    Core().HandlePropsDelta(Cfg::PropsType::Gold, -sum, 0, false, PropsDeltaType::None);
    const int reached = level + k;
    data->EquipmentEnhanceLevels[stat] = reached;
    // Comes after both the payment and the new level, so this save holds the two together.
    Core().SaveData(true);
    EquipmentEnhanceStatsLevelUpdateEvent::SendEventMessage(stat, reached, reached >= maxLevel);
    RefreshEnhanceStatsValues();
    // The badge has to be judged again here, because a gold change handled during the payment
    // would still see the old level.
    RefreshEnhanceRedDot();
}

void DataMgrEquipmentEnhance::RefreshEnhanceStatsValues()
{
    // Cleared before the checks, so a missing record or table leaves no stale values.
    EuipmentsEnahnceStats.clear();
    const AccountData* data = Core().Data();
    auto* table = Cfg::Equipment::TbEquipmentEnhance::Instance();
    if (data == nullptr || table == nullptr)
    {
        return;
    }
    for (const auto& [stat, level] : data->EquipmentEnhanceLevels)
    {
        if (const auto* row = table->GetOrDefault(stat, level))
        {
            // The row's value stands for the whole level, so it is assigned and not summed over
            // the levels below.
            EuipmentsEnahnceStats[stat] = row->Value;
        }
        else
        {
            Platform::Log::Error(Platform::Format::Composite(
                "RefreshEnhanceStatsValues: TbEquipmentEnhance has no ({0}, {1}); it adds nothing",
                Cfg::EnumToString(stat), level));
        }
    }
}

bool DataMgrEquipmentEnhance::HasStatsEnhance() const
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr || Core().Data() == nullptr)
    {
        return false;
    }
    // Runs on every gold change (each kill): reads only, no temporaries.
    static const BigInteger none;
    const BigInteger* gold = &none;
    if (std::optional<int> id = Core().FindPropsId(Cfg::PropsType::Gold, 0))
    {
        const auto& package = Core().Data()->PropsPackage;
        if (auto it = package.find(*id); it != package.end())
        {
            gold = &it->second;
        }
    }
    for (const auto& [type, stats] : common->Data().EquipmentEnhanceTypes)
    {
        for (Cfg::StatsType stat : stats)
        {
            const int level = GetEquipmentEnhanceStatsLevel(stat);
            if (level >= MaxLevelOf(stat))
            {
                continue;
            }
            const BigInteger* cost = CostAt(stat, level);
            // Gold equal to the price is enough, as in EquipmentEnhanceStatsUpgrade.
            if (cost != nullptr && !(*gold < *cost))
            {
                return true;
            }
        }
    }
    return false;
}

void DataMgrEquipmentEnhance::RefreshEnhanceRedDot()
{
    RedDotMgr* redDots = RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    static const std::string node = RedDotMgr::EquipmentEnhance;
    if (HasStatsEnhance())
    {
        redDots->ShowRedDotNode(node);
    }
    else
    {
        redDots->HideRedDotNode(node);
    }
}

}  // namespace Ostrand::Game
