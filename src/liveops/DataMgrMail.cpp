#include "liveops/DataMgrMail.h"

#include "config/purchase/CfgShopItem.h"
#include "platform/Format.h"
#include "platform/Log.h"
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

void DataMgrMail::AddClientShopMail(const Cfg::Purchase::CfgShopItem& cfgShopItem)
{
    Platform::StandIn("DataMgrMail", "AddClientShopMail");
    // Until mails are kept, each reissue is at least on the record of the log.
    Platform::Log::Info(Platform::Format::Composite("AddClientShopMail {0} (not kept)", cfgShopItem.Id));
}

}  // namespace Ostrand::Game
