#include "progression/DataMgrSkill.h"

#include <algorithm>

#include "config/battle/CfgSkill.h"
#include "config/global/CfgCommon.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

const Cfg::Global::CfgCommon* Common()
{
    const auto* table = Cfg::Global::TbCommon::Instance();
    return table ? &table->Data() : nullptr;
}

const Cfg::Battle::CfgSkill* SkillRow(int skillId)
{
    auto* table = Cfg::Battle::TbSkill::Instance();
    return table ? table->GetOrDefault(skillId) : nullptr;
}

bool SkillLocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Skill);
}

}  // namespace

SkillData& DataMgrSkill::Skills() const
{
    auto& skills = Core().Data()->SkillData;
    if (!skills)
    {
        skills.emplace();
    }
    return *skills;
}

int DataMgrSkill::GetSkillLevel(int id) const
{
    const auto& levels = Skills().SkillsLevel;
    auto it = levels.find(id);
    return it == levels.end() ? 1 : it->second;
}

bool DataMgrSkill::CheckSkillIsOwned(int id) const
{
    return Skills().SkillsLevel.contains(id);
}

int DataMgrSkill::GetSkillNum(int id) const
{
    return Core().GetPropsNum(PropsType::Skill, id).ToInt32();
}

std::pair<int, int> DataMgrSkill::GetSkillUpgradeInfo(int id) const
{
    return {GetSkillNum(id), ShardLevels::NextCost(GetSkillLevel(id))};
}

bool DataMgrSkill::CheckSkillIsUsing(int skillId) const
{
    const auto& slots = Skills().UsingSkillIds;
    return std::find(slots.begin(), slots.end(), skillId) != slots.end();
}

bool DataMgrSkill::CheckSkillCanUpgrade(int id) const
{
    const auto [shards, cost] = GetSkillUpgradeInfo(id);
    return cost > 0 && shards >= cost;
}

bool DataMgrSkill::HasSkillCanUpgrade() const
{
    for (const auto& [skillId, level] : Skills().SkillsLevel)
    {
        if (CheckSkillCanUpgrade(skillId))
        {
            return true;
        }
    }
    return false;
}

void DataMgrSkill::UpgradeSkillLevel(int id, int maxAddedLevel)
{
    const int level = GetSkillLevel(id);
    const ShardLevels::Walk walk = ShardLevels::WalkLevels(level, GetSkillNum(id), maxAddedLevel);
    if (walk.AddedLevels == 0)
    {
        return;
    }
    // From the level read: shards held without an entry level from 1, not from 0.
    const int newLevel = level + walk.AddedLevels;
    Skills().SkillsLevel[id] = newLevel;
    Core().HandlePropsDelta(PropsType::Skill, BigInteger(-walk.Cost), id, false, PropsDeltaType::Cost_SkillUpgrade);
    Core().SaveData(false);
    RefreshSkillsTotalAtkStatsEnhance();
    SkillUpgradeEvent::SendEventMessage(id, newLevel);
}

void DataMgrSkill::UpgradeAllSkillLevelToMax()
{
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const Cfg::Battle::CfgSkill* row : table->DataList())
        {
            if (row->Valid && CheckSkillCanUpgrade(row->Id))
            {
                UpgradeSkillLevel(row->Id, -1);
            }
        }
    }
    RefreshSkillsTotalAtkStatsEnhance();
}

std::int64_t DataMgrSkill::GeSkillAtkEnhance(int skillId) const
{
    const Cfg::Battle::CfgSkill* row = SkillRow(skillId);
    return row ? row->OwnedEffect.GetValue(GetSkillLevel(skillId)) : 0;
}

void DataMgrSkill::RefreshSkillsTotalAtkStatsEnhance()
{
    SkillAtkStatsEnhance = 0;
    for (const auto& [skillId, level] : Skills().SkillsLevel)
    {
        if (SkillRow(skillId) == nullptr)
        {
            Log::Error(Platform::Format::Composite(
                "RefreshSkillsTotalAtkStatsEnhance: TbSkill has no skill {0}; it is left out", skillId));
            continue;
        }
        SkillAtkStatsEnhance += BigInteger(GeSkillAtkEnhance(skillId));
    }
}

void DataMgrSkill::AddShopSkillExp(int cnt)
{
    SkillData& skills = Skills();
    const int oldExp = skills.ShopSkillExp;
    skills.ShopSkillExp += cnt;
    ShopExpUpdateEvent::SendEventMessage(ShopExpUpdateEvent::ShopSummonType::Skill, oldExp, skills.ShopSkillExp, cnt);
    RankingScoreHandleEvent::Final(Cfg::RankActivity::SkillScoreRank,
                                   static_cast<std::uint64_t>(std::max(skills.ShopSkillExp, 0)));
}

int DataMgrSkill::GetShopSkillExp() const
{
    return Skills().ShopSkillExp;
}

void DataMgrSkill::SetUsingSkill(int index, int skillId)
{
    auto& slots = Skills().UsingSkillIds;
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
    {
        Log::Error(Platform::Format::Composite("SetUsingSkill: no skill site {0} (the record holds {1})", index,
                                               slots.size()));
        return;
    }
    slots[static_cast<std::size_t>(index)] = skillId;
    UsingSkillChangeEvent::SendEventMessage(index, skillId);
}

ShardLevels::AdSites DataMgrSkill::GetSkillSiteAdUnlockedInfo() const
{
    const Cfg::Global::CfgCommon* common = Common();
    return common ? ShardLevels::AdSiteInfo(common->SkillSiteAdLockCfgs) : ShardLevels::AdSites{};
}

Cfg::LockCfg DataMgrSkill::GetSkillSiteAdLockCfg(int index) const
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr || index < 0 || static_cast<std::size_t>(index) >= common->SkillSiteAdLockCfgs.size())
    {
        Log::Error(Platform::Format::Composite("GetSkillSiteAdLockCfg: no extra skill site {0}", index));
        return {};
    }
    return common->SkillSiteAdLockCfgs[static_cast<std::size_t>(index)];
}

void DataMgrSkill::SendSkillUnlockTips(int index) const
{
    const Cfg::Global::CfgCommon* common = Common();
    std::string tip;
    if (index == 0)
    {
        tip = ShardLevels::FeatureLockTip(Cfg::SystemUnLockType::Skill);
    }
    else if (index == 6)
    {
        tip = ShardLevels::FeatureLockTip(Cfg::SystemUnLockType::Weapon);
    }
    else if (index >= 7)
    {
        tip = ShardLevels::FeatureLockTip(Cfg::SystemUnLockType::Armor);
    }
    else if (common != nullptr && index > 0 && static_cast<std::size_t>(index) < common->SkillSiteUnlockStageIds.size())
    {
        tip = ShardLevels::StageTip(common->SkillSiteUnlockStageIds[static_cast<std::size_t>(index)]);
    }
    else
    {
        Log::Error(Platform::Format::Composite("SendSkillUnlockTips: no skill site {0}", index));
        return;
    }
    ShowCommonTipsEvent::SendEventMessage(tip);
}

void DataMgrSkill::RefreshSkillSiteCount()
{
    const Cfg::Global::CfgCommon* common = Common();
    int count = 0;
    if (common != nullptr && !SkillLocked())
    {
        // The highest main stage reached opens skill sites, not the current one.
        count = ShardLevels::OpenSites(common->SkillSiteUnlockStageIds, Core().Data()->MaxMainStageId);
    }
    SkillData& skills = Skills();
    if (skills.UnlockedSkillSiteCount >= count)
    {
        return;
    }
    skills.UnlockedSkillSiteCount = count;
    Core().SaveData(false);
    SkillSiteCountUpdateEvent::SendEventMessage();
    Log::Info("<color=yellow>解锁了技能位</color>");
}

void DataMgrSkill::RefreshSkillRedDot()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    if (dots == nullptr || SkillLocked())
    {
        return;
    }
    if (HasSkillCanUpgrade())
    {
        dots->ShowRedDotNode(RedDotMgr::SlimeSkillUpgradeAll);
    }
    else
    {
        dots->HideRedDotNode(RedDotMgr::SlimeSkillUpgradeAll);
    }
    dots->ResetRedDotNode(RedDotMgr::SkillUnlock);
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const Cfg::Battle::CfgSkill* row : table->DataList())
        {
            if (row->LockCfg.LockType != Cfg::LockType::None && !unlocks->CheckItemIsUnlocked(row->LockCfg))
            {
                dots->ShowRedDotNode(RedDotMgr::SkillUnlock, static_cast<RedDotType>(row->LockCfg.LockType));
            }
        }
    }
    const ShardLevels::AdSites sites = GetSkillSiteAdUnlockedInfo();
    if (sites.Unlocked < sites.Total &&
        GetSkillSiteAdLockCfg(sites.Unlocked).FrontId - 1 < Skills().UnlockedSkillSiteCount)
    {
        dots->ShowRedDotNode(RedDotMgr::SkillUnlock, RedDotType::Ad);
    }
}

void DataMgrSkill::InitSkill()
{
    RefreshSkillRedDot();
    RefreshSkillsTotalAtkStatsEnhance();
    auto& group = Core().eventGroup;
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnSkillMgrHandleMessage(m); });
    group.Add<MultiPropsNumUpdateEvent>([this](MultiPropsNumUpdateEvent& m) { OnSkillMgrHandleMessage(m); });
    group.Add<Battle::StagePassedEvent>([this](Battle::StagePassedEvent& m) { OnSkillMgrHandleMessage(m); });
    group.Add<SystemUnLockChange>([this](SystemUnLockChange& m) { OnSkillMgrHandleMessage(m); });
    group.Add<SkillSiteCountUpdateEvent>([this](SkillSiteCountUpdateEvent& m) { OnSkillMgrHandleMessage(m); });
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnSkillMgrHandleMessage(m); });
}

void DataMgrSkill::SetSkillInitialData()
{
    Core().Data()->SkillData = SkillData{};
}

void DataMgrSkill::OnSkillMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr || message.Cfg->Type != PropsType::Skill)
    {
        return;
    }
    const int id = message.Cfg->Index;
    auto& levels = Skills().SkillsLevel;
    if (!levels.contains(id))
    {
        levels[id] = 1;
        SkillUnlockEvent::SendEventMessage(id);
    }
    RefreshSkillRedDot();
    if (!message.IsMultiple)
    {
        RefreshSkillsTotalAtkStatsEnhance();
        SkillStatsEnhanceUpdateEvent::SendEventMessage();
    }
}

void DataMgrSkill::OnSkillMgrHandleMessage(const MultiPropsNumUpdateEvent&)
{
    RefreshSkillsTotalAtkStatsEnhance();
    SkillStatsEnhanceUpdateEvent::SendEventMessage();
}

void DataMgrSkill::OnSkillMgrHandleMessage(const Battle::StagePassedEvent&)
{
    RefreshSkillSiteCount();
}

void DataMgrSkill::OnSkillMgrHandleMessage(const SystemUnLockChange&)
{
    RefreshSkillSiteCount();
}

void DataMgrSkill::OnSkillMgrHandleMessage(const SkillSiteCountUpdateEvent&)
{
    RefreshSkillRedDot();
}

void DataMgrSkill::OnSkillMgrHandleMessage(const RankingInfosUpdateEvent& message)
{
    if (message.IsInit)
    {
        RankingScoreHandleEvent::Final(Cfg::RankActivity::SkillScoreRank,
                                       static_cast<std::uint64_t>(std::max(Skills().ShopSkillExp, 0)));
    }
}

}  // namespace Ostrand::Game
