#include "GameServer.h"

#include <chrono>
#include <cstdio>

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

}  // namespace

void MaskWithToken(std::string& data, const std::string& token)
{
    if (token.empty())
    {
        return;
    }
    for (std::size_t i = 0; i < data.size(); ++i)
    {
        data[i] = static_cast<char>(data[i] ^ token[i % token.size()]);
    }
}

GameServer::GameServer(GameServerSettings settings, Clock clock)
    : m_Settings(settings), m_Clock(clock ? std::move(clock) : Clock(SystemNow))
{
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
        return m_Store.SetMeta("open_time", std::to_string(m_OpenTime));
    }
    return true;
}

void GameServer::AddHandler(std::int32_t msgId, Handler handler, bool tokenFree)
{
    m_Routes[msgId] = Route{std::move(handler), tokenFree};
}

std::string GameServer::HandlePacket(const std::string& body)
{
    std::lock_guard lock(m_Mutex);
    ProtoBuf::C2SPacket request;
    ProtoBuf::S2CPacket reply;
    reply.set_guid(NewGuid());
    if (!request.ParseFromString(body))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return reply.SerializeAsString();
    }
    reply.set_msgid(request.msgid() + 1);
    auto route = m_Routes.find(request.msgid());
    if (route == m_Routes.end())
    {
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return reply.SerializeAsString();
    }
    std::optional<Account> account;
    if (!route->second.TokenFree)
    {
        if (!request.token().empty())
        {
            account = m_Store.FindByToken(request.token());
        }
        if (!account)
        {
            reply.set_error(ProtoBuf::ErrorCode_Token_Error);
            return reply.SerializeAsString();
        }
    }
    route->second.Run(request, account ? &*account : nullptr, reply);
    if (reply.error() != ProtoBuf::ErrorCode_None)
    {
        reply.clear_data();
    }
    return reply.SerializeAsString();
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
    const std::int32_t serverId = login.serverid() > 0 ? login.serverid() : 1;
    const std::int64_t now = m_Clock();
    std::optional<Account> account;
    if (!login.auth().empty())
    {
        // A credential that names no account is refused rather than mapped to another one.
        account = m_Store.FindByAuth(login.auth(), serverId);
        if (!account)
        {
            reply.set_error(ProtoBuf::ErrorCode_Param_Error);
            return;
        }
    }
    else
    {
        account = m_Store.FindByDevice(login.deviceuid(), serverId);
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
        if (!m_Store.Create(*account))
        {
            reply.set_error(ProtoBuf::ErrorCode_Server_Error);
            return;
        }
    }
    else
    {
        previousLogin = account->LastLoginTime;
        if (DayOf(now) != DayOf(previousLogin))
        {
            ++account->LoginDays;
        }
        account->LastLoginTime = now;
        account->Token = NewSecret();
        if (!m_Store.Update(*account))
        {
            reply.set_error(ProtoBuf::ErrorCode_Server_Error);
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
    data.set_isnew(isNew);
    data.set_uid(account->UId);
    std::string record = account->Record;
    MaskWithToken(record, account->Token);
    answer.set_data(record);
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
    account.Record = upload.data();
    MaskWithToken(account.Record, request.token());
    if (!m_Store.Update(account))
    {
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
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
    for (const ProtoBuf::PropsCostData& cost : update.costdatas())
    {
        if (cost.guid().empty())
        {
            continue;
        }
        m_Store.AddCost({cost.guid(), account.UId, cost.time(), cost.event(), cost.id(), cost.cost()});
    }
    reply.set_data(ProtoBuf::S2CPropsCostUpdate().SerializeAsString());
}

std::string GameServer::NewSecret()
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i)
    {
        out.push_back(digits[m_Random() & 15]);
    }
    return out;
}

std::string GameServer::NewGuid()
{
    std::string hex = NewSecret();
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

}  // namespace Ostrand::Server
