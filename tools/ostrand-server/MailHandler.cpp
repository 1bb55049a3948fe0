// Server mails: the live mails in the login reply, the mail-state request (10801) and the test
// admin call that posts a mail.
#include <algorithm>
#include <limits>
#include <set>

#include "GameServer.h"
#include "ReplayKey.h"
#include "ServerLog.h"
#include "core/util/BigIntegerFormatter.h"

namespace Ostrand::Server
{
namespace
{

// Applies both to posting and to state requests, so a mail that could be posted can also be named
// later.
constexpr std::size_t MaxMailIdBytes = 64;
// Holds for title, content and sender name separately, counted in bytes.
constexpr std::size_t MaxMailTextBytes = 4096;
constexpr std::int64_t DefaultMailSeconds = 7 * 86400;

// An amount the client reads back as a positive number: a mail of nothing, or one the client
// cannot read (it drops every server mail then), is never posted.
bool IsRewardAmount(const std::string& text)
{
    return !text.empty() && Game::BigIntegerFormatter::ParseAAFormat2BInt(text) > Platform::BigInteger();
}

}  // namespace

void GameServer::AddMailHandlers()
{
    // Registered without tokenFree, so it runs only with a logged-in account; dereferencing the
    // pointer relies on that.
    AddHandler(ProtoBuf::Msg_C2S_OpMailDatas,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnOpMailDatas(request, *account, reply); });
    // The admin route is token free because the packet's token names the recipient here, not the
    // sender.
    if (m_Settings.TestAdmin)
    {
        AddHandler(
            AdminPostMailMsg,
            [this](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
            { OnAdminPostMail(request, reply); },
            true);
    }
}

// Returns false only when the store cannot list the mails, and then nothing has been added to the
// login data. One unreadable mail is skipped and does not fail the login.
bool GameServer::FillLoginMails(const Account& account, std::int64_t now, ProtoBuf::LoginData& data)
{
    const auto mails = m_Store.LiveMails(account.UId, now);
    if (!mails)
    {
        return false;
    }
    for (const auto& [mail, state] : *mails)
    {
        ProtoBuf::MailData* out = data.add_maildatas();
        if (!out->ParseFromString(mail.Body))
        {
            LogLine("mail " + mail.MailId + " left out of a login: its stored body does not parse");
            data.mutable_maildatas()->RemoveLast();
            continue;
        }
        // The stored body is shared and carries MailState_None; the state that goes out is the one
        // the store returned for this account.
        out->set_mailstate(static_cast<ProtoBuf::MailState>(state));
    }
    return true;
}

void GameServer::OnOpMailDatas(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SOpMailDatas ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // Looked up before any check or change, so a resent request gets its first reply back instead
    // of, say, receiving the same mail twice. An empty key skips the lookup.
    const std::string key = ReplayKey(request);
    if (!key.empty())
    {
        if (auto stored = m_Store.FindReply(account.UId, request.msgid(), key))
        {
            reply.set_data(*stored);
            return;
        }
    }
    const std::string who = " of account " + std::to_string(account.UId);
    const ProtoBuf::MailState state = ask.mailstate();
    // MailState_None is what a freshly posted mail carries, and a client cannot set a mail back to
    // it.
    if (state != ProtoBuf::MailState_Read && state != ProtoBuf::MailState_Receive &&
        state != ProtoBuf::MailState_Del)
    {
        LogLine("mail request" + who + " refused: state " + std::to_string(state) + " is no change");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    if (ask.ids_size() == 0 || ask.ids_size() > MaxMailIds)
    {
        LogLine("mail request" + who + " refused: it names " + std::to_string(ask.ids_size()) + " mails");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const std::string& id : ask.ids())
    {
        // insert reports false for an id already in the set. One bad id refuses the whole request
        // before the store is called, so no part of it is applied.
        if (id.empty() || id.size() > MaxMailIdBytes || !seen.insert(id).second)
        {
            LogLine("mail request" + who + " refused: an id is empty, too long or named twice");
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
        ids.push_back(id);
    }
    // The reply is serialised before the change so that it can go to the store in the same call,
    // under the account, message id and key that FindReply searches by.
    std::string data = ProtoBuf::S2COpMailDatas().SerializeAsString();
    std::string refusal;
    switch (m_Store.OpMails(account.UId, ids, state, m_Clock(), request.msgid(), key, data, &refusal))
    {
    case MailOpResult::Done:
        reply.set_data(std::move(data));
        return;
    case MailOpResult::Refused:
        LogLine("mail request" + who + " refused: " + refusal);
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    case MailOpResult::Failed:
        DatabaseError("mail request", reply);
        return;
    }
}

void GameServer::OnAdminPostMail(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::MailData mail;
    if (!mail.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ServerMail posted;
    if (!request.token().empty())
    {
        // An overlong token never reaches the database and is treated like an unknown one.
        const auto account =
            request.token().size() > TextLimits::Token ? std::nullopt : m_Store.FindByToken(request.token());
        if (!account)
        {
            LogLine("admin mail refused: the token names no account");
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
        posted.UId = account->UId;
    }
    const std::int64_t now = m_Clock();
    if (mail.id().empty())
    {
        mail.set_id(NewGuid());
    }
    // The order of these defaults matters, as each builds on the one before. With all three times
    // 0 at second 1700000000, the mail starts then and ends at 1700604800, seven days later.
    if (mail.time() == 0)
    {
        mail.set_time(static_cast<std::int32_t>(now));
    }
    if (mail.starttime() == 0)
    {
        mail.set_starttime(mail.time());
    }
    if (mail.endtime() == 0)
    {
        // Summed in 64 bits and capped at 2147483647, since the field holds 32 bits. A start at
        // that very maximum gets an equal end and is refused below.
        mail.set_endtime(static_cast<std::int32_t>(std::min<std::int64_t>(
            std::int64_t{mail.starttime()} + DefaultMailSeconds, std::numeric_limits<std::int32_t>::max())));
    }
    // Whatever state the caller sent is cleared, because state belongs to each account and not to
    // the mail.
    mail.set_mailstate(ProtoBuf::MailState_None);
    const char* bad = nullptr;
    if (mail.id().size() > MaxMailIdBytes)
    {
        bad = "its id is too long";
    }
    else if (mail.endtime() <= mail.starttime())
    {
        bad = "it ends before it starts";
    }
    else if (mail.title().size() > MaxMailTextBytes || mail.content().size() > MaxMailTextBytes ||
             mail.sendername().size() > MaxMailTextBytes)
    {
        bad = "a text is too long";
    }
    // Runs even after an earlier finding, but the test on bad keeps the first reason for the log.
    for (const auto& [propsId, amount] : mail.rewards())
    {
        if (bad == nullptr && (propsId <= 0 || !IsRewardAmount(amount)))
        {
            bad = "a reward is no props id with a positive amount";
        }
    }
    // The database is asked only once the cheaper checks have passed.
    if (bad == nullptr && m_Store.HasMail(mail.id()))
    {
        bad = "its id is taken";
    }
    if (bad != nullptr)
    {
        LogLine(std::string("admin mail refused: ") + bad);
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // Copied after the defaults are filled in, so the window given to the store agrees with the
    // times inside the serialised body.
    posted.MailId = mail.id();
    posted.StartTime = mail.starttime();
    posted.EndTime = mail.endtime();
    posted.Body = mail.SerializeAsString();
    if (!m_Store.PostMail(posted))
    {
        DatabaseError("admin mail", reply);
        return;
    }
    LogLine("mail " + posted.MailId + " posted (admin) to " +
            (posted.UId == 0 ? std::string("every account") : "account " + std::to_string(posted.UId)));
    // Tells the caller the id, which it cannot know otherwise when it was generated here.
    reply.set_data(posted.MailId);
}

}  // namespace Ostrand::Server
