#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/Task.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::Game
{

// Server and device mails. A part of DataMgr.
class DataMgrMail : public DataMgrFamily
{
public:
    void InitMail();
    void SetMailData();
    // Drops the mails whose end time has passed; true when any was dropped.
    Platform::Task<bool> RemoveLimitTimeMail();
    // Adds the mails of the mail table due today.
    void AddMail();
    void RefMailRedPoint();
    // A device-made mail carrying a shop item's goods.
    void AddClientShopMail(const Cfg::Purchase::CfgShopItem& cfgShopItem);
};

}  // namespace Ostrand::Game
