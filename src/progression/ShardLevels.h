#pragma once

#include <string>
#include <vector>

#include "config/enums/SystemUnLockType.h"
#include "config/shared/LockCfg.h"

namespace Ostrand::Game
{

// The shard rules pets and skills share: levels bought along the shard-cost bands, and the sites that
// open with the main stage or an ad.
namespace ShardLevels
{

// Levels added and shards spent by one walk.
struct Walk
{
    int AddedLevels = 0;
    int Cost = 0;
};

// The shards that buy the level after `level`: the first band in ascending Id holding level + 1,
// -1 when none does (the last level).
int NextCost(int level);

// Buys levels from `level` with `shards`, band after band in ascending Id, while the next level lies
// in the band and the shards cover it; at most `maxAddedLevel` levels (-1: no limit). A band priced at
// 0 or less ends the walk: it would hand out levels for nothing.
Walk WalkLevels(int level, int shards, int maxAddedLevel);

// How many normal sites `stageId` opens: entry i of the ascending stage list opens site i + 1.
int OpenSites(const std::vector<int>& unlockStageIds, int stageId);

// (unlocked, locked, total) of the extra sites.
struct AdSites
{
    int Unlocked = 0;
    int Locked = 0;
    int Total = 0;
};
AdSites AdSiteInfo(const std::vector<Cfg::LockCfg>& locks);

// The lock tip of a feature; the stage tip (text 560001 with the stage's degree name, chapter and
// level) of a main stage.
std::string FeatureLockTip(Cfg::SystemUnLockType type);
std::string StageTip(int stageId);

}  // namespace ShardLevels

}  // namespace Ostrand::Game
