/*
 * Keeps the skill part of the account record (levels, placed skills, open sites, shop exp) and the
 * ATK bonus cached from it. The shared rules sit in CardFamily; the methods here hand it the
 * matching field of Skills() together with the skill tables, locks and log texts. InitSkill
 * computes the red dots and the cache, then subscribes the message handlers, which chain: a passed
 * stage may raise the site count, and that event redraws the dots. SkillAtkStatsEnhance does not
 * follow SkillsLevel by itself, so a change of levels must be followed by
 * RefreshSkillsTotalAtkStatsEnhance.
 */
#include "progression/DataMgrSkill.h"

#include "config/LoadedRows.h"
#include "config/battle/CfgSkill.h"
#include "config/global/CfgCommon.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Log.h"
#include "progression/CardFamily.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

// Callers test the result for null before they read the row.
const Cfg::Battle::CfgSkill* SkillRow(int skillId)
{
    return Cfg::LoadedRow<Cfg::Battle::TbSkill>(skillId);
}

// A pointer to the member, not the list itself, so it can be a constant before the settings are
// loaded.
constexpr CardFamily::AdLocks SkillAdLocks = &Cfg::Global::CfgCommon::SkillSiteAdLockCfgs;
constexpr std::string_view SkillAdLockError = "GetSkillSiteAdLockCfg: no extra skill site {0}";

// The sites whose tip is a feature's own lock rather than a stage.
std::optional<Cfg::SystemUnLockType> SiteFeatureLock(int index)
{
    // Sites 1 to 5 match none of the tests and give an empty result, which sends the tip to the
    // stage list. A negative index ends there too.
    if (index == 0)
    {
        return Cfg::SystemUnLockType::Skill;
    }
    if (index == 6)
    {
        return Cfg::SystemUnLockType::Weapon;
    }
    if (index >= 7)
    {
        return Cfg::SystemUnLockType::Armor;
    }
    return std::nullopt;
}

}  // namespace

// Creates an empty record on first access, even from const getters, so callers never meet a
// missing one. The reference points into the account data: writes through it change the record
// directly.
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
    return CardFamily::LevelOf(Skills().SkillsLevel, id);
}

bool DataMgrSkill::CheckSkillIsOwned(int id) const
{
    return Skills().SkillsLevel.contains(id);
}

// The count of the skill's prop, which serves as its shards. Upgrades are paid from this same
// count.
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
    return CardFamily::IsPlaced(Skills().UsingSkillIds, skillId);
}

// The cost > 0 test is what stops a finished skill: at the last level the cost is -1, and 0 shards
// >= -1 would otherwise pass. With 12 shards and a cost of 10 the result is true, with 9 it is
// false.
bool DataMgrSkill::CheckSkillCanUpgrade(int id) const
{
    const auto [shards, cost] = GetSkillUpgradeInfo(id);
    return cost > 0 && shards >= cost;
}

bool DataMgrSkill::HasSkillCanUpgrade() const
{
    return CardFamily::AnyCanUpgrade(Skills().SkillsLevel,
                                     [this](int skillId) { return CheckSkillCanUpgrade(skillId); });
}

void DataMgrSkill::UpgradeSkillLevel(int id, int maxAddedLevel)
{
    const int newLevel = CardFamily::BuyLevels(Core(), Skills().SkillsLevel, PropsType::Skill,
                                               PropsDeltaType::Cost_SkillUpgrade, id, maxAddedLevel);
    // A result of 0 means no level was bought, so neither the cache nor the listeners need to hear
    // of it.
    if (newLevel == 0)
    {
        return;
    }
    // Refreshed before the event, so a listener that reads SkillAtkStatsEnhance finds the bonus of
    // the new level.
    RefreshSkillsTotalAtkStatsEnhance();
    SkillUpgradeEvent::SendEventMessage(id, newLevel);
}

void DataMgrSkill::UpgradeAllSkillLevelToMax()
{
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const Cfg::Battle::CfgSkill* row : table->DataList())
        {
            // CheckSkillCanUpgrade filters first, so UpgradeSkillLevel and its event run just for
            // skills with enough shards for at least one level.
            if (row->Valid && CheckSkillCanUpgrade(row->Id))
            {
                UpgradeSkillLevel(row->Id, -1);
            }
        }
    }
    RefreshSkillsTotalAtkStatsEnhance();
}

// The level of a skill not owned reads as 1, so this gives its level 1 bonus rather than 0. Only a
// missing row gives 0; callers that want owned skills must choose the ids themselves.
std::int64_t DataMgrSkill::GeSkillAtkEnhance(int skillId) const
{
    const Cfg::Battle::CfgSkill* row = SkillRow(skillId);
    return row ? row->OwnedEffect.GetValue(GetSkillLevel(skillId)) : 0;
}

// Rebuilds the sum from the owned skills instead of adding a difference, so repeated calls are
// harmless. The row test is separate from the value because GeSkillAtkEnhance returns 0 for a
// missing row, which would pass as a real bonus of 0 and go unlogged.
void DataMgrSkill::RefreshSkillsTotalAtkStatsEnhance()
{
    SkillAtkStatsEnhance = CardFamily::OwnedTotal(
        Skills().SkillsLevel, [](int skillId) { return SkillRow(skillId) != nullptr; },
        [this](int skillId) { return BigInteger(GeSkillAtkEnhance(skillId)); },
        "RefreshSkillsTotalAtkStatsEnhance: TbSkill has no skill {0}; it is left out");
}

void DataMgrSkill::AddShopSkillExp(int cnt)
{
    CardFamily::AddShopExp(Skills().ShopSkillExp, cnt, ShopExpUpdateEvent::ShopSummonType::Skill,
                           Cfg::RankActivity::SkillScoreRank);
}

int DataMgrSkill::GetShopSkillExp() const
{
    return Skills().ShopSkillExp;
}

void DataMgrSkill::SetUsingSkill(int index, int skillId)
{
    // A refused index changes nothing and sends no event.
    if (!CardFamily::PlaceInSlot(Skills().UsingSkillIds, index, skillId,
                                 "SetUsingSkill: no skill site {0} (the record holds {1})"))
    {
        return;
    }
    UsingSkillChangeEvent::SendEventMessage(index, skillId);
}

ShardLevels::AdSites DataMgrSkill::GetSkillSiteAdUnlockedInfo() const
{
    return CardFamily::AdSiteInfo(SkillAdLocks);
}

Cfg::LockCfg DataMgrSkill::GetSkillSiteAdLockCfg(int index) const
{
    return CardFamily::AdLockCfgAt(SkillAdLocks, index, SkillAdLockError);
}

void DataMgrSkill::SendSkillUnlockTips(int index) const
{
    CardFamily::SendSiteUnlockTip(index, SiteFeatureLock(index), &Cfg::Global::CfgCommon::SkillSiteUnlockStageIds,
                                  "SendSkillUnlockTips: no skill site {0}");
}

// Reads the stage from the record, not from a message, so both a passed stage and a changed system
// lock can call it. The sender of StagePassedEvent must therefore have stored MaxMainStageId
// already, as UpdateMainStageWave does.
void DataMgrSkill::RefreshSkillSiteCount()
{
    // The highest main stage reached opens skill sites, not the current one.
    if (!CardFamily::RaiseSiteCount(Core(), Skills().UnlockedSkillSiteCount, Cfg::SystemUnLockType::Skill,
                                    &Cfg::Global::CfgCommon::SkillSiteUnlockStageIds, Core().Data()->MaxMainStageId))
    {
        return;
    }
    SkillSiteCountUpdateEvent::SendEventMessage();
    Log::Info("<color=yellow>解锁了技能位</color>");
}

void DataMgrSkill::RefreshSkillRedDot()
{
    CardFamily::RefreshDots<Cfg::Battle::TbSkill>(
        Cfg::SystemUnLockType::Skill, RedDotMgr::SlimeSkillUpgradeAll, RedDotMgr::SkillUnlock, SkillAdLocks,
        SkillAdLockError, [this] { return HasSkillCanUpgrade(); }, [this] { return Skills().UnlockedSkillSiteCount; });
}

// The handlers capture this, so the object must outlive their stay in eventGroup.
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
    // A skill becomes owned at level 1 with the first message about its prop. Later messages find
    // the id and leave its level alone.
    if (!levels.contains(id))
    {
        levels[id] = 1;
        SkillUnlockEvent::SendEventMessage(id);
    }
    RefreshSkillRedDot();
    // In a batch the stat refresh is left to the MultiPropsNumUpdateEvent handler, so ten skills
    // gained together need one recount instead of ten. The level and the red dots are still
    // handled per prop.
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
    // Only the first ranking data needs the stored exp sent; later gains are passed on through
    // AddShopSkillExp.
    if (message.IsInit)
    {
        CardFamily::SendShopExpScore(Skills().ShopSkillExp, Cfg::RankActivity::SkillScoreRank);
    }
}

}  // namespace Ostrand::Game
