#include "ServerStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Ostrand::Server
{
namespace
{

// Owns one prepared statement; binds by position from 1.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_Stmt != nullptr; }
    Statement& Bind(int index, const std::string& text)
    {
        sqlite3_bind_blob(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindText(int index, const std::string& text)
    {
        sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value)
    {
        sqlite3_bind_int64(m_Stmt, index, value);
        return *this;
    }
    int Step() { return m_Stmt != nullptr ? sqlite3_step(m_Stmt) : SQLITE_ERROR; }
    std::int64_t Int(int column) { return sqlite3_column_int64(m_Stmt, column); }
    std::string Text(int column)
    {
        const void* data = sqlite3_column_blob(m_Stmt, column);
        const int size = sqlite3_column_bytes(m_Stmt, column);
        return data != nullptr ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                               : std::string();
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
};

constexpr const char* AccountColumns =
    "uid, device_uid, server_id, auth, token, initial_version, initial_login_time, last_login_time, "
    "login_days, record";

Account ReadAccount(Statement& s)
{
    Account a;
    a.UId = static_cast<std::int32_t>(s.Int(0));
    a.DeviceUId = s.Text(1);
    a.ServerId = static_cast<std::int32_t>(s.Int(2));
    a.Auth = s.Text(3);
    a.Token = s.Text(4);
    a.InitialVersion = s.Text(5);
    a.InitialLoginTime = s.Int(6);
    a.LastLoginTime = s.Int(7);
    a.LoginDays = static_cast<std::int32_t>(s.Int(8));
    a.Record = s.Text(9);
    return a;
}

}  // namespace

ServerStore::~ServerStore()
{
    sqlite3_close(m_Db);
}

bool ServerStore::Open(const std::filesystem::path& dir, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / "server.db").string();
    // The accounts hold credentials and tokens: only the server's user may read them.
    if (const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600); fd >= 0)
    {
        ::close(fd);
    }
    if (sqlite3_open(path.c_str(), &m_Db) != SQLITE_OK)
    {
        if (error != nullptr)
        {
            *error = "cannot open " + path + ": " + sqlite3_errmsg(m_Db);
        }
        return false;
    }
    sqlite3_busy_timeout(m_Db, 2000);
    const bool ok =
        Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS accounts ("
            "uid INTEGER PRIMARY KEY AUTOINCREMENT, device_uid BLOB NOT NULL, "
            "server_id INTEGER NOT NULL, auth BLOB NOT NULL UNIQUE, token BLOB NOT NULL, "
            "initial_version BLOB NOT NULL, initial_login_time INTEGER NOT NULL, "
            "last_login_time INTEGER NOT NULL, login_days INTEGER NOT NULL, "
            "record BLOB NOT NULL, UNIQUE(device_uid, server_id))") &&
        Exec("CREATE INDEX IF NOT EXISTS accounts_token ON accounts(token)") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS costs (guid BLOB PRIMARY KEY, uid INTEGER NOT NULL, "
            "time INTEGER NOT NULL, event BLOB NOT NULL, id INTEGER NOT NULL, cost BLOB NOT NULL)") &&
        Exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    if (!ok && error != nullptr)
    {
        *error = std::string("cannot set up ") + path + ": " + sqlite3_errmsg(m_Db);
    }
    return ok;
}

bool ServerStore::Exec(const char* sql)
{
    return sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<Account> ServerStore::FindOne(const char* where, const std::string& text, std::int32_t serverId,
                                            bool withServer)
{
    const std::string sql = std::string("SELECT ") + AccountColumns + " FROM accounts WHERE " + where;
    Statement s(m_Db, sql.c_str());
    s.Bind(1, text);
    if (withServer)
    {
        s.Bind(2, static_cast<std::int64_t>(serverId));
    }
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return ReadAccount(s);
}

std::optional<Account> ServerStore::FindByAuth(const std::string& auth, std::int32_t serverId)
{
    return FindOne("auth = ?1 AND server_id = ?2", auth, serverId, true);
}

std::optional<Account> ServerStore::FindByDevice(const std::string& deviceUId, std::int32_t serverId)
{
    return FindOne("device_uid = ?1 AND server_id = ?2", deviceUId, serverId, true);
}

std::optional<Account> ServerStore::FindByToken(const std::string& token)
{
    return FindOne("token = ?1", token, 0, false);
}

bool ServerStore::Create(Account& account)
{
    Statement s(
        m_Db,
        "INSERT INTO accounts (device_uid, server_id, auth, token, initial_version, initial_login_time, "
        "last_login_time, login_days, record) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    s.Bind(1, account.DeviceUId)
        .Bind(2, static_cast<std::int64_t>(account.ServerId))
        .Bind(3, account.Auth)
        .Bind(4, account.Token)
        .Bind(5, account.InitialVersion)
        .Bind(6, account.InitialLoginTime)
        .Bind(7, account.LastLoginTime)
        .Bind(8, static_cast<std::int64_t>(account.LoginDays))
        .Bind(9, account.Record);
    if (s.Step() != SQLITE_DONE)
    {
        return false;
    }
    account.UId = static_cast<std::int32_t>(sqlite3_last_insert_rowid(m_Db));
    return true;
}

bool ServerStore::Update(const Account& account)
{
    Statement s(
        m_Db,
        "UPDATE accounts SET token = ?1, last_login_time = ?2, login_days = ?3, record = ?4 WHERE uid = ?5");
    s.Bind(1, account.Token)
        .Bind(2, account.LastLoginTime)
        .Bind(3, static_cast<std::int64_t>(account.LoginDays))
        .Bind(4, account.Record)
        .Bind(5, static_cast<std::int64_t>(account.UId));
    return s.Step() == SQLITE_DONE;
}

bool ServerStore::AddCost(const CostRecord& record)
{
    Statement s(
        m_Db,
        "INSERT OR IGNORE INTO costs (guid, uid, time, event, id, cost) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    s.Bind(1, record.Guid)
        .Bind(2, static_cast<std::int64_t>(record.UId))
        .Bind(3, record.Time)
        .Bind(4, record.Event)
        .Bind(5, static_cast<std::int64_t>(record.Id))
        .Bind(6, record.Cost);
    return s.Step() == SQLITE_DONE && sqlite3_changes(m_Db) == 1;
}

std::vector<CostRecord> ServerStore::Costs(std::int32_t uid)
{
    std::vector<CostRecord> out;
    Statement s(m_Db, "SELECT guid, uid, time, event, id, cost FROM costs WHERE uid = ?1 ORDER BY rowid");
    s.Bind(1, static_cast<std::int64_t>(uid));
    while (s.Step() == SQLITE_ROW)
    {
        out.push_back({s.Text(0), static_cast<std::int32_t>(s.Int(1)), s.Int(2), s.Text(3),
                       static_cast<std::int32_t>(s.Int(4)), s.Text(5)});
    }
    return out;
}

std::optional<std::string> ServerStore::GetMeta(const std::string& key)
{
    Statement s(m_Db, "SELECT value FROM meta WHERE key = ?1");
    s.BindText(1, key);
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return s.Text(0);
}

bool ServerStore::SetMeta(const std::string& key, const std::string& value)
{
    Statement s(m_Db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)");
    s.BindText(1, key).BindText(2, value);
    return s.Step() == SQLITE_DONE;
}

}  // namespace Ostrand::Server
