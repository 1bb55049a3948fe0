#include "GameServer.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "ReplayKey.h"
#include "ServerLog.h"
#include "UserInfoHandler.h"
#include "net/TokenMask.h"

namespace Ostrand::Server
{
namespace
{

constexpr std::int64_t SecondsPerDay = 86400;

std::int64_t SystemNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t DayOf(std::int64_t unixSeconds)
{
    return unixSeconds >= 0 ? unixSeconds / SecondsPerDay : (unixSeconds - SecondsPerDay + 1) / SecondsPerDay;
}

// What libprotobuf reports while one request is parsed on this thread (malformed UTF-8 in a text
// field, for one), so the request gets one line in the server's log instead of a line per field
// on standard error.
struct ProtobufNotes
{
    int Count = 0;
    std::string First;
};
thread_local ProtobufNotes* t_Notes = nullptr;

void OnProtobufLog(google::protobuf::LogLevel, const char*, int, const std::string& message)
{
    if (t_Notes != nullptr)
    {
        if (t_Notes->Count++ == 0)
        {
            t_Notes->First = message;
        }
        return;
    }
    LogLine("libprotobuf: " + message);
}

class NoteScope
{
public:
    NoteScope() { t_Notes = &m_Notes; }
    ~NoteScope() { t_Notes = nullptr; }
    NoteScope(const NoteScope&) = delete;
    NoteScope& operator=(const NoteScope&) = delete;
    const ProtobufNotes& Notes() const { return m_Notes; }

private:
    ProtobufNotes m_Notes;
};

bool TooLong(const std::string& text, std::size_t limit)
{
    return text.size() > limit;
}

}  // namespace

GameServer::GameServer(GameServerSettings settings, Clock clock)
    : m_Settings(settings), m_Clock(clock ? std::move(clock) : Clock(SystemNow))
{
    // Every reader of the clock sees the start shift and the test admin's.
    m_ClockShift = settings.ClockShift;
    m_Clock = [base = std::move(m_Clock), this] { return base() + m_ClockShift; };
    static std::once_flag logHandler;
    std::call_once(logHandler, [] { google::protobuf::SetLogHandler(&OnProtobufLog); });

    AddHandler(
        ProtoBuf::Msg_C2S_ServerState,
        [this](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
        { OnServerState(request, reply); },
        true);
    AddHandler(
        ProtoBuf::Msg_C2S_Login,
        [this](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
        { OnLogin(request, reply); },
        true);
    AddHandler(ProtoBuf::Msg_C2S_UploadData,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnUploadData(request, *account, reply); });
    AddHandler(ProtoBuf::Msg_C2S_PropsCostUpdate,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnPropsCostUpdate(request, *account, reply); });
    AddHandler(ProtoBuf::Msg_C2S_PayOrder,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnPayOrder(request, *account, reply); });
    AddHandler(ProtoBuf::Msg_C2S_PayStatusCheck,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnPayStatusCheck(request, *account, reply); });
    AddHandler(ProtoBuf::Msg_C2S_PayOrderFinish,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnPayOrderFinish(request, *account, reply); });
    AddHandler(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet,
               [this](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
               { OnPayAllUnfinished(request, *account, reply); });
    AddUserInfoHandler(*this);
    if (m_Settings.TestAdmin)
    {
        AddHandler(
            AdminMarkPaidMsg,
            [this](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
            { OnAdminMarkPaid(request, reply); },
            true);
        AddHandler(
            AdminShiftClockMsg,
            [this](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
            { OnAdminShiftClock(request, reply); },
            true);
    }
    AddMailHandlers();
}

std::optional<std::string> GameServer::Answer(const std::string& body)
{
    std::lock_guard lock(m_Mutex);
    bool drop = false;
    std::string answer = Handle(body, drop);
    if (drop)
    {
        LogLine("fault: the reply of Msg:" + std::to_string(m_Settings.DropReplyOnce) + " is dropped");
        return std::nullopt;
    }
    return answer;
}

std::string GameServer::HandlePacket(const std::string& body)
{
    std::lock_guard lock(m_Mutex);
    bool drop = false;
    return Handle(body, drop);
}

bool GameServer::Open(const std::filesystem::path& dataDir, std::string* error)
{
    if (!m_Store.Open(dataDir, error))
    {
        return false;
    }
    m_OpenTime = m_Settings.OpenTime;
    if (m_OpenTime == 0)
    {
        const auto stored = m_Store.GetMeta("open_time");
        if (stored && std::sscanf(stored->c_str(), "%lld", reinterpret_cast<long long*>(&m_OpenTime)) == 1)
        {
            return true;
        }
        m_OpenTime = m_Clock();
        if (!m_Store.SetMeta("open_time", std::to_string(m_OpenTime)))
        {
            if (error != nullptr)
            {
                *error = "cannot store the opening time: " + m_Store.LastError();
            }
            return false;
        }
    }
    return true;
}

void GameServer::AddHandler(std::int32_t msgId, Handler handler, bool tokenFree)
{
    m_Routes[msgId] = Route{std::move(handler), tokenFree};
}

std::string GameServer::Handle(const std::string& body, bool& dropReply)
{
    NoteScope notes;
    ProtoBuf::C2SPacket request;
    ProtoBuf::S2CPacket reply;
    reply.set_guid(NewGuid());
    auto finish = [&](const std::string& what)
    {
        if (notes.Notes().Count > 0)
        {
            std::string line = what + " refused: " + notes.Notes().First;
            if (notes.Notes().Count > 1)
            {
                line += " (and " + std::to_string(notes.Notes().Count - 1) + " more)";
            }
            LogLine(line);
        }
        if (reply.error() != ProtoBuf::ErrorCode_None)
        {
            reply.clear_data();
        }
        return reply.SerializeAsString();
    };
    if (!request.ParseFromString(body))
    {
        if (notes.Notes().Count == 0)
        {
            LogLine("a request refused: its " + std::to_string(body.size()) + " bytes are no packet");
        }
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return finish("a request");
    }
    const std::int32_t msgId = request.msgid();
    const std::string what = "Msg:" + std::to_string(msgId);
    // The reply's id is the request's + 1; no id follows the largest one.
    if (msgId < std::numeric_limits<std::int32_t>::max())
    {
        reply.set_msgid(msgId + 1);
    }
    if (TooLong(request.guid(), TextLimits::Guid))
    {
        LogLine(what + " refused: its Guid is longer than " + std::to_string(TextLimits::Guid) + " bytes");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return finish(what);
    }
    auto route = m_Routes.find(msgId);
    if (route == m_Routes.end())
    {
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return finish(what);
    }
    std::optional<Account> account;
    if (!route->second.TokenFree)
    {
        if (!request.token().empty() && !TooLong(request.token(), TextLimits::Token))
        {
            account = m_Store.FindByToken(request.token());
        }
        if (!account)
        {
            reply.set_error(ProtoBuf::ErrorCode_Token_Error);
            return finish(what);
        }
    }
    route->second.Run(request, account ? &*account : nullptr, reply);
    if (m_Settings.DropReplyOnce != 0 && msgId == m_Settings.DropReplyOnce && !m_DropDone)
    {
        m_DropDone = true;
        dropReply = true;
    }
    return finish(what);
}

void GameServer::DatabaseError(const char* what, ProtoBuf::S2CPacket& reply)
{
    LogLine(std::string(what) + ": database error: " + m_Store.LastError());
    reply.set_error(ProtoBuf::ErrorCode_Server_Error);
}

void GameServer::OnServerState(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SServerState state;
    if (!state.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ProtoBuf::S2CServerState answer;
    answer.set_state(m_Settings.State);
    if (m_Settings.State == ProtoBuf::ServerState_NotOpen)
    {
        answer.add_params(std::to_string(m_OpenTime));
    }
    reply.set_data(answer.SerializeAsString());
}

void GameServer::OnLogin(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SLogin login;
    if (!login.ParseFromString(request.data()) || login.deviceuid().empty())
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    if (TooLong(login.deviceuid(), TextLimits::DeviceUId) || TooLong(login.version(), TextLimits::Version) ||
        TooLong(login.auth(), TextLimits::Auth) || TooLong(login.code(), TextLimits::Code))
    {
        LogLine("login refused: a text of the request is longer than its limit");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const std::int32_t serverId = login.serverid() > 0 ? login.serverid() : 1;
    const std::int64_t now = m_Clock();
    std::optional<Account> account;
    bool resentCreation = false;
    if (!login.auth().empty())
    {
        // A credential that names no account is refused rather than mapped to another one, except
        // the credential of this device's character on another server: it proves the device, and the
        // login goes to the device's character on the asked server, made on the first visit.
        account = m_Store.FindByAuth(login.auth(), serverId);
        bool deviceProven = false;
        if (!account)
        {
            for (const Account& mine : m_Store.AccountsOfDevice(login.deviceuid()))
            {
                const std::optional<Account> owner = m_Store.FindByAuth(login.auth(), mine.ServerId);
                deviceProven = deviceProven || (owner && owner->UId == mine.UId);
            }
            if (deviceProven)
            {
                account = m_Store.FindByDevice(login.deviceuid(), serverId);
            }
        }
        if (!account && !deviceProven)
        {
            LogLine("login refused: the credential names no account of server " + std::to_string(serverId));
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
    }
    else
    {
        account = m_Store.FindByDevice(login.deviceuid(), serverId);
        // Knowing a device id is not enough: an account that was given a credential needs it. Only a
        // resend of the very login that created it passes, since that reply may have been lost.
        resentCreation = account && !request.guid().empty() && account->CreateGuid == request.guid() &&
                         now - account->InitialLoginTime <= CreateRetrySeconds;
        if (account && !account->Auth.empty() && !resentCreation)
        {
            LogLine("login refused: account " + std::to_string(account->UId) +
                    " needs its credential, the request has none");
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
    }

    const bool isNew = !account;
    std::int64_t previousLogin = 0;
    if (isNew)
    {
        account = Account{};
        account->DeviceUId = login.deviceuid();
        account->ServerId = serverId;
        account->Auth = NewSecret();
        account->Token = NewSecret();
        account->InitialVersion = login.version();
        account->InitialLoginTime = now;
        account->LastLoginTime = now;
        account->LoginDays = 1;
        account->CreateGuid = request.guid();
        if (!m_Store.Create(*account))
        {
            DatabaseError("login", reply);
            return;
        }
    }
    else
    {
        // For a resent creation the client never saw the first reply: it is still the first login.
        previousLogin = resentCreation ? 0 : account->LastLoginTime;
        if (!resentCreation && DayOf(now) != DayOf(previousLogin))
        {
            ++account->LoginDays;
        }
        account->LastLoginTime = now;
        account->Token = NewSecret();
        if (!m_Store.UpdateLogin(*account))
        {
            DatabaseError("login", reply);
            return;
        }
    }

    ProtoBuf::S2CLogin answer;
    ProtoBuf::LoginData& data = *answer.mutable_logindata();
    data.set_auth(account->Auth);
    data.set_initialversion(account->InitialVersion);
    data.set_initiallogintime(static_cast<std::int32_t>(account->InitialLoginTime));
    data.set_logindays(account->LoginDays);
    data.set_lastlogintimestamp(static_cast<std::int32_t>(previousLogin));
    data.set_token(account->Token);
    data.set_serverid(serverId);
    data.set_servertime(static_cast<std::int32_t>(now));
    data.set_serverdays(now >= m_OpenTime ? static_cast<std::int32_t>((now - m_OpenTime) / SecondsPerDay + 1)
                                          : 0);
    data.set_isnew(isNew || resentCreation);
    data.set_uid(account->UId);
    if (!FillLoginMails(*account, now, data))
    {
        DatabaseError("login mails", reply);
        return;
    }
    std::string record = std::move(account->Record);
    Game::MaskWithToken(record, account->Token);
    answer.set_data(std::move(record));
    reply.set_data(answer.SerializeAsString());
}

void GameServer::OnUploadData(const ProtoBuf::C2SPacket& request, Account& account,
                              ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SUploadData upload;
    if (!upload.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // A resent upload (its reply was lost) is answered as the first one was and must not overwrite
    // a newer record stored since. Another body under a used Guid is no resend: acknowledging it
    // would report a record as kept that never was.
    const std::string key = ReplayKey(request);
    if (!key.empty())
    {
        if (const auto seen = m_Store.UploadKey(account.UId, request.guid()))
        {
            if (*seen != key)
            {
                LogLine("upload of account " + std::to_string(account.UId) +
                        " refused: its Guid came before with another body");
                reply.set_error(ProtoBuf::ErrorCode_Param_Error);
                return;
            }
            reply.set_data(ProtoBuf::S2CUploadData().SerializeAsString());
            return;
        }
    }
    if (upload.data().size() > m_Settings.MaxRecordBytes)
    {
        LogLine("upload of account " + std::to_string(account.UId) + " refused: its record has " +
                std::to_string(upload.data().size()) + " bytes, more than " +
                std::to_string(m_Settings.MaxRecordBytes));
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    std::string record = std::move(*upload.mutable_data());
    Game::MaskWithToken(record, request.token());
    if (!m_Store.StoreRecord(account.UId, record, request.guid(), key))
    {
        DatabaseError("upload", reply);
        return;
    }
    reply.set_data(ProtoBuf::S2CUploadData().SerializeAsString());
}

void GameServer::OnPropsCostUpdate(const ProtoBuf::C2SPacket& request, Account& account,
                                   ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SPropsCostUpdate update;
    if (!update.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    std::vector<CostRecord> records;
    records.reserve(static_cast<std::size_t>(update.costdatas_size()));
    int oversized = 0;
    for (const ProtoBuf::PropsCostData& cost : update.costdatas())
    {
        if (cost.guid().empty())
        {
            continue;
        }
        // The client sends every pending record until one request is accepted: refusing the request
        // for one bad record would block all later ones, so that record alone is left out.
        if (TooLong(cost.guid(), TextLimits::Guid) || TooLong(cost.event(), TextLimits::CostEvent) ||
            TooLong(cost.cost(), TextLimits::CostAmount))
        {
            ++oversized;
            continue;
        }
        records.push_back({cost.guid(), account.UId, cost.time(), cost.event(), cost.id(), cost.cost()});
    }
    if (oversized > 0)
    {
        LogLine("spending records of account " + std::to_string(account.UId) + ": " + std::to_string(oversized) +
                " left out, a text longer than its limit");
    }
    if (m_Store.AddCosts(records) < 0)
    {
        DatabaseError("spending records", reply);
        return;
    }
    reply.set_data(ProtoBuf::S2CPropsCostUpdate().SerializeAsString());
}

std::string GameServer::NewSecret()
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int word = 0; word < 4; ++word)
    {
        std::uint32_t bits = m_Random();
        for (int i = 0; i < 8; ++i, bits >>= 4)
        {
            out.push_back(digits[bits & 15]);
        }
    }
    return out;
}

std::string GameServer::NewGuid()
{
    std::string hex = NewSecret();
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

namespace
{

bool BadOrderId(const std::string& orderId)
{
    return orderId.empty() || orderId.size() > GameServer::MaxOrderIdBytes;
}

}  // namespace

void GameServer::OnPayOrder(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SPayOrder ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // A resend of a create whose answer was lost gets that answer: never a second order.
    const std::string key = ReplayKey(request);
    if (!key.empty())
    {
        if (auto stored = m_Store.FindReply(account.UId, request.msgid(), key))
        {
            reply.set_data(*stored);
            return;
        }
    }
    const auto offer = m_Catalog.Find(ask.shopitemid());
    if (!offer || !(offer->Price > 0))
    {
        LogLine("order refused: shop item " + std::to_string(ask.shopitemid()) + " of account " +
                std::to_string(account.UId) + (offer ? " has no price" : " is unknown"));
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    Order order;
    order.OrderId = NewGuid();
    order.UId = account.UId;
    order.ShopItemId = ask.shopitemid();
    order.Sku = offer->Sku;
    order.Params = "{\"orderId\":\"" + order.OrderId + "\",\"shopItemId\":" + std::to_string(order.ShopItemId) + "}";
    order.State = ProtoBuf::OrderState_UnPaid;
    order.CreateTime = m_Clock();
    ProtoBuf::S2CPayOrder answer;
    answer.mutable_info()->set_orderid(order.OrderId);
    answer.mutable_info()->set_sku(order.Sku);
    answer.mutable_info()->set_params(order.Params);
    answer.mutable_info()->set_shopitemid(order.ShopItemId);
    std::string data = answer.SerializeAsString();
    if (!m_Store.AddOrder(order, request.msgid(), key, data))
    {
        DatabaseError("order", reply);
        return;
    }
    LogLine("order " + order.OrderId + " of account " + std::to_string(account.UId) + " for shop item " +
            std::to_string(order.ShopItemId));
    reply.set_data(std::move(data));
}

void GameServer::OnPayStatusCheck(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SPayStatusCheck ask;
    if (!ask.ParseFromString(request.data()) || BadOrderId(ask.orderid()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    auto order = m_Store.FindOrder(ask.orderid());
    if (!order || order->UId != account.UId)
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ++order->Checks;
    if (order->State == ProtoBuf::OrderState_UnPaid)
    {
        const bool paid = m_Settings.Pay == PayMode::FirstCheck ||
                          (m_Settings.Pay == PayMode::AfterChecks && order->Checks > m_Settings.PayAfterChecks);
        if (paid)
        {
            order->State = ProtoBuf::OrderState_Paid;
            LogLine("order " + order->OrderId + " paid");
        }
    }
    if (!m_Store.UpdateOrder(order->OrderId, order->State, order->Checks))
    {
        DatabaseError("order state", reply);
        return;
    }
    ProtoBuf::S2CPayStatusCheck answer;
    answer.set_state(static_cast<ProtoBuf::OrderState>(order->State));
    reply.set_data(answer.SerializeAsString());
}

void GameServer::OnPayOrderFinish(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SPayOrderFinish ask;
    if (!ask.ParseFromString(request.data()) || ask.orderids_size() == 0 || ask.orderids_size() > MaxFinishIds)
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const std::string key = ReplayKey(request);
    if (!key.empty())
    {
        if (auto stored = m_Store.FindReply(account.UId, request.msgid(), key))
        {
            reply.set_data(*stored);
            return;
        }
    }
    std::vector<std::string> ids;
    for (const std::string& id : ask.orderids())
    {
        const auto order = BadOrderId(id) ? std::nullopt : m_Store.FindOrder(id);
        // Only the account's own orders, and only once they are paid: an UnPaid order finished
        // here would never be paid for.
        if (!order || order->UId != account.UId ||
            (order->State != ProtoBuf::OrderState_Paid && order->State != ProtoBuf::OrderState_Finished))
        {
            LogLine("finish refused: order " + (BadOrderId(id) ? std::string("(bad id)") : id) + " of account " +
                    std::to_string(account.UId) + " is " +
                    (!order || order->UId != account.UId ? "not the account's" : "not paid"));
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
        ids.push_back(id);
    }
    std::string data = ProtoBuf::S2CPayOrderFinish().SerializeAsString();
    if (!m_Store.FinishOrders(account.UId, ids, request.msgid(), key, data))
    {
        DatabaseError("order finish", reply);
        return;
    }
    reply.set_data(std::move(data));
}

void GameServer::OnPayAllUnfinished(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SPayAllUnfinishedOrdersGet ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ProtoBuf::S2CPayAllUnfinishedOrdersGet answer;
    for (const Order& order : m_Store.OrdersInState(account.UId, ProtoBuf::OrderState_Paid))
    {
        ProtoBuf::PayOrderInfo* info = answer.add_orders();
        info->set_orderid(order.OrderId);
        info->set_sku(order.Sku);
        info->set_params(order.Params);
        info->set_shopitemid(order.ShopItemId);
    }
    reply.set_data(answer.SerializeAsString());
}

void GameServer::OnAdminMarkPaid(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    if (request.data().empty())
    {
        // Every UnPaid order of every account: the notices of all payments made so far.
        for (const Order& unpaid : m_Store.OrdersInState(0, ProtoBuf::OrderState_UnPaid))
        {
            if (!m_Store.UpdateOrder(unpaid.OrderId, ProtoBuf::OrderState_Paid, unpaid.Checks))
            {
                DatabaseError("admin paid", reply);
                return;
            }
        }
        return;
    }
    auto order = BadOrderId(request.data()) ? std::nullopt : m_Store.FindOrder(request.data());
    if (!order || order->State != ProtoBuf::OrderState_UnPaid)
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    if (!m_Store.UpdateOrder(order->OrderId, ProtoBuf::OrderState_Paid, order->Checks))
    {
        DatabaseError("admin paid", reply);
        return;
    }
    LogLine("order " + order->OrderId + " paid (admin)");
}

void GameServer::OnAdminShiftClock(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    long long seconds = 0;
    char rest = 0;
    // At most a century either way, so that the clock can never overflow.
    constexpr long long MaxShift = 100LL * 366 * SecondsPerDay;
    if (std::sscanf(request.data().c_str(), "%lld%c", &seconds, &rest) != 1 || seconds > MaxShift ||
        seconds < -MaxShift || m_ClockShift + seconds > MaxShift || m_ClockShift + seconds < -MaxShift)
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    m_ClockShift += seconds;
    LogLine("server clock moved by " + std::to_string(seconds) + " s (admin)");
    reply.set_data(std::to_string(m_Clock()));
}

}  // namespace Ostrand::Server
