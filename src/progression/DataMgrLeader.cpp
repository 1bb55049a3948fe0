/*
 * Keeps the account's leaders: which are owned, their level and exp, the new marks, and the cached
 * sum of their effects. A purchase or other grant goes through the prop system, and the
 * PropsNumUpdateEvent handler turns a leader prop into a record entry. Feeding a crystal changes
 * that entry directly, then pays out CP, rebuilds the effect cache and reports the total level to
 * the ranking. The red dots are derived from the record and the crystals held, so they are
 * refreshed after a change to either. InitLeader fills the cache and dots once and then subscribes
 * the handlers.
 */
#include "progression/DataMgrLeader.h"

#include <algorithm>
#include <cstdint>

#include "config/LoadedRows.h"
#include "config/battle/CfgLeader.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgProps.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrStats.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

using Cfg::Global::Common;

const Cfg::Battle::CfgLeader* LeaderRow(int leaderId)
{
    return Cfg::LoadedRow<Cfg::Battle::TbLeader>(leaderId);
}

int CrystalsHeld(const DataMgrCore& core)
{
    return core.GetPropsNum(PropsType::Crystal, 0).ToInt32();
}

}  // namespace

bool DataMgrLeader::IsLeaderOwned(int leaderId) const
{
    return Core().Data()->Leaders.contains(leaderId);
}

int DataMgrLeader::GetLeaderLevel(int leaderId) const
{
    const auto& leaders = Core().Data()->Leaders;
    auto it = leaders.find(leaderId);
    // In a Leaders entry Key is the level and Value the exp gathered towards the next level.
    return it == leaders.end() ? 1 : it->second.Key;
}

int DataMgrLeader::GetLeaderExp(int leaderId) const
{
    const auto& leaders = Core().Data()->Leaders;
    auto it = leaders.find(leaderId);
    return it == leaders.end() ? 0 : it->second.Value;
}

bool DataMgrLeader::IsLeaderSkillUnlocked(int leaderId) const
{
    const Cfg::Global::CfgCommon* common = Common();
    // A leader without an entry is judged at level 1, the default of GetLeaderLevel. Without the
    // common row the skill counts as locked.
    return common != nullptr && GetLeaderLevel(leaderId) >= common->LeaderSkillUnlockLevel;
}

void DataMgrLeader::ChangeUsingLeader(int id)
{
    Core().Data()->LeaderId = id;
    // Saved before the event goes out, so a listener reading the record finds the new leader in
    // it.
    Core().SaveData(false);
    UsingLeaderChangeEvent::SendEventMessage(id);
}

void DataMgrLeader::BuyLeader(int leaderId)
{
    // Ownership is tested before the price, so a repeated purchase costs nothing.
    if (IsLeaderOwned(leaderId))
    {
        return;
    }
    const Cfg::Battle::CfgLeader* row = LeaderRow(leaderId);
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("BuyLeader: TbLeader has no leader {0}", leaderId));
        return;
    }
    // A price of 0 or less skips the payment, and the leader is granted for free.
    if (row->UnlockGem > 0)
    {
        // An unpaid purchase changes nothing: the gems are compared before anything moves.
        if (Core().GetPropsNum(PropsType::Gem, 0) < row->UnlockGem)
        {
            Log::Warning(Platform::Format::Composite("BuyLeader: {0} gems needed for leader {1}", row->UnlockGem,
                                                     leaderId));
            return;
        }
        Core().HandlePropsDelta(PropsType::Gem, BigInteger(-row->UnlockGem), 0, false, PropsDeltaType::Cost_LeaderBuy);
    }
    // The entry itself is not written here: the grant reaches OnLeaderMgrHandleMessage, which adds
    // it at level 1 with 0 exp and marks it as new.
    Core().HandlePropsDelta(PropsType::Leader, BigInteger(1), leaderId, false, PropsDeltaType::Drop_LeaderBuy);
}

// Adds the exp of one crystal to the stored exp and then trades exp for levels while the next cost
// is covered. All the early returns come before the crystal is spent, so a leader at the top or a
// level without a price costs nothing.
void DataMgrLeader::UpgradeLeaderLevel(int leaderId)
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr || CrystalsHeld(Core()) < 1)
    {
        return;
    }
    const int maxLevel = common->LeaderMaxLevel;
    const int level = GetLeaderLevel(leaderId);
    if (level >= maxLevel)
    {
        return;
    }
    auto costAt = [&](int at) { return static_cast<std::int32_t>(common->LeaderUpgrade.GetValue(at)); };
    std::int32_t cost = costAt(level);
    if (cost <= 0)
    {
        return;
    }
    const BigInteger bonus = Family<DataMgrStats>().GetFinalStatsValue(Cfg::StatsType::ExpBonus);
    // The bonus is in ten-thousandths and is multiplied in before the division, so the fraction is
    // lost only once. With CrystalExp 100 and a bonus of 2500 the gain is 100 * 12500 / 10000 =
    // 125.
    const std::int32_t gain = (BigInteger(common->CrystalExp) * (BigInteger(10000) + bonus) / 10000).ToInt32();
    // Exp is kept in 32 bits; a sum past the top stays at the top instead of wrapping.
    std::int32_t exp = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{GetLeaderExp(leaderId)} + gain, INT32_MIN, INT32_MAX));
    // Example: level 3 with 50 exp gains 125 and has 175. With costs of 80 at level 3 and 90 at
    // level 4 it reaches level 5 and keeps 5 exp, provided the next cost is above 5.
    int newLevel = level;
    // The level stops at the top (the rest stays as exp) and at a level the data prices at 0 or less,
    // which would otherwise never let the loop end.
    while (newLevel < maxLevel && cost > 0 && exp >= cost)
    {
        ++newLevel;
        exp -= cost;
        cost = costAt(newLevel);
    }
    // Stored before the crystal is taken, because the handler for a crystal change redraws the
    // upgrade dot from this level.
    Core().Data()->Leaders[leaderId] = {newLevel, exp};
    Core().HandlePropsDelta(PropsType::Crystal, BigInteger(-1), 0, false, PropsDeltaType::Cost_LeaderUpgrade);
    // One CP for each level gained; a feed that only adds exp passes a delta of 0.
    Core().HandlePropsDelta(PropsType::CP, BigInteger(newLevel - level), 0, false,
                            PropsDeltaType::Drop_LeaderUpgrade);
    // Effects depend on the level and not on the exp, so the cache is rebuilt only when the level
    // moved.
    if (newLevel != level)
    {
        RefreshLeaderOwnEffectStats();
        LeaderUpgradeEvent::SendEventMessage(leaderId, newLevel);
    }
    SendLeaderTotalLevel();
}

void DataMgrLeader::CheckNewLeaders(int id)
{
    // NewLeaders is the source of the per-leader dots. Removing the mark alone would leave the dot
    // lit until the next refresh; an id without a mark changes nothing.
    auto& marks = Core().Data()->NewLeaders;
    if (auto it = std::find(marks.begin(), marks.end(), id); it != marks.end())
    {
        marks.erase(it);
    }
    RefreshLeaderUpgradeRedDots();
}

void DataMgrLeader::RefreshLeaderOwnEffectStats()
{
    // Rebuilt from nothing each time, since adding onto the old sums would count every effect
    // again.
    LeaderOwnedEffectStats.clear();
    const Cfg::Global::CfgCommon* common = Common();
    if (common != nullptr)
    {
        for (const auto& [leaderId, entry] : Core().Data()->Leaders)
        {
            const Cfg::Battle::CfgLeader* row = LeaderRow(leaderId);
            if (row == nullptr)
            {
                Log::Error(Platform::Format::Composite("RefreshLeaderOwnEffectStats: TbLeader has no leader {0}; "
                                                       "its effects are left out",
                                                       leaderId));
                // One unknown id must not cost the other leaders their effects, so the loop goes
                // on.
                continue;
            }
            for (std::size_t i = 0; i < row->Effects.size(); ++i)
            {
                if (row->EffectCounts(i, entry.Key, common->LeaderEffectUnlockLevels))
                {
                    // Effects of the same stat add up across leaders: 500 from one and 300 from
                    // another give 800.
                    LeaderOwnedEffectStats[row->Effects[i].Type] += row->Effects[i].Value;
                }
            }
        }
    }
    // Sent even when the common row is missing, as the cache was emptied and its readers have to
    // follow.
    LeaderStatsEnhanceUpgrade::SendEventMessage();
}

void DataMgrLeader::RefreshLeaderUpgradeRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgCommon* common = Common();
    if (dots == nullptr || props == nullptr || common == nullptr)
    {
        return;
    }
    const AccountData& data = *Core().Data();
    const bool crystals = CrystalsHeld(Core()) > 0;
    // This dot is shared by all leaders, so it is hidden once before the loop. Hiding it inside
    // would wipe out what an earlier leader had lit.
    dots->HideRedDotNode(RedDotMgr::LeaderUpgrade);
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type != PropsType::Leader)
        {
            continue;
        }
        // Below the top rather than "not at it": a stored level above the top takes no crystal either.
        if (crystals && IsLeaderOwned(row->Index) && GetLeaderLevel(row->Index) < common->LeaderMaxLevel)
        {
            dots->ShowRedDotNode(RedDotMgr::LeaderUpgrade);
        }
        const std::string node = RedDotMgr::GetPropsRedDotName(*row);
        // The per-leader nodes are created on first need and reused by later refreshes.
        if (!dots->HasRedDotNode(node))
        {
            dots->AddRedDotNode(RedDotMgr::LeaderChange, node);
        }
        dots->HideRedDotNode(node);
        if (std::find(data.NewLeaders.begin(), data.NewLeaders.end(), row->Index) != data.NewLeaders.end())
        {
            dots->ShowRedDotNode(node);
        }
    }
}

void DataMgrLeader::InitLeader()
{
    RefreshLeaderOwnEffectStats();
    RefreshLeaderUpgradeRedDots();
    auto& group = Core().eventGroup;
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnLeaderMgrHandleMessage(m); });
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnLeaderMgrHandleMessage(m); });
}

void DataMgrLeader::SetLeaderInitialData()
{
    const auto* initial = Cfg::Global::TbInitial::Instance();
    if (initial == nullptr)
    {
        return;
    }
    // Written straight into the record and not granted as a prop, so the starting leader gets no
    // new mark. An existing entry for it would be set back to level 1.
    Core().Data()->Leaders[initial->Data().InitialLeaderId] = {1, 0};
}

void DataMgrLeader::OnLeaderMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    if (message.Cfg->Type == PropsType::Leader)
    {
        AccountData& data = *Core().Data();
        const int id = message.Cfg->Index;
        // Only the first copy creates an entry; a further one must not reset the level and exp
        // already earned.
        if (!data.Leaders.contains(id))
        {
            data.Leaders[id] = {1, 0};
            data.NewLeaders.push_back(id);
            RefreshLeaderUpgradeRedDots();
        }
    }
    else if (message.Cfg->Type == PropsType::Crystal)
    {
        // The crystal count decides whether the upgrade dot may show, so both gains and spending
        // come through here.
        RefreshLeaderUpgradeRedDots();
    }
}

void DataMgrLeader::OnLeaderMgrHandleMessage(const RankingInfosUpdateEvent& message)
{
    if (message.IsInit)
    {
        SendLeaderTotalLevel();
    }
}

void DataMgrLeader::SendLeaderTotalLevel() const
{
    std::uint64_t total = 0;
    for (const auto& [leaderId, entry] : Core().Data()->Leaders)
    {
        // A negative level counts as 0, because cast to unsigned it would become a huge number.
        // Levels 5, 3 and -1 total 8.
        total += static_cast<std::uint64_t>(std::max(entry.Key, 0));
    }
    RankingScoreHandleEvent::Final(Cfg::RankActivity::ProgressRolesTotalLevel, total);
}

}  // namespace Ostrand::Game
