#include "liveops/DataMgrMail.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrMail::InitMail()
{
    Platform::StandIn("DataMgrMail", "InitMail");
}

void DataMgrMail::SetMailData()
{
    Platform::StandIn("DataMgrMail", "SetMailData");
}

Platform::Task<bool> DataMgrMail::RemoveLimitTimeMail()
{
    Platform::StandIn("DataMgrMail", "RemoveLimitTimeMail");
    co_return false;
}

void DataMgrMail::AddMail()
{
    Platform::StandIn("DataMgrMail", "AddMail");
}

void DataMgrMail::RefMailRedPoint()
{
    Platform::StandIn("DataMgrMail", "RefMailRedPoint");
}

void DataMgrMail::AddClientShopMail(const Cfg::Purchase::CfgShopItem&)
{
    Platform::StandIn("DataMgrMail", "AddClientShopMail");
}

}  // namespace Ostrand::Game
