#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/RankActivity.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgCommon.h"
#include "config/shared/LockCfg.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/ShopEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/BigInteger.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/OrderedMap.h"
#include "progression/ShardLevels.h"

namespace Ostrand::Game
{

// The rules the shard-levelled card families (pets, skills) share over their record: levels by id,
// the placed ids, the shop exp and the opened site count. Each family keeps its own names, events and
// log lines and passes them in.
namespace CardFamily
{

using Levels = Platform::OrderedMap<int, int>;
using StageIds = std::vector<std::int32_t> Cfg::Global::CfgCommon::*;
using AdLocks = std::vector<Cfg::LockCfg> Cfg::Global::CfgCommon::*;

// True also while the unlock manager is missing: nothing of the feature is offered then.
bool FeatureLocked(Cfg::SystemUnLockType feature);

// 1 for an id not owned.
int LevelOf(const Levels& levels, int id);
bool IsPlaced(const std::vector<int>& slots, int id);

template <class CanUpgrade>
bool AnyCanUpgrade(const Levels& levels, CanUpgrade canUpgrade)
{
    for (const auto& [id, level] : levels)
    {
        if (canUpgrade(id))
        {
            return true;
        }
    }
    return false;
}

// Buys the levels the held shards pay, spends them and saves; the new level, 0 when none is bought.
int BuyLevels(DataMgrCore& core, Levels& levels, Cfg::PropsType type, PropsDeltaType deltaType, int id,
              int maxAddedLevel);

// Sums `valueOf` over the owned ids; an id the table lacks is logged with `missingFormat` and left out.
template <class HasRow, class ValueOf>
Platform::BigInteger OwnedTotal(const Levels& levels, HasRow hasRow, ValueOf valueOf, std::string_view missingFormat)
{
    Platform::BigInteger total = 0;
    for (const auto& [id, level] : levels)
    {
        if (!hasRow(id))
        {
            Platform::Log::Error(Platform::Format::Composite(missingFormat, id));
            continue;
        }
        total += valueOf(id);
    }
    return total;
}

void AddShopExp(int& shopExp, int cnt, ShopExpUpdateEvent::ShopSummonType summon, Cfg::RankActivity rank);
void SendShopExpScore(int shopExp, Cfg::RankActivity rank);

// Refuses an index outside the stored list with `errorFormat` ({0} index, {1} list length).
bool PlaceInSlot(std::vector<int>& slots, int index, int id, std::string_view errorFormat);

ShardLevels::AdSites AdSiteInfo(AdLocks locks);
// An index outside the list is logged with `errorFormat` and answers an empty lock.
Cfg::LockCfg AdLockCfgAt(AdLocks locks, int index, std::string_view errorFormat);

// The tip of site `index`: the feature lock where `featureLock` names one, else the stage that opens
// the site. No tip for an unknown site: it is logged with `errorFormat`.
void SendSiteUnlockTip(int index, std::optional<Cfg::SystemUnLockType> featureLock, StageIds stages,
                       std::string_view errorFormat);

// Raises the opened site count to what `stageId` opens while the feature is unlocked, and saves; true
// when it rose. The count never falls.
bool RaiseSiteCount(DataMgrCore& core, int& unlockedSiteCount, Cfg::SystemUnLockType feature, StageIds stages,
                    int stageId);

// The dots of a family: its upgrade-all dot, then an unlock dot per locked table row, then the ad dot
// when the next extra site stands right after the opened ones.
template <class Table, class HasCanUpgrade, class OpenedSites>
void RefreshDots(Cfg::SystemUnLockType feature, const std::string& upgradeAllNode, const std::string& unlockNode,
                 AdLocks adLocks, std::string_view adErrorFormat, HasCanUpgrade hasCanUpgrade,
                 OpenedSites openedSites)
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    if (dots == nullptr || FeatureLocked(feature))
    {
        return;
    }
    if (hasCanUpgrade())
    {
        dots->ShowRedDotNode(upgradeAllNode);
    }
    else
    {
        dots->HideRedDotNode(upgradeAllNode);
    }
    dots->ResetRedDotNode(unlockNode);
    if (auto* table = Table::Instance())
    {
        for (const auto* row : table->DataList())
        {
            if (row->LockCfg.LockType != Cfg::LockType::None && !unlocks->CheckItemIsUnlocked(row->LockCfg))
            {
                dots->ShowRedDotNode(unlockNode, static_cast<RedDotType>(row->LockCfg.LockType));
            }
        }
    }
    const ShardLevels::AdSites sites = AdSiteInfo(adLocks);
    if (sites.Unlocked < sites.Total &&
        AdLockCfgAt(adLocks, sites.Unlocked, adErrorFormat).FrontId - 1 < openedSites())
    {
        dots->ShowRedDotNode(unlockNode, RedDotType::Ad);
    }
}

}  // namespace CardFamily

}  // namespace Ostrand::Game
