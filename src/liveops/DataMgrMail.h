#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataMgrFamily.h"
#include "core/record/MailData.h"
#include "platform/Task.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}
namespace Cfg::Output
{
struct CfgMail;
}
namespace ProtoBuf
{
class S2COpMailDatas;
enum ErrorCode : int;
enum MailState : int;
}  // namespace ProtoBuf

namespace Ostrand::Game
{

// Configured, device-made and server mails. A part of DataMgr.
class DataMgrMail : public DataMgrFamily
{
public:
    using OpMailReply = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<ProtoBuf::S2COpMailDatas>>;

    static constexpr int NoSaveTimeSeconds = 315360000;
    static constexpr const char* PlainMailTitle = "普通邮件";
    static constexpr const char* ReissueText = "补发奖励";

    // Server mails from the login reply, and the device-mail listener (added once per manager).
    void InitMail();
    void SetMailData();
    // Drops the mails whose end time has passed; true when any was dropped.
    Platform::Task<bool> RemoveLimitTimeMail();
    // Drops every taken mail.
    Platform::Task<void> RemoveSeeMail();
    // Adds the mails of the mail table due today.
    void AddMail();
    bool RefMailRedPoint();
    // The mails the mail window shows: ad mails first, then oldest first.
    std::vector<CMailData*>& GenShowMailData();
    // Marks the mail taken (on the server first for a server mail); true when the caller may grant.
    Platform::Task<bool> ReceiveMail(CMailData& mailData);
    Platform::Task<OpMailReply> RequestOpMail(std::vector<std::string> ids, ProtoBuf::MailState state);
    // A device-made mail carrying a shop item's goods.
    void AddClientShopMail(const Cfg::Purchase::CfgShopItem& cfgShopItem);

    std::vector<CMailData> ServerMails;
    std::vector<CMailData*> ShowMailDatas;

private:
    void AddClientMail(CMailData mail);
    CMailData MakeConfiguredMail(const Cfg::Output::CfgMail& row, int now) const;
    // Asks the server to delete the server mails the test picks; true when it accepted.
    Platform::Task<bool> RemoveServerMails(bool (*test)(const CMailData&, int), int now);

    bool m_ClientMailListening = false;
};

}  // namespace Ostrand::Game
