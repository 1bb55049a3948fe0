/*
 * Keeps three lists of mails: table mails and device-made mails in the account record, and server
 * mails rebuilt from each login reply. GenShowMailData joins them into ShowMailDatas, a list of
 * raw pointers into all three, so code that adds or removes mails clears it. ReceiveMail marks a
 * mail as taken and leaves the granting to its caller. Taking or deleting a server mail goes
 * through RequestOpMail first, and the local list changes only after the server agreed. The red
 * dot is worked out again from all the lists after such changes.
 */
#include "liveops/DataMgrMail.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "Protocols.pb.h"
#include "config/output/CfgMail.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "net/NetMgr.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

// Without an unlock manager nothing counts as locked.
bool Locked(Cfg::SystemUnLockType type)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks && unlocks->CheckSystemIsLocked(type);
}

int Now()
{
    return static_cast<int>(TimeHelper::GetTimeStamp());
}

// A reward amount as the server writes it ("1200", "3.5B"); throws on text that is no amount, so
// one bad entry cannot turn into a mail of nothing.
Platform::BigInteger ParseAmount(const std::string& text)
{
    Platform::BigInteger value = BigIntegerFormatter::ParseAAFormat2BInt(text);
    // A zero result is accepted only for text made of zeros. "0" passes, while "abc" read as zero
    // throws.
    if (value == Platform::BigInteger() && text.find_first_not_of("0") != std::string::npos)
    {
        throw std::invalid_argument("bad mail reward amount \"" + text + "\"");
    }
    return value;
}

// The unused int gives this the same signature as IsExpired, so either can be passed as the test
// to RemoveLocal and RemoveServerMails.
bool IsTaken(const CMailData& mail, int)
{
    return mail.Statue > 1;
}

bool IsExpired(const CMailData& mail, int now)
{
    return mail.IsAllowRemove(now);
}

// Removes the mails the test picks; true when any was removed.
bool RemoveLocal(std::optional<std::vector<CMailData>>& mails, bool (*test)(const CMailData&, int), int now)
{
    if (!mails)
    {
        return false;
    }
    // Comparing sizes tells whether something was erased. Erasing shifts the mails that remain, so
    // callers must drop the pointers in ShowMailDatas afterwards.
    const auto before = mails->size();
    std::erase_if(*mails, [&](const CMailData& mail) { return test(mail, now); });
    return mails->size() != before;
}

}  // namespace

// Fills in MailDatas only when it is missing, so calling it again leaves existing mails alone. It
// does nothing without account data.
void DataMgrMail::SetMailData()
{
    AccountData* data = Core().Data();
    if (data && !data->MailDatas)
    {
        data->MailDatas = MailDatas{std::vector<CMailData>{}, std::vector<CMailData>{}};
    }
}

void DataMgrMail::InitMail()
{
    ServerMails.clear();
    // Its pointers into ServerMails died with the clear above.
    ShowMailDatas.clear();
    if (const auto& login = Core().LoginData)
    {
        try
        {
            for (const ProtoBuf::MailData& in : login->maildatas())
            {
                CMailData mail;
                mail.Id = in.id();
                mail.Statue = static_cast<int>(in.mailstate());
                mail.Time = in.time();
                mail.StartTime = in.starttime();
                mail.EndTime = in.endtime();
                mail.Title = in.title();
                mail.Content = in.content();
                mail.SenderName = in.sendername();
                mail.SenderId = in.senderid();
                mail.MailType = 2;
                // The wire map has no order of its own: rewards follow the props ids.
                std::vector<std::pair<int, std::string>> rewards(in.rewards().begin(), in.rewards().end());
                // Sorts by props id, since the id is the first member of each pair: ids 7, 2, 5
                // become 2, 5, 7.
                std::sort(rewards.begin(), rewards.end());
                mail.Rewards.emplace();
                for (const auto& [propsId, amount] : rewards)
                {
                    mail.Rewards->push_back({propsId, ParseAmount(amount)});
                }
                ServerMails.push_back(std::move(mail));
            }
        }
        catch (const std::exception& e)
        {
            // One unreadable reward drops the whole batch, including mails already converted, so
            // the list is either complete or empty.
            ServerMails.clear();
            Platform::Log::Error(Platform::Format::Composite("InitMail: server mails dropped: {0}", e.what()));
        }
    }
    // Once per manager: a later login must not add a second listener that stores each mail twice.
    if (!m_ClientMailListening)
    {
        m_ClientMailListening = true;
        // The callback keeps this pointer, so the manager must live as long as the event group can
        // call it. The mail is copied out of the event.
        Core().eventGroup.Add<SendClientMailEvent>([this](SendClientMailEvent& message) {
            if (message.MailData)
            {
                AddClientMail(*message.MailData);
            }
        });
    }
}

void DataMgrMail::AddClientMail(CMailData mail)
{
    SetMailData();
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    // MailDatas can exist without this list, because SetMailData does not look inside one that is
    // already there.
    if (!data->MailDatas->ClientMail)
    {
        data->MailDatas->ClientMail.emplace();
    }
    ShowMailDatas.clear();  // it points into the list that grows
    data->MailDatas->ClientMail->push_back(std::move(mail));
    Core().SaveData(false);
    RefMailRedPoint();
}

// Builds a mail from a table row with a fresh id, so the same row sent on two days gives two
// separate mails. The title falls back to a fixed text when no translation is found; the content
// may stay empty.
CMailData DataMgrMail::MakeConfiguredMail(const Cfg::Output::CfgMail& row, int now) const
{
    CMailData mail;
    mail.Id = Platform::Guid::NewText();
    std::string title = L10nHelper::GetLanguage(row.Title);
    mail.Title = title.empty() ? std::string(PlainMailTitle) : std::move(title);
    mail.Content = L10nHelper::GetLanguage(row.Content);
    mail.Time = now;
    mail.StartTime = now;
    const std::int64_t lasts = row.SaveTime == 0 ? NoSaveTimeSeconds : row.SaveTime;
    // Added in 64 bits and then capped, as the sum may not fit an int: 1900000000 + 315360000 is
    // 2215360000, above the limit of 2147483647, so the end time becomes 2147483647.
    mail.EndTime = static_cast<int>(std::min<std::int64_t>(std::int64_t{now} + lasts, INT32_MAX));
    mail.Statue = 0;
    // Ad mails get 1, which sorts them to the top in GenShowMailData and gives them their own kind
    // of red dot.
    mail.RecType = row.MailType == Cfg::MailType::Ad ? 1 : 0;
    mail.Rewards.emplace();
    for (const auto& drop : row.Rewards)
    {
        mail.Rewards->push_back({drop.DropsId, drop.Num});
    }
    return mail;
}

// Keeps no note of earlier calls: each call adds the due rows again under new ids, so the caller
// decides how often a day's mails are sent.
void DataMgrMail::AddMail()
{
    AccountData* data = Core().Data();
    auto* table = Cfg::Output::TbMail::Instance();
    if (!data || !table || Locked(Cfg::SystemUnLockType::Mail))
    {
        return;
    }
    SetMailData();
    if (!data->MailDatas->Mails)
    {
        data->MailDatas->Mails.emplace();
    }
    ShowMailDatas.clear();  // it points into the list that grows
    // One time for all rows: mails added together tie when sorted by time, and the stable sort
    // keeps them in table order.
    const int now = Now();
    const int weekday = TimeHelper::DateTimeNowCn().IsoWeekday();
    for (const Cfg::Output::CfgMail* row : table->DataList())
    {
        // A row is skipped while its own system is locked, when it is an ad mail, or on the wrong
        // day. SendType 0 means any day; otherwise it must equal the ISO weekday, so 3 is sent on
        // Wednesdays only.
        if ((row->Condition && Locked(*row->Condition)) || row->MailType == Cfg::MailType::Ad ||
            (row->SendType != 0 && row->SendType != weekday))
        {
            continue;
        }
        data->MailDatas->Mails->push_back(MakeConfiguredMail(*row, now));
    }
    RefMailRedPoint();
}

void DataMgrMail::AddClientShopMail(const Cfg::Purchase::CfgShopItem& cfgShopItem)
{
    Platform::Log::Info(Platform::Format::Composite("AddClientShopMail {0}", cfgShopItem.Id));
    const int now = Now();
    CMailData mail;
    mail.Id = Platform::Guid::NewText();
    std::string title = L10nHelper::GetLanguage(cfgShopItem.Name);
    mail.Title = title.empty() ? std::string(ReissueText) : std::move(title);
    mail.Content = std::string(ReissueText);
    mail.Time = now;
    mail.StartTime = now;
    mail.EndTime = static_cast<int>(std::min<std::int64_t>(std::int64_t{now} + NoSaveTimeSeconds, INT32_MAX));
    mail.Rewards.emplace();
    for (const auto& item : cfgShopItem.ShopItems)
    {
        mail.Rewards->push_back({item.Index, Platform::BigInteger(item.Num)});
    }
    // Goes through AddClientMail, which also saves the record and refreshes the red dot.
    AddClientMail(std::move(mail));
}

// Rebuilds the list on each call and returns the member itself. The pointers hold only until one
// of the lists changes, so call this again after a change and keep no pointer across it. Taken and
// expired mails are included.
std::vector<CMailData*>& DataMgrMail::GenShowMailData()
{
    ShowMailDatas.clear();
    if (AccountData* data = Core().Data(); data && data->MailDatas)
    {
        const auto take = [this](std::optional<std::vector<CMailData>>& mails, int type) {
            if (mails)
            {
                for (CMailData& mail : *mails)
                {
                    // Records which list the mail came from; ReceiveMail relies on it to choose
                    // between the local and the server path.
                    mail.MailType = type;
                    ShowMailDatas.push_back(&mail);
                }
            }
        };
        take(data->MailDatas->Mails, 0);
        take(data->MailDatas->ClientMail, 1);
    }
    for (CMailData& mail : ServerMails)
    {
        mail.MailType = 2;
        ShowMailDatas.push_back(&mail);
    }
    // Higher RecType first, then earlier Time. Mails with (RecType, Time) of (0, 100), (1, 300),
    // (0, 50) come out as (1, 300), (0, 50), (0, 100).
    std::stable_sort(ShowMailDatas.begin(), ShowMailDatas.end(), [](const CMailData* a, const CMailData* b) {
        return a->RecType != b->RecType ? a->RecType > b->RecType : a->Time < b->Time;
    });
    return ShowMailDatas;
}

// Returns whether a mail is still untaken, even if there is no red dot manager to show it. While
// mail is locked, it returns false and leaves the dot untouched.
bool DataMgrMail::RefMailRedPoint()
{
    if (Locked(Cfg::SystemUnLockType::Mail))
    {
        return false;
    }
    bool plain = false;
    bool ad = false;
    // Sorts each untaken mail into one of two flags: ad when RecType is 1, plain otherwise.
    const auto walk = [&](const std::vector<CMailData>& mails) {
        for (const CMailData& mail : mails)
        {
            if (mail.Statue == 2)
            {
                continue;
            }
            (mail.RecType == 1 ? ad : plain) = true;
        }
    };
    if (AccountData* data = Core().Data(); data && data->MailDatas)
    {
        // Walked in place: a copy of each list would cost every mail's texts and rewards.
        for (const auto* list : {&data->MailDatas->Mails, &data->MailDatas->ClientMail})
        {
            if (*list)
            {
                walk(**list);
            }
        }
    }
    walk(ServerMails);
    if (RedDotMgr* dots = RedDotMgr::Instance())
    {
        // Cleared first, so the dot goes out when nothing is left. A plain mail outranks an ad:
        // with one of each, the normal dot is shown.
        dots->ResetRedDotNode(RedDotMgr::Mail);
        if (plain)
        {
            dots->ShowRedDotNode(RedDotMgr::Mail, RedDotType::RedDot);
        }
        else if (ad)
        {
            dots->ShowRedDotNode(RedDotMgr::Mail, RedDotType::Ad);
        }
    }
    return plain || ad;
}

Platform::Task<DataMgrMail::OpMailReply> DataMgrMail::RequestOpMail(std::vector<std::string> ids,
                                                                    ProtoBuf::MailState state)
{
    NetMgr* net = NetMgr::Instance();
    if (!net)
    {
        co_return OpMailReply{ProtoBuf::ErrorCode_RequestError, nullptr};
    }
    ProtoBuf::C2SOpMailDatas request;
    for (std::string& id : ids)
    {
        request.add_ids(std::move(id));
    }
    request.set_mailstate(state);
    auto operation = net->Request<ProtoBuf::S2COpMailDatas>(ProtoBuf::Msg_C2S_OpMailDatas, request);
    co_await *operation;
    co_return operation->Result();
}

// The caller grants the rewards only on true, so the mail must be marked before this returns.
Platform::Task<bool> DataMgrMail::ReceiveMail(CMailData& mailData)
{
    const int now = Now();
    // Both ends are excluded: with StartTime 100 and EndTime 200, the mail can be taken from 101
    // to 199.
    if (now <= mailData.StartTime || now >= mailData.EndTime || mailData.Statue > 1)
    {
        co_return false;
    }
    if (mailData.MailType != 2)
    {
        mailData.Statue = 2;
        RefMailRedPoint();
        // Taken and granted in this frame: saved at the next, not after the delayed save.
        Core().SaveData(false);
        co_return true;
    }
    // Copied before the await, because mailData may refer to an element of ServerMails that is
    // gone or moved when the reply arrives. It is not touched after that.
    const std::string id = mailData.Id.value_or("");
    try
    {
        std::vector<std::string> ids(1, id);
        const OpMailReply reply = co_await RequestOpMail(std::move(ids), ProtoBuf::MailState_Receive);
        if (reply.first > 0)
        {
            co_return false;
        }
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error(Platform::Format::Composite("ReceiveMail {0} failed: {1}", id, e.what()));
        co_return false;
    }
    // The list may have changed while the request was out: the mail is found again by its id.
    auto it = std::find_if(ServerMails.begin(), ServerMails.end(),
                           [&](const CMailData& mail) { return mail.Id == id; });
    if (it == ServerMails.end())
    {
        co_return false;
    }
    it->Statue = 2;
    RefMailRedPoint();
    Core().SaveData(false);
    co_return true;
}

// The test and the time are passed by value, so they stay valid while the request is out. With no
// matching mail it returns false and sends nothing.
Platform::Task<bool> DataMgrMail::RemoveServerMails(bool (*test)(const CMailData&, int), int now)
{
    std::vector<std::string> ids;
    for (const CMailData& mail : ServerMails)
    {
        if (test(mail, now))
        {
            ids.push_back(mail.Id.value_or(""));
        }
    }
    if (ids.empty())
    {
        co_return false;
    }
    try
    {
        // Passes a copy of the ids, as they are needed again below to erase the same mails.
        const OpMailReply reply = co_await RequestOpMail(ids, ProtoBuf::MailState_Del);
        if (reply.first != 0)
        {
            co_return false;
        }
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error(Platform::Format::Composite("RemoveMail failed: {0}", e.what()));
        co_return false;
    }
    // By id: a request that overlapped this one may have changed the positions.
    std::erase_if(ServerMails, [&](const CMailData& mail) {
        // Matches the ids that were sent and does not run the test again, so a mail that became
        // taken in the meantime stays until the server has been asked about it.
        return std::find(ids.begin(), ids.end(), mail.Id.value_or("")) != ids.end();
    });
    ShowMailDatas.clear();
    co_return true;
}

Platform::Task<void> DataMgrMail::RemoveSeeMail()
{
    const int now = Now();
    if (AccountData* data = Core().Data(); data && data->MailDatas)
    {
        RemoveLocal(data->MailDatas->Mails, &IsTaken, now);
        RemoveLocal(data->MailDatas->ClientMail, &IsTaken, now);
        ShowMailDatas.clear();
    }
    // The result is not used: local mails are already gone, and server mails stay in the list if
    // the server refuses.
    co_await RemoveServerMails(&IsTaken, now);
    RefMailRedPoint();
}

Platform::Task<bool> DataMgrMail::RemoveLimitTimeMail()
{
    const int now = Now();
    bool removed = false;
    if (AccountData* data = Core().Data(); data && data->MailDatas)
    {
        removed = RemoveLocal(data->MailDatas->Mails, &IsExpired, now);
        // RemoveLocal has to stand on the left of ||. The other way round, a removal from the
        // first list would skip this call and leave expired mails here.
        removed = RemoveLocal(data->MailDatas->ClientMail, &IsExpired, now) || removed;
        ShowMailDatas.clear();
    }
    // Same order for the same reason: the server request must go out even when local mails were
    // removed.
    removed = (co_await RemoveServerMails(&IsExpired, now)) || removed;
    RefMailRedPoint();
    co_return removed;
}

}  // namespace Ostrand::Game
