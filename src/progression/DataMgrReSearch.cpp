#include "progression/DataMgrReSearch.h"

namespace Ostrand::Game
{

void DataMgrReSearch::InitReSearch() {}

void DataMgrReSearch::SetReSearchInitialData() {}

}  // namespace Ostrand::Game
