#include "liveops/DataMgrActivity.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrActivity::InitActivity()
{
    Platform::StandIn("DataMgrActivity", "InitActivity");
}

void DataMgrActivity::SetActivityData()
{
    Platform::StandIn("DataMgrActivity", "SetActivityData");
}

void DataMgrActivity::RefActivityRedPoint()
{
    Platform::StandIn("DataMgrActivity", "RefActivityRedPoint");
}

}  // namespace Ostrand::Game
