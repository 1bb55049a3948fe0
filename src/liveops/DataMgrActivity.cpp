#include "liveops/DataMgrActivity.h"

namespace Ostrand::Game
{

void DataMgrActivity::InitActivity() {}

void DataMgrActivity::SetActivityData() {}

}  // namespace Ostrand::Game
