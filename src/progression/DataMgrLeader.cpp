#include "progression/DataMgrLeader.h"

namespace Ostrand::Game
{

void DataMgrLeader::InitLeader() {}

void DataMgrLeader::SetLeaderInitialData() {}

}  // namespace Ostrand::Game
