/*
 * Runs one research at a time: ReSearchIng stores the node and its start time,
 * GetReSearchCompleteTime works out the seconds left, and AddReSearchLevel clears the running
 * state and raises the level. A running id of 0 means that nothing runs. The levels feed two stat
 * caches. The badge shows for a finished research or, with none running, for a node that can be
 * paid for now; during a research a delayed call repeats the check when the time is up.
 */
#include "progression/DataMgrReSearch.h"

#include <cmath>

#include "config/enums/PropsType.h"
#include "config/enums/SystemUnLockType.h"
#include "core/events/GrowthEvents.h"
#include "core/events/MineEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::ReSearch::CfgReSearch;
using Platform::Log;

namespace
{

const CfgReSearch* Row(int id)
{
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    return table ? table->GetOrDefault(id) : nullptr;
}

// Without an unlock manager the feature counts as locked: the caches stay empty and the badge is
// hidden.
bool FeatureUnlocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Research);
}

// The re-check fires on the manager of its time, which may be gone by then.
void RefReSearchRedPointLater()
{
    // With no manager, or one of another type, the cast gives null and the late call does nothing.
    if (auto* research = dynamic_cast<DataMgrReSearch*>(DataMgrCore::Instance()))
    {
        research->RefReSearchRedPoint();
    }
}

}  // namespace

AccountData::Map<int, int>& DataMgrReSearch::Levels() const
{
    auto& levels = Core().Data()->ReSearchData;
    if (!levels)
    {
        levels.emplace();
    }
    return *levels;
}

int DataMgrReSearch::GetReSearchLevel(int id) const
{
    const auto& levels = Levels();
    auto it = levels.find(id);
    return it == levels.end() ? 0 : it->second;
}

// A node without prerequisites is open from the start. A prerequisite with no table row never
// counts as topped, so it keeps the node closed.
bool DataMgrReSearch::ReSearchIsUnlock(const CfgReSearch& cfgReSearch) const
{
    for (int front : cfgReSearch.Condition)
    {
        if (!ReSearchIsMaxLevel(front))
        {
            return false;
        }
    }
    return true;
}

bool DataMgrReSearch::ReSearchIsMaxLevel(int id) const
{
    const CfgReSearch* row = Row(id);
    return row != nullptr && GetReSearchLevel(id) >= row->MaxLevel;
}

// Replaces whatever was running. No event is sent here; the badge follows ReSearchStartEvent,
// which InitReSearch listens for.
void DataMgrReSearch::ReSearchIng(int id)
{
    AccountData* data = Core().Data();
    data->ReSearchIngId = id;
    data->ReSearchIngStarTime = static_cast<int>(TimeHelper::GetTimeStamp());
    Core().SaveData(false);
}

bool DataMgrReSearch::IsReSearching() const
{
    return Core().Data()->ReSearchIngId != 0;
}

std::int64_t DataMgrReSearch::GetReSearchAdditionTime(std::int64_t nextTime) const
{
    if (!Family<DataMgrShop>().IsBuyVipCard())
    {
        return nextTime;
    }
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    return nextTime - static_cast<std::int64_t>(std::nearbyint(static_cast<double>(nextTime) * 0.2));
}

std::int64_t DataMgrReSearch::GetReSearchCompleteTime() const
{
    const AccountData* data = Core().Data();
    const CfgReSearch* row = Row(data->ReSearchIngId);
    // This 0 reads as finished, so ask IsReSearching first to tell an idle state from a completed
    // one.
    if (row == nullptr)
    {
        return 0;
    }
    // The time belongs to the level being reached, hence the + 1. The card is asked about on each
    // call, so owning it shortens a research already running.
    const std::int64_t duration = GetReSearchAdditionTime(row->TimeCost.GetValue(GetReSearchLevel(row->Id) + 1));
    // With a duration of 2880, a start at 1000 and the clock at 3000, 880 seconds are left; from
    // 3880 on the result is 0 or less.
    return duration + data->ReSearchIngStarTime - TimeHelper::GetTimeStamp();
}

void DataMgrReSearch::AddReSearchLevel(int id)
{
    AccountData* data = Core().Data();
    // Cleared before the row is looked up, so an id without a row still ends the running research.
    // The time left is not checked here.
    data->ReSearchIngId = 0;
    data->ReSearchIngStarTime = 0;
    const CfgReSearch* row = Row(id);
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("AddReSearchLevel: TbReSearch has no row {0}", id));
    }
    else if (GetReSearchLevel(id) < row->MaxLevel)
    {
        ++Levels()[id];
    }
    // The caches are rebuilt before the event, so a listener reads stats that include the new
    // level.
    RefReSearchAddition();
    ReSearchUpgradeEvent::SendEventMessage();
    Core().SaveData(false);
}

void DataMgrReSearch::ReSearchReset()
{
    AccountData* data = Core().Data();
    Levels().clear();
    data->ReSearchIngId = 0;
    data->ReSearchIngStarTime = 0;
}

void DataMgrReSearch::RefReSearchAddition()
{
    // Cleared ahead of the lock test, so a locked feature leaves no bonus from an earlier call.
    ReSearchRatioStats.clear();
    ReSearchValueStats.clear();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    if (!FeatureUnlocked() || table == nullptr)
    {
        return;
    }
    for (const CfgReSearch* row : table->DataList())
    {
        const int level = GetReSearchLevel(row->Id);
        // A level counts only while the node's prerequisites stand at their top. Should a table
        // raise a prerequisite's MaxLevel above the stored level, the bonus waits until that level
        // is reached.
        if (level <= 0 || !ReSearchIsUnlock(*row))
        {
            continue;
        }
        StatsMap& stats = row->IsRatio ? ReSearchRatioStats : ReSearchValueStats;
        stats[row->Type] += Platform::BigInteger(row->Improvement.GetValue(level));
    }
}

void DataMgrReSearch::RefReSearchRedPoint()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    if (dots == nullptr || table == nullptr)
    {
        return;
    }
    if (!FeatureUnlocked())
    {
        dots->HideRedDotNode(RedDotMgr::ReSearch);
        return;
    }
    // A running research decides the badge alone; the costs of other nodes are not looked at until
    // it ends.
    if (IsReSearching())
    {
        const std::int64_t left = GetReSearchCompleteTime();
        if (left >= 1)
        {
            if (Platform::Engine* engine = Platform::Engine::Current())
            {
                // The pending call is cancelled first, so repeated refreshes keep one re-check. It
                // is due after the seconds left, when the branch below can show the badge.
                engine->Delayed().Cancel(ReSearchRedPointCallId);
                engine->Delayed().Call(static_cast<double>(left), RefReSearchRedPointLater, true,
                                       ReSearchRedPointCallId);
            }
            dots->HideRedDotNode(RedDotMgr::ReSearch);
        }
        else
        {
            dots->ShowRedDotNode(RedDotMgr::ReSearch);
        }
        return;
    }
    const Platform::BigInteger cubes = Core().GetPropsNum(Cfg::PropsType::OreCube, 0);
    for (const CfgReSearch* row : table->DataList())
    {
        const int level = GetReSearchLevel(row->Id);
        // The top-level test comes before the price, so no cost is asked for a level past the
        // last. One affordable node is enough.
        if (ReSearchIsUnlock(*row) && level < row->MaxLevel &&
            cubes >= Platform::BigInteger(row->ResourceCost.GetValue(level + 1)))
        {
            dots->ShowRedDotNode(RedDotMgr::ReSearch);
            return;
        }
    }
    dots->HideRedDotNode(RedDotMgr::ReSearch);
}

void DataMgrReSearch::OnMineInfoChangeEvent()
{
    RefReSearchRedPoint();
}

void DataMgrReSearch::InitReSearch()
{
    Levels();
    AccountData* data = Core().Data();
    // Must run before the first badge refresh: a running id without a row has 0 seconds left and
    // would show as a finished research.
    if (data->ReSearchIngId != 0 && Row(data->ReSearchIngId) == nullptr)
    {
        Log::Warning(Platform::Format::Composite(
            "InitReSearch: the running research {0} has no row in TbReSearch; it is cleared", data->ReSearchIngId));
        data->ReSearchIngId = 0;
        data->ReSearchIngStarTime = 0;
    }
    RefReSearchRedPoint();
    RefReSearchAddition();
    auto& group = Core().eventGroup;
    group.Add<MineTileEvent>([this](MineTileEvent&) { OnMineInfoChangeEvent(); });
    group.Add<ReSearchStartEvent>([this](ReSearchStartEvent&) { OnMineInfoChangeEvent(); });
    group.Add<ReSearchUpgradeEvent>([this](ReSearchUpgradeEvent&) { OnMineInfoChangeEvent(); });
}

// Starts an empty level map whether or not one exists, which forgets the levels held; Levels() is
// the one that keeps them.
void DataMgrReSearch::SetReSearchInitialData()
{
    Core().Data()->ReSearchData.emplace();
}

}  // namespace Ostrand::Game
