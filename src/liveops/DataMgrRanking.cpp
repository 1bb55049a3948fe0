#include "liveops/DataMgrRanking.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrRanking::InitRankingData()
{
    Platform::StandIn("DataMgrRanking", "InitRankingData");
}

void DataMgrRanking::SetRankingInitialData()
{
    Platform::StandIn("DataMgrRanking", "SetRankingInitialData");
}

void DataMgrRanking::OnRankingMgrUpdate()
{
    Platform::StandIn("DataMgrRanking", "OnRankingMgrUpdate");
}

}  // namespace Ostrand::Game
