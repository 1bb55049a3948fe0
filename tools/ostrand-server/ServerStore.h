#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Ostrand::Server
{

struct Account
{
    std::int32_t UId = 0;
    std::string DeviceUId;
    std::int32_t ServerId = 0;
    std::string Auth;
    std::string Token;
    std::string InitialVersion;
    std::int64_t InitialLoginTime = 0;
    std::int64_t LastLoginTime = 0;
    std::int32_t LoginDays = 0;
    std::string Record;  // the player record text, unmasked
};

struct CostRecord
{
    std::string Guid;
    std::int32_t UId = 0;
    std::int64_t Time = 0;
    std::string Event;
    std::int32_t Id = 0;
    std::string Cost;
};

// The server's accounts and spending records in one SQLite file. Every statement binds its values,
// so nothing a client sends becomes SQL. Not thread-safe: the caller serialises access.
class ServerStore
{
public:
    ~ServerStore();

    // Opens or creates "<dir>/server.db". Nullopt-like false with `error` set on failure.
    bool Open(const std::filesystem::path& dir, std::string* error);

    std::optional<Account> FindByAuth(const std::string& auth, std::int32_t serverId);
    std::optional<Account> FindByDevice(const std::string& deviceUId, std::int32_t serverId);
    std::optional<Account> FindByToken(const std::string& token);
    // Inserts a new account and fills in its UId. False on a database error.
    bool Create(Account& account);
    // Writes the login fields (token, last login, login days) and the record of an account.
    bool Update(const Account& account);

    // Adds the record unless one with the same Guid is stored; true when it was added.
    bool AddCost(const CostRecord& record);
    std::vector<CostRecord> Costs(std::int32_t uid);

    // A persistent setting of the server itself (for example the opening time).
    std::optional<std::string> GetMeta(const std::string& key);
    bool SetMeta(const std::string& key, const std::string& value);

private:
    bool Exec(const char* sql);
    std::optional<Account> FindOne(const char* sql, const std::string& text, std::int32_t serverId,
                                   bool withServer);

    sqlite3* m_Db = nullptr;
};

}  // namespace Ostrand::Server
