#include "progression/ShardLevels.h"

#include <algorithm>

#include "config/battle/CfgMainStage.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game::ShardLevels
{

namespace
{

// The bands in ascending Id, whatever order the data lists them in.
std::vector<const Cfg::Pet::CfgShardsUpgrade*> Bands()
{
    std::vector<const Cfg::Pet::CfgShardsUpgrade*> rows;
    if (auto* table = Cfg::Pet::TbShardsUpgrade::Instance())
    {
        rows = table->DataList();
    }
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
    return rows;
}

}  // namespace

int NextCost(int level)
{
    for (const Cfg::Pet::CfgShardsUpgrade* band : Bands())
    {
        if (band->LevelRange.IfInRange(level + 1))
        {
            return band->Cost;
        }
    }
    return -1;
}

Walk WalkLevels(int level, int shards, int maxAddedLevel)
{
    Walk walk;
    int next = level + 1;
    for (const Cfg::Pet::CfgShardsUpgrade* band : Bands())
    {
        while (band->LevelRange.IfInRange(next) && shards >= band->Cost)
        {
            if (band->Cost <= 0)
            {
                return walk;
            }
            shards -= band->Cost;
            walk.Cost += band->Cost;
            ++walk.AddedLevels;
            next = level + 1 + walk.AddedLevels;
            if (maxAddedLevel != -1 && walk.AddedLevels >= maxAddedLevel)
            {
                return walk;
            }
        }
    }
    return walk;
}

int OpenSites(const std::vector<int>& unlockStageIds, int stageId)
{
    int count = 0;
    for (std::size_t i = 0; i < unlockStageIds.size(); ++i)
    {
        if (stageId >= unlockStageIds[i])
        {
            count = static_cast<int>(i) + 1;
        }
    }
    return count;
}

AdSites AdSiteInfo(const std::vector<Cfg::LockCfg>& locks)
{
    AdSites sites;
    sites.Total = static_cast<int>(locks.size());
    if (const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance())
    {
        for (const Cfg::LockCfg& lock : locks)
        {
            sites.Unlocked += unlocks->CheckItemIsUnlocked(lock) ? 1 : 0;
        }
    }
    sites.Locked = sites.Total - sites.Unlocked;
    return sites;
}

std::string FeatureLockTip(Cfg::SystemUnLockType type)
{
    std::string tip;
    int guideIndex = 0;
    if (const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance())
    {
        unlocks->CheckSystemIsLocked(type, tip, guideIndex);
    }
    return tip;
}

std::string StageTip(int stageId)
{
    auto* stages = Cfg::Battle::TbMainStage::Instance();
    const Cfg::Battle::CfgMainStage* stage = stages ? stages->GetOrDefault(stageId) : nullptr;
    if (stage == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("TbMainStage has no stage {0}: no site tip", stageId));
        return {};
    }
    return Platform::Format::Composite(L10nHelper::GetLanguage(SystemUnLockMgr::StageTipId),
                                       L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)), stage->Chapter,
                                       stage->Level);
}

}  // namespace Ostrand::Game::ShardLevels
