/*
 * Works out levels, slot placement, shop exp and opened sites for shard-levelled cards, on records
 * the caller owns and passes in by reference. Nothing is kept here between calls. BuyLevels and
 * RaiseSiteCount change the record first and then save through the given DataMgrCore; AddShopExp
 * and PlaceInSlot make no save of their own, so that is left to the caller. Site lists are named
 * by pointers to members of the common settings, which lets one function read whichever list a
 * family uses.
 */
#include "progression/CardFamily.h"

#include <algorithm>
#include <cstddef>

#include "config/LoadedRows.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game::CardFamily
{

using Platform::BigInteger;
using Platform::Log;

bool FeatureLocked(Cfg::SystemUnLockType feature)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(feature);
}

int LevelOf(const Levels& levels, int id)
{
    auto it = levels.find(id);
    return it == levels.end() ? 1 : it->second;
}

bool IsPlaced(const std::vector<int>& slots, int id)
{
    return std::find(slots.begin(), slots.end(), id) != slots.end();
}

int BuyLevels(DataMgrCore& core, Levels& levels, Cfg::PropsType type, PropsDeltaType deltaType, int id,
              int maxAddedLevel)
{
    const int level = LevelOf(levels, id);
    const ShardLevels::Walk walk =
        ShardLevels::WalkLevels(level, core.GetPropsNum(type, id).ToInt32(), maxAddedLevel);
    // Leaving here writes no entry, so an id that was not owned stays out of the levels.
    if (walk.AddedLevels == 0)
    {
        return 0;
    }
    // From the level read: shards held without an entry level from 1, not from 0.
    const int newLevel = level + walk.AddedLevels;
    levels[id] = newLevel;
    // The cost goes in negated, as a spend; the save comes after both the level and the shards
    // have changed.
    core.HandlePropsDelta(type, BigInteger(-walk.Cost), id, false, deltaType);
    core.SaveData(false);
    return newLevel;
}

void AddShopExp(int& shopExp, int cnt, ShopExpUpdateEvent::ShopSummonType summon, Cfg::RankActivity rank)
{
    const int oldExp = shopExp;
    shopExp += cnt;
    // With 40 exp and a `cnt` of 10 this carries 40, 50 and 10; the ranking then gets the total of
    // 50, not the gain.
    ShopExpUpdateEvent::SendEventMessage(summon, oldExp, shopExp, cnt);
    SendShopExpScore(shopExp, rank);
}

void SendShopExpScore(int shopExp, Cfg::RankActivity rank)
{
    // A negative total is sent as 0; cast as it is, -1 would become the largest 64-bit value.
    RankingScoreHandleEvent::Final(rank, static_cast<std::uint64_t>(std::max(shopExp, 0)));
}

bool PlaceInSlot(std::vector<int>& slots, int index, int id, std::string_view errorFormat)
{
    // A slot is only overwritten and the list never grows: with 3 slots, indices 0 to 2 pass and 3
    // is refused. Whether `id` already sits in another slot is not looked at.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
    {
        Log::Error(Platform::Format::Composite(errorFormat, index, slots.size()));
        return false;
    }
    slots[static_cast<std::size_t>(index)] = id;
    return true;
}

ShardLevels::AdSites AdSiteInfo(AdLocks locks)
{
    const Cfg::Global::CfgCommon* common = Cfg::Global::Common();
    return common ? ShardLevels::AdSiteInfo(common->*locks) : ShardLevels::AdSites{};
}

Cfg::LockCfg AdLockCfgAt(AdLocks locks, int index, std::string_view errorFormat)
{
    const Cfg::Global::CfgCommon* common = Cfg::Global::Common();
    if (common == nullptr || index < 0 || static_cast<std::size_t>(index) >= (common->*locks).size())
    {
        Log::Error(Platform::Format::Composite(errorFormat, index));
        return {};
    }
    return (common->*locks)[static_cast<std::size_t>(index)];
}

void SendSiteUnlockTip(int index, std::optional<Cfg::SystemUnLockType> featureLock, StageIds stages,
                       std::string_view errorFormat)
{
    const Cfg::Global::CfgCommon* common = Cfg::Global::Common();
    std::string tip;
    // A feature lock wins, and `index` is then not checked. On the stage path index 0 is refused
    // like one past the end, so stage tips start at site 1.
    if (featureLock)
    {
        tip = ShardLevels::FeatureLockTip(*featureLock);
    }
    else if (common != nullptr && index > 0 && static_cast<std::size_t>(index) < (common->*stages).size())
    {
        tip = ShardLevels::StageTip((common->*stages)[static_cast<std::size_t>(index)]);
    }
    else
    {
        Log::Error(Platform::Format::Composite(errorFormat, index));
        return;
    }
    ShowCommonTipsEvent::SendEventMessage(tip);
}

bool RaiseSiteCount(DataMgrCore& core, int& unlockedSiteCount, Cfg::SystemUnLockType feature, StageIds stages,
                    int stageId)
{
    const Cfg::Global::CfgCommon* common = Cfg::Global::Common();
    // Stays 0 while the feature is locked or the settings are missing, so a count already reached
    // survives both. With 3 stored and 2 worked out, the record stays at 3 and nothing is saved.
    int count = 0;
    if (common != nullptr && !FeatureLocked(feature))
    {
        count = ShardLevels::OpenSites(common->*stages, stageId);
    }
    if (unlockedSiteCount >= count)
    {
        return false;
    }
    unlockedSiteCount = count;
    core.SaveData(false);
    return true;
}

}  // namespace Ostrand::Game::CardFamily
