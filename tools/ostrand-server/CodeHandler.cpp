// Exchange codes and the server list of the loopback game server.
#include <exception>
#include <fstream>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "GameServer.h"
#include "LiveOpsHandlers.h"
#include "ServerLog.h"

namespace Ostrand::Server
{
namespace
{

// Answers in a fixed order: unreadable request, replay, unknown code, refusal, grant. The replay
// must come before the used-code test, or a resend of a successful redemption would be told that
// the code is used.
void OnExchangeCode(GameServer& server, const std::map<std::string, ExchangeCode>& codes,
                    const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SExchangeCodeRewards ask;
    if (!ask.ParseFromString(request.data()) || ask.code().size() > TextLimits::Code)
    {
        reply.set_error(ProtoBuf::ErrorCode_CodeRewards_Code_Error);
        return;
    }
    // A resend of a redemption whose answer was lost gets that answer: the same rewards again.
    const std::string key = ReplayKey(request);
    // Without a key there is nothing to match a resend by, so the request is treated as new.
    if (!key.empty())
    {
        if (auto stored = server.Store().FindReply(account.UId, request.msgid(), key))
        {
            reply.set_data(*stored);
            return;
        }
    }
    auto it = codes.find(ask.code());
    if (it == codes.end())
    {
        reply.set_error(ProtoBuf::ErrorCode_CodeRewards_Code_Error);
        return;
    }
    const ExchangeCode& code = it->second;
    const std::int64_t now = server.Now();
    ProtoBuf::ErrorCode refusal = ProtoBuf::ErrorCode_None;
    // The first match wins, so an account that redeemed a code hears that it is used even after
    // the code has run out. The window takes in Start and leaves out End: with 100 and 200, times
    // 100 to 199 pass. A Start, End or Uses of 0 switches that test off.
    if (server.Store().HasUsedCode(account.UId, code.Code))
    {
        refusal = ProtoBuf::ErrorCode_CodeRewards_Used_Error;
    }
    else if (code.Start > 0 && now < code.Start)
    {
        refusal = ProtoBuf::ErrorCode_CodeRewards_TimeBefore_Error;
    }
    else if (code.End > 0 && now >= code.End)
    {
        refusal = ProtoBuf::ErrorCode_CodeRewards_TimeOut_Error;
    }
    else if (code.Uses > 0 && server.Store().CodeUses(code.Code) >= code.Uses)
    {
        refusal = ProtoBuf::ErrorCode_CodeRewards_NumOver_Error;
    }
    if (refusal != ProtoBuf::ErrorCode_None)
    {
        reply.set_error(refusal);
        return;
    }
    ProtoBuf::S2CExchangeCodeRewards answer;
    for (const auto& [propsId, amount] : code.Rewards)
    {
        (*answer.mutable_rewards())[propsId] = amount;
    }
    // Serialized before the redemption is recorded, because UseCode takes the answer along with
    // the message id and key that FindReply looks it up by.
    std::string data = answer.SerializeAsString();
    if (!server.Store().UseCode(account.UId, code.Code, now, request.msgid(), key, data))
    {
        LogLine("code redemption: database error: " + server.Store().LastError());
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return;
    }
    LogLine("account " + std::to_string(account.UId) + " redeemed code " + code.Code);
    reply.set_data(std::move(data));
}

// Sends two separate lists: the configured servers, the same for each caller, and one entry for
// each account found for the caller's device.
void OnServerList(GameServer& server, const std::vector<ServerListEntry>& servers, const ProtoBuf::C2SPacket& request,
                  Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SGetServerData ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ProtoBuf::S2CGetServerData answer;
    for (const ServerListEntry& entry : servers)
    {
        ProtoBuf::ServerData* data = answer.add_serverdatas();
        data->set_serverid(entry.ServerId);
        data->set_isfull(entry.IsFull);
    }
    for (const Account& mine : server.Store().AccountsOfDevice(account.DeviceUId))
    {
        // The power the account's last upload carried; "0" before one, or when it does not read.
        std::string power = "0";
        // The false argument turns off exceptions: text that does not parse gives a discarded
        // value, which is not an object. The tests that follow must keep their order, since a
        // const value may not be indexed with a missing key.
        const nlohmann::json record = nlohmann::json::parse(mine.Record, nullptr, false);
        if (record.is_object() && record.contains("Power") && record["Power"].is_string())
        {
            power = record["Power"].get<std::string>();
        }
        ProtoBuf::UserServerInfo* info = answer.add_infos();
        info->set_serverid(mine.ServerId);
        info->set_power(power);
    }
    reply.set_data(answer.SerializeAsString());
}

}  // namespace

// Replaces codes only when the whole file is good; on failure the list keeps its old content and
// error, which must not be null, says why.
bool LoadExchangeCodes(const std::filesystem::path& file, std::vector<ExchangeCode>& codes, std::string* error)
{
    std::ifstream in(file);
    if (!in)
    {
        *error = "cannot read the code file " + file.string();
        return false;
    }
    try
    {
        const nlohmann::json root = nlohmann::json::parse(in);
        std::set<std::string> seen;
        std::vector<ExchangeCode> read;
        for (const nlohmann::json& entry : root.at("codes"))
        {
            ExchangeCode code;
            code.Code = entry.at("Code").get<std::string>();
            // The length limit is the one OnExchangeCode applies to requests, so a longer code
            // could not be redeemed. The insert runs last and reports false for a repeat.
            if (code.Code.empty() || code.Code.size() > TextLimits::Code || !seen.insert(code.Code).second)
            {
                *error = "the code file " + file.string() + " has an empty, overlong or repeated code \"" +
                         code.Code + "\"";
                return false;
            }
            for (const auto& [id, amount] : entry.at("Rewards").items())
            {
                std::size_t used = 0;
                const int propsId = std::stoi(id, &used);
                // stoi stops at the first character that does not fit: "12a" gives 12 with used =
                // 2, not 3. The exception lands in the catch below.
                if (used != id.size())
                {
                    throw std::invalid_argument("props id \"" + id + "\"");
                }
                code.Rewards[propsId] = amount.get<std::string>();
            }
            // An absent field becomes 0 here, which OnExchangeCode reads as no limit; the at calls
            // above throw instead.
            code.Start = entry.value("Start", std::int64_t{0});
            code.End = entry.value("End", std::int64_t{0});
            code.Uses = entry.value("Uses", 0);
            read.push_back(std::move(code));
        }
        codes = std::move(read);
    }
    catch (const std::exception& e)
    {
        *error = "the code file " + file.string() + " does not read: " + e.what();
        return false;
    }
    return true;
}

void InstallExchangeCodes(GameServer& server, std::vector<ExchangeCode> codes)
{
    // Held by shared pointer so that the handler, and copies of it, share one table that outlives
    // this call.
    auto byText = std::make_shared<std::map<std::string, ExchangeCode>>();
    for (ExchangeCode& code : codes)
    {
        // The key gets its own copy because the stored entry keeps Code as well, and
        // OnExchangeCode reads it from there.
        std::string text = code.Code;
        (*byText)[std::move(text)] = std::move(code);
    }
    server.AddHandler(ProtoBuf::Msg_C2S_ExchangeCodeRewards,
                      [&server, byText](const ProtoBuf::C2SPacket& request, Account* account,
                                        ProtoBuf::S2CPacket& reply)
                      { OnExchangeCode(server, *byText, request, *account, reply); });
}

bool ParseServerList(const std::string& text, std::vector<ServerListEntry>& servers, std::string* error)
{
    std::vector<ServerListEntry> read;
    std::size_t start = 0;
    // The <= gives the text after the last comma a turn even when it is empty, so "" and "1," are
    // refused. "1,2,3:full" is 10 long: items start at 0, 2 and 4, and the last step sets start to
    // 11.
    while (start <= text.size())
    {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string item = text.substr(start, comma - start);
        ServerListEntry entry;
        const std::string fullMark = ":full";
        // The item must be longer than the mark, so a bare ":full" is left as it is and fails as a
        // number.
        if (item.size() > fullMark.size() && item.compare(item.size() - fullMark.size(), fullMark.size(), fullMark) == 0)
        {
            entry.IsFull = true;
            item.resize(item.size() - fullMark.size());
        }
        std::size_t used = 0;
        try
        {
            entry.ServerId = std::stoi(item, &used);
        }
        catch (const std::exception&)
        {
            used = 0;
        }
        // After a failed stoi used is 0, which equals the size of an empty item, hence the
        // separate test for emptiness. "7x" fails with used = 1 against 2.
        if (item.empty() || used != item.size() || entry.ServerId <= 0)
        {
            *error = "the server list \"" + text + "\" is not a list of server ids (\"1,2,3:full\")";
            return false;
        }
        read.push_back(entry);
        start = comma + 1;
    }
    servers = std::move(read);
    return true;
}

void InstallServerList(GameServer& server, std::vector<ServerListEntry> servers)
{
    // The list is fixed from here on; each request reads this one copy.
    auto list = std::make_shared<std::vector<ServerListEntry>>(std::move(servers));
    server.AddHandler(ProtoBuf::Msg_C2S_GetServerData,
                      [&server, list](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
                      { OnServerList(server, *list, request, *account, reply); });
}

}  // namespace Ostrand::Server
