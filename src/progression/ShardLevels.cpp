/*
 * Prices levels along the shard-cost bands, counts open sites and builds lock tips. NextCost and
 * WalkLevels both read the table through Bands(), which keeps a sorted copy and refreshes it when
 * the rows change, so both meet the bands in the same order. The other functions keep no state of
 * their own.
 */
#include "progression/ShardLevels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// What the walks read of a band.
struct Band
{
    std::int32_t Id = 0;
    Cfg::Interval LevelRange;
    std::int32_t Cost = 0;

    static Band Of(const Cfg::Pet::CfgShardsUpgrade& row) { return {row.Id, row.LevelRange, row.Cost}; }
    // Decides whether the cache is still good. A field added to Band has to be compared here too,
    // or a reload that changes only that field would keep the old rows.
    bool Same(const Band& other) const
    {
        return Id == other.Id && LevelRange.Min == other.LevelRange.Min &&
               LevelRange.Max == other.LevelRange.Max && Cost == other.Cost;
    }
};

// The bands in ascending Id, whatever order the data lists them in; sorted once per table load, the
// badges ask on every prop change. A load is told by the rows themselves, not by the table's
// address, which a table loaded after another one went may take again: the cache is kept while the
// table lists the same bands in the same order.
const std::vector<Band>& Bands()
{
    // The first list keeps the table's own order for the comparison, the second the order by Id
    // for the walks. Comparing against the sorted one would miss on every call whenever the table
    // is not listed by Id.
    struct Sorted
    {
        std::vector<Band> listed;
        std::vector<Band> rows;
    };
    static Sorted sorted;
    static const std::vector<Band> none;
    auto* table = Cfg::Pet::TbShardsUpgrade::Instance();
    if (table == nullptr)
    {
        return none;
    }
    const auto& list = table->DataList();
    bool same = list.size() == sorted.listed.size();
    for (std::size_t i = 0; same && i < list.size(); ++i)
    {
        same = sorted.listed[i].Same(Band::Of(*list[i]));
    }
    if (!same)
    {
        sorted.listed.clear();
        for (const Cfg::Pet::CfgShardsUpgrade* row : list)
        {
            sorted.listed.push_back(Band::Of(*row));
        }
        sorted.rows = sorted.listed;
        std::sort(sorted.rows.begin(), sorted.rows.end(),
                  [](const Band& a, const Band& b) { return a.Id < b.Id; });
    }
    // The reference points into the static cache, whose contents a later call may replace after a
    // reload, so use it at once and do not keep it.
    return sorted.rows;
}

}  // namespace

int NextCost(int level)
{
    for (const Band& band : Bands())
    {
        if (band.LevelRange.IfInRange(level + 1))
        {
            return band.Cost;
        }
    }
    return -1;
}

// For example, from level 9 with 20 shards and no limit, where one band holds 10 at cost 5 and the
// next holds 11 and 12 at cost 8: level 10 leaves 15, level 11 leaves 7, and 7 does not cover
// level 12, so the walk returns 2 levels for 13 shards.
Walk WalkLevels(int level, int shards, int maxAddedLevel)
{
    Walk walk;
    int next = level + 1;
    for (const Band& band : Bands())
    {
        while (band.LevelRange.IfInRange(next) && shards >= band.Cost)
        {
            if (band.Cost <= 0)
            {
                return walk;
            }
            shards -= band.Cost;
            walk.Cost += band.Cost;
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
        // The last entry reached sets the count, so the list has to ascend: {10, 20, 30} at stage
        // 25 gives 2. An empty list gives 0.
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
    // Without the unlock manager no site counts as unlocked, so Locked equals Total.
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
    // An unloaded stage table and an unknown id end the same way: an error in the log and an empty
    // tip.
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
