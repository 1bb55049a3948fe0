/*
 * Runs two trees of upgradable nodes that share one map of levels and are told apart by the
 * IsPromotion flag of the node's row. An upgrade pays the currency of its tree, raises the level
 * and then rebuilds the stat sums and the red dots from the map. A reset takes the entries of one
 * tree out of the map and pays back what they cost. Stats and dots are derived data, so a change
 * to the levels has to be followed by both refreshes, as the upgrade and the reset do.
 */
#include "progression/DataMgrMastery.h"

#include <cstdint>

#include "config/mastery/CfgMastery.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

const Cfg::Mastery::CfgMastery* Node(int id)
{
    auto* table = Cfg::Mastery::TbMastery::Instance();
    return table ? table->GetOrDefault(id) : nullptr;
}

}  // namespace

// Creates the map on first access, so callers never meet an empty optional. It can be const
// because the map belongs to the account record and not to this object.
AccountData::Map<int, int>& DataMgrMastery::Levels() const
{
    auto& levels = Core().Data()->MasteryLevels;
    if (!levels)
    {
        levels.emplace();
    }
    return *levels;
}

int DataMgrMastery::GetMasteryLevel(int id) const
{
    const auto& levels = Levels();
    auto it = levels.find(id);
    return it == levels.end() ? 0 : it->second;
}

bool DataMgrMastery::IsMasteryMaxLevel(int id) const
{
    const Cfg::Mastery::CfgMastery* node = Node(id);
    // An id without a row is never at its top. IsMasteryUnlocked relies on this: an unknown front
    // node keeps the nodes behind it locked.
    return node != nullptr && GetMasteryLevel(id) >= node->MaxLevel;
}

bool DataMgrMastery::IsMasteryUnlocked(int id) const
{
    const Cfg::Mastery::CfgMastery* node = Node(id);
    if (node == nullptr)
    {
        return false;
    }
    // A node with no front nodes passes the loop untouched and is unlocked from the start.
    for (int front : node->FrontIds)
    {
        if (!IsMasteryMaxLevel(front))
        {
            return false;
        }
    }
    return true;
}

void DataMgrMastery::MasteryUpgrade(int id)
{
    const Cfg::Mastery::CfgMastery* node = Node(id);
    if (node == nullptr)
    {
        Log::Error(Platform::Format::Composite("MasteryUpgrade: TbMastery has no node {0}", id));
        return;
    }
    if (IsMasteryMaxLevel(id))
    {
        return;
    }
    const PropsType currency = node->IsPromotion ? PropsType::PP : PropsType::CP;
    if (Core().GetPropsNum(currency, 0) < node->Cost)
    {
        return;
    }
    Core().HandlePropsDelta(currency, BigInteger(-node->Cost), 0, false, PropsDeltaType::Cost_MasteryUpgrade);
    // A node without an entry is inserted at 0 by the index operator and raised to 1.
    const int newLevel = ++Levels()[id];
    MasteryUpgradeEvent::SendEventMessage(id, newLevel);
    RefreshMasteryStats();
    // Needed here although the currency changed, since OnMasterHanldeMessage reacts only to gains
    // and not to this payment.
    RefreshMasteryRedDot();
    Core().SaveData(false);
}

// Works out the refund from the stored levels. Cost is the same at each level of a node, so level
// times cost is the full price paid: level 4 at cost 3 returns 12. Nodes of the other tree and ids
// without a row keep their levels.
void DataMgrMastery::ResetAllMastery(bool isPromotion)
{
    // Summed wide: many levels of dear nodes could pass 32 bits.
    std::int64_t refundCP = 0;
    std::int64_t refundPP = 0;
    auto& levels = Levels();
    if (auto* table = Cfg::Mastery::TbMastery::Instance())
    {
        for (const Cfg::Mastery::CfgMastery* node : table->DataList())
        {
            if (node->IsPromotion != isPromotion)
            {
                continue;
            }
            auto it = levels.find(node->Id);
            if (it == levels.end())
            {
                continue;
            }
            (node->IsPromotion ? refundPP : refundCP) += std::int64_t{it->second} * node->Cost;
            // Erased and not set to 0, as GetMasteryLevel reads a missing entry as 0. This happens
            // before the refund is paid, so the dot refresh that the gain sets off already sees
            // the cleared tree.
            levels.erase(it);
        }
    }
    if (refundCP > 0)
    {
        Core().HandlePropsDelta(PropsType::CP, BigInteger(refundCP), 0, false, PropsDeltaType::Drop_MasteryReset);
    }
    if (refundPP > 0)
    {
        Core().HandlePropsDelta(PropsType::PP, BigInteger(refundPP), 0, false, PropsDeltaType::Drop_MasteryReset);
    }
    RefreshMasteryStats();
    RefreshMasteryRedDot();
    Core().SaveData(false);
}

bool DataMgrMastery::HasMasterCanReset(bool) const
{
    return true;
}

void DataMgrMastery::RefreshMasteryStats()
{
    MasteryCommonStats.clear();
    MasteryPromotionStats.clear();
    for (const auto& [id, level] : Levels())
    {
        const Cfg::Mastery::CfgMastery* node = Node(id);
        if (node == nullptr)
        {
            Log::Error(Platform::Format::Composite("RefreshMasteryStats: TbMastery has no node {0}; it is left out", id));
            continue;
        }
        StatsMap& stats = node->IsPromotion ? MasteryPromotionStats : MasteryCommonStats;
        // The row holds the amount for one level: a value of 150 at level 4 adds 600. Nodes giving
        // the same stat add up.
        stats[node->StatsValue.Type] += node->StatsValue.Value * BigInteger(level);
    }
    MasteryStatsUpdateEvent::SendEventMessage();
}

void DataMgrMastery::RefreshMasteryRedDot()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* table = Cfg::Mastery::TbMastery::Instance();
    if (dots == nullptr || table == nullptr)
    {
        return;
    }
    // Both dots start hidden and a single affordable node is enough to light its tree's dot, so
    // nothing in the loop hides them again.
    dots->HideRedDotNode(RedDotMgr::SlimeTabMasteryCommon);
    dots->HideRedDotNode(RedDotMgr::SlimeTabMasteryPromotion);
    const BigInteger cp = Core().GetPropsNum(PropsType::CP, 0);
    const BigInteger pp = Core().GetPropsNum(PropsType::PP, 0);
    for (const Cfg::Mastery::CfgMastery* node : table->DataList())
    {
        // Only nodes that can still take a level count: their front nodes are at the top and they
        // are not.
        if (!IsMasteryUnlocked(node->Id) || IsMasteryMaxLevel(node->Id))
        {
            continue;
        }
        if (node->IsPromotion && pp >= node->Cost)
        {
            dots->ShowRedDotNode(RedDotMgr::SlimeTabMasteryPromotion);
        }
        else if (!node->IsPromotion && cp >= node->Cost)
        {
            dots->ShowRedDotNode(RedDotMgr::SlimeTabMasteryCommon);
        }
    }
}

void DataMgrMastery::InitMastery()
{
    // Makes sure the map exists; levels already in the record stay as they are.
    SetMasteryInitialData();
    RefreshMasteryStats();
    RefreshMasteryRedDot();
    Core().eventGroup.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnMasterHanldeMessage(m); });
}

void DataMgrMastery::SetMasteryInitialData()
{
    Levels();
}

void DataMgrMastery::OnMasterHanldeMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg != nullptr && message.DeltaNum > 0 &&
        (message.Cfg->Type == PropsType::CP || message.Cfg->Type == PropsType::PP))
    {
        RefreshMasteryRedDot();
    }
}

}  // namespace Ostrand::Game
