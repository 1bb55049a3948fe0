#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Rankings: scores, rewards and the ranking timers. A part of DataMgr.
class DataMgrRanking : public DataMgrFamily
{
public:
    void InitRankingData();
    void SetRankingInitialData();
    void OnRankingMgrUpdate();
};

}  // namespace Ostrand::Game
