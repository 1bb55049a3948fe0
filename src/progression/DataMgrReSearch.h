#pragma once

#include <cstdint>

#include "config/research/CfgReSearch.h"
#include "core/data/DataMgrFamily.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// Research nodes: one timed level at a time, shortened by the VIP card. A part of DataMgr.
class DataMgrReSearch : public DataMgrFamily
{
public:
    // The pending badge re-check of a running research; one at a time.
    static constexpr const char* ReSearchRedPointCallId = "DataMgr.ReSearchRedPoint";

    // 0 for a node never researched.
    int GetReSearchLevel(int id) const;
    // Every prerequisite node is at its top level.
    bool ReSearchIsUnlock(const Cfg::ReSearch::CfgReSearch& cfgReSearch) const;
    bool ReSearchIsMaxLevel(int id) const;
    // Starts a research now; the window has paid for it.
    void ReSearchIng(int id);
    bool IsReSearching() const;
    // Seconds left of the running research; 0 or less: finished.
    std::int64_t GetReSearchCompleteTime() const;
    // A research duration after the VIP card's cut.
    std::int64_t GetReSearchAdditionTime(std::int64_t nextTime) const;
    // Ends the running research and raises the node one level, never past its top.
    void AddReSearchLevel(int id);
    // Forgets every level and the running research; nothing is saved, sent or refreshed.
    void ReSearchReset();
    void RefReSearchAddition();
    void RefReSearchRedPoint();
    // The mine, a start or a level-up may change the badge.
    void OnMineInfoChangeEvent();
    void InitReSearch();
    void SetReSearchInitialData();

    // Stat caches of the final stats: research ratios (the mine and research stats read as they are)
    // and values by stat.
    StatsMap ReSearchRatioStats;
    StatsMap ReSearchValueStats;

private:
    AccountData::Map<int, int>& Levels() const;
};

}  // namespace Ostrand::Game
