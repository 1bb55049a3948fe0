#include "progression/DataMgrCombine.h"

namespace Ostrand::Game
{

void DataMgrCombine::InitCombineStats() {}

void DataMgrCombine::SetCombineInitialData() {}

}  // namespace Ostrand::Game
