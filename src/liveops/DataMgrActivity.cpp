#include "liveops/DataMgrActivity.h"

namespace Ostrand::Game
{

void DataMgrActivity::InitActivity() {}

void DataMgrActivity::SetActivityData() {}

void DataMgrActivity::RefActivityRedPoint() {}

}  // namespace Ostrand::Game
