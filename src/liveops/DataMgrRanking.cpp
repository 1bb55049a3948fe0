#include "liveops/DataMgrRanking.h"

namespace Ostrand::Game
{

void DataMgrRanking::InitRankingData() {}

void DataMgrRanking::SetRankingInitialData() {}

void DataMgrRanking::OnRankingMgrUpdate() {}

}  // namespace Ostrand::Game
