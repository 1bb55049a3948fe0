/*
 * Keeps accounts, spending records, uploads, orders, stored replies and settings in one SQLite
 * database, through a single connection. Open must succeed before the other methods are used: it
 * makes the files private, checks the database and brings its tables up to version 5. A write that
 * touches several rows or tables runs between BEGIN IMMEDIATE and COMMIT, and a failing step rolls
 * the whole change back. Lookups of a single row return an empty optional both when nothing
 * matches and when the statement fails. ROLLBACK itself goes through Exec, which clears m_Failure,
 * so the error text is read before it and put back afterwards for LastError.
 */
#include "ServerStore.h"
#include "SqlStatement.h"
#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Ostrand::Server
{
namespace
{

// The order is a contract with ReadAccount, which reads by position: uid is column 0 and
// create_guid column 10. A new column belongs at the end, or the indexes there shift.
constexpr const char* AccountColumns =
    "uid, device_uid, server_id, auth, token, initial_version, initial_login_time, last_login_time, "
    "login_days, record, create_guid";

// The statement must stand on a row, so call this only after Step returned SQLITE_ROW, on a SELECT
// of AccountColumns.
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
    a.CreateGuid = s.Text(10);
    return a;
}

}  // namespace

ServerStore::~ServerStore()
{
    // SQLite ignores a null handle, so a store that was never opened can be destroyed. It refuses
    // to close while a prepared statement is open, so no statement may outlive the store.
    sqlite3_close(m_Db);
}

// The order of steps matters: file modes come before the connection, and the integrity check comes
// before anything is written. After an early return m_Db may still hold a handle, which the
// destructor closes.
bool ServerStore::Open(const std::filesystem::path& dir, std::string* error)
{
    // `error` may be null; the messages then go to a local string, so the steps below need no
    // check of their own.
    std::string ignored;
    std::string& message = error != nullptr ? *error : ignored;
    std::error_code ec;
    // True only when a directory was really created: an existing one keeps the permissions its
    // owner chose. A failed creation is not reported here but shows up in the steps below.
    if (std::filesystem::create_directories(dir, ec))
    {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    }
    // The file is created ahead of SQLite so that it has mode 0600 from its first moment. The
    // descriptor is closed before SQLite opens the file, because closing any descriptor of a file
    // drops the process's POSIX locks on it, SQLite's included.
    const std::string path = (dir / FileName).string();
    // The accounts hold credentials and tokens: only the server's user may read them.
    if (const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600); fd >= 0)
    {
        ::close(fd);
    }
    // The empty suffix is the database itself, whose mode the open above leaves alone when the
    // file already existed. Side files left by an earlier run can hold the same rows, so they are
    // covered too.
    for (const char* suffix : {"", "-wal", "-shm"})
    {
        if (!Platform::MakePrivate(path + suffix, &message))
        {
            return false;
        }
    }
    // Even a failed open normally leaves a handle in m_Db, and the error text is read from it.
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK)
    {
        message = "cannot open " + path + ": " + sqlite3_errmsg(m_Db);
        return false;
    }
    // Result codes now carry detail above the low byte, so comparing one with a primary code needs
    // a mask, as below.
    sqlite3_extended_result_codes(m_Db, 1);
    // A lock held by another connection is waited for up to two seconds before a statement fails
    // as busy.
    sqlite3_busy_timeout(m_Db, 2000);

    // A damaged file is refused here rather than failing every later login.
    {
        // The braces limit the life of `check`: the switch to WAL further down needs no other
        // statement to be in progress.
        Statement check(m_Db, "PRAGMA quick_check");
        // An intact database gives a single row "ok", a faulty one gives rows that describe the
        // problems, of which the first is enough. A file that is no database fails without a row.
        const int rc = check.Step();
        // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10,
        // SQLITE_IOERR.
        const int primary = (rc == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(m_Db)) & 0xFF;
        const std::string result = rc == SQLITE_ROW ? check.Text(0) : std::string(sqlite3_errmsg(m_Db));
        if (rc != SQLITE_ROW || result != "ok")
        {
            // A row other than "ok" means the check ran and found damage. Without a row only the
            // two codes about the contents count as damage; a lock or an I/O error says nothing
            // about them, so the operator is not told to move the file aside.
            const bool damaged = rc == SQLITE_ROW || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
            // Without a newline find gives npos, and substr then keeps the whole text.
            const std::string firstLine = result.substr(0, result.find('\n'));
            message = damaged ? "the server database " + path + " is damaged (" + firstLine +
                                    "); move it aside and restore a copy, or start with an empty data directory"
                              : "cannot read the server database " + path + ": " + firstLine;
            return false;
        }
    }

    std::string failure;
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Migrate(&failure))
    {
        message = "cannot set up " + path + ": " + (failure.empty() ? sqlite3_errmsg(m_Db) : failure);
        return false;
    }
    // The -wal and -shm files exist now; they take the database's mode, check them anyway.
    for (const char* suffix : {"-wal", "-shm"})
    {
        if (!Platform::KeepPrivate(path + suffix, &message))
        {
            return false;
        }
    }
    return true;
}

// Each step commits together with its own version number, so a start that stops halfway resumes
// after the last finished step. The && chains end at the first failure.
bool ServerStore::Migrate(std::string* failure)
{
    // user_version 0 is the first layout (or a new file): spending-record Guids unique across all
    // accounts, no upload Guids, no creating login Guid.
    std::int64_t current = 0;
    {
        Statement version(m_Db, "PRAGMA user_version");
        if (version.Step() != SQLITE_ROW)
        {
            return false;
        }
        current = version.Int(0);
    }
    // Each later step runs from the one before: orders (2), mails (3), rankings and codes (4),
    // the replay keys of uploads (5).
    if (current >= 5)
    {
        return true;
    }
    // Each branch runs just the steps still due: a file at version 3, for example, gets
    // MigrateRankings and then MigrateUploadKeys, and ends at 5.
    if (current == 4)
    {
        return MigrateUploadKeys(failure);
    }
    if (current == 3)
    {
        return MigrateRankings(failure) && MigrateUploadKeys(failure);
    }
    if (current == 2)
    {
        return MigrateMails(failure) && MigrateRankings(failure) && MigrateUploadKeys(failure);
    }
    if (current == 1)
    {
        return MigrateOrders(failure) && MigrateMails(failure) && MigrateRankings(failure) &&
               MigrateUploadKeys(failure);
    }
    // IMMEDIATE takes the write lock at once, so a competing writer is met here, before any
    // change, and not halfway through.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    // IF NOT EXISTS, because version 0 is either an empty file or the first layout. AUTOINCREMENT
    // never hands out a uid again, which matters as the other tables refer to accounts by uid
    // without a foreign key. A device has at most one account per server, and `auth` is unique
    // over all servers.
    bool ok = Exec(
        "CREATE TABLE IF NOT EXISTS accounts ("
        "uid INTEGER PRIMARY KEY AUTOINCREMENT, device_uid BLOB NOT NULL, "
        "server_id INTEGER NOT NULL, auth BLOB NOT NULL UNIQUE, token BLOB NOT NULL, "
        "initial_version BLOB NOT NULL, initial_login_time INTEGER NOT NULL, "
        "last_login_time INTEGER NOT NULL, login_days INTEGER NOT NULL, "
        "record BLOB NOT NULL, create_guid BLOB NOT NULL DEFAULT x'', UNIQUE(device_uid, server_id))");
    // LIMIT 0 reads no rows: the statement only tests whether the column exists, since preparing
    // it fails otherwise. SQLite adds a NOT NULL column only with a default that is not null.
    if (ok && !Statement(m_Db, "SELECT create_guid FROM accounts LIMIT 0").Ok())
    {
        ok = Exec("ALTER TABLE accounts ADD COLUMN create_guid BLOB NOT NULL DEFAULT x''");
    }
    // SQLite cannot change a table's UNIQUE constraint in place, so an old costs table is renamed,
    // copied into a new one and dropped. This must be looked up before the rename.
    const bool oldCosts = Statement(m_Db, "SELECT 1 FROM sqlite_master WHERE name = 'costs'").Step() == SQLITE_ROW;
    ok = ok && (!oldCosts || Exec("ALTER TABLE costs RENAME TO costs_v0"));
    // Copying in rowid order keeps the order in which Costs returns the records. OR IGNORE skips a
    // row that breaks the new constraints instead of failing the migration. The version is set
    // inside the transaction, so a rollback takes it back too.
    ok = ok && Exec("CREATE INDEX IF NOT EXISTS accounts_token ON accounts(token)") &&
         Exec(
             "CREATE TABLE costs (uid INTEGER NOT NULL, guid BLOB NOT NULL, time INTEGER NOT NULL, "
             "event BLOB NOT NULL, id INTEGER NOT NULL, cost BLOB NOT NULL, UNIQUE(uid, guid))") &&
         (!oldCosts ||
          (Exec("INSERT OR IGNORE INTO costs (uid, guid, time, event, id, cost) "
                "SELECT uid, guid, time, event, id, cost FROM costs_v0 ORDER BY rowid") &&
           Exec("DROP TABLE costs_v0"))) &&
         Exec("CREATE TABLE IF NOT EXISTS uploads (uid INTEGER NOT NULL, guid BLOB NOT NULL, UNIQUE(uid, guid))") &&
         Exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)") &&
         Exec("PRAGMA user_version = 1");
    // The text is copied first, because a successful ROLLBACK resets the connection's message.
    if (!ok)
    {
        *failure = sqlite3_errmsg(m_Db);
        Exec("ROLLBACK");
        return false;
    }
    // The commit has to come before the next step: each one begins its own transaction, and SQLite
    // does not nest them.
    return Exec("COMMIT") && MigrateOrders(failure) && MigrateMails(failure) && MigrateRankings(failure) &&
           MigrateUploadKeys(failure);
}

bool ServerStore::MigrateUploadKeys(std::string* failure)
{
    // user_version 5 keeps each upload Guid's replay key, so that another body under a used Guid is
    // told from a resend. Guids stored before have none (empty): no body matches them.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    // ALTER TABLE runs only when the probe fails, so a table that already has the column goes
    // straight on to the version number.
    const bool ok = (Statement(m_Db, "SELECT replay_key FROM uploads LIMIT 0").Ok() ||
                     Exec("ALTER TABLE uploads ADD COLUMN replay_key BLOB NOT NULL DEFAULT x''")) &&
                    Exec("PRAGMA user_version = 5");
    if (!ok)
    {
        *failure = sqlite3_errmsg(m_Db);
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

bool ServerStore::MigrateOrders(std::string* failure)
{
    // user_version 2 adds the paid-store orders and the stored answers of state-changing requests.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    // The UNIQUE key on replies is what lets StoreReply ignore a second answer to the same
    // request. Neither table declares an integer key, so the implicit rowid gives the order of
    // insertion that OrdersInState and the pruning of replies rely on.
    const bool ok =
        Exec("CREATE TABLE IF NOT EXISTS orders (order_id BLOB NOT NULL UNIQUE, uid INTEGER NOT NULL, "
             "shop_item_id INTEGER NOT NULL, sku BLOB NOT NULL, params BLOB NOT NULL, state INTEGER NOT NULL, "
             "checks INTEGER NOT NULL, create_time INTEGER NOT NULL)") &&
        Exec("CREATE INDEX IF NOT EXISTS orders_uid_state ON orders(uid, state)") &&
        Exec("CREATE TABLE IF NOT EXISTS replies (uid INTEGER NOT NULL, msg_id INTEGER NOT NULL, "
             "guid BLOB NOT NULL, reply BLOB NOT NULL, UNIQUE(uid, msg_id, guid))") &&
        Exec("PRAGMA user_version = 2");
    if (!ok)
    {
        *failure = sqlite3_errmsg(m_Db);
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

// Binds no values, so it suits fixed SQL text only. The saved error is cleared first, or it would
// hide the one from this statement.
bool ServerStore::Exec(const char* sql)
{
    m_Failure.clear();
    return sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The saved text wins over the connection's, which no longer describes the failure once a rollback
// has succeeded.
std::string ServerStore::LastError() const
{
    return !m_Failure.empty() ? m_Failure : std::string(m_Db != nullptr ? sqlite3_errmsg(m_Db) : "not open");
}

// `where` becomes part of the SQL, so it must be fixed text, with the values left to ?1 and ?2.
// `withServer` tells whether ?2 occurs, since binding a parameter the statement lacks is an error.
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

// `auth` alone already identifies one row; the server condition makes an account of another server
// count as not found.
std::optional<Account> ServerStore::FindByAuth(const std::string& auth, std::int32_t serverId)
{
    return FindOne("auth = ?1 AND server_id = ?2", auth, serverId, true);
}

std::optional<Account> ServerStore::FindByDevice(const std::string& deviceUId, std::int32_t serverId)
{
    return FindOne("device_uid = ?1 AND server_id = ?2", deviceUId, serverId, true);
}

// A token is looked up across all servers; the 0 is a filler that is not bound.
std::optional<Account> ServerStore::FindByToken(const std::string& token)
{
    return FindOne("token = ?1", token, 0, false);
}

// FindOne binds its key as a string, while uid is an integer, hence a statement of its own.
std::optional<Account> ServerStore::FindByUid(std::int32_t uid)
{
    const std::string sql = std::string("SELECT ") + AccountColumns + " FROM accounts WHERE uid = ?1";
    Statement s(m_Db, sql.c_str());
    s.Bind(1, static_cast<std::int64_t>(uid));
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return ReadAccount(s);
}

// The uid passed in is not used: SQLite assigns one. A taken `auth`, or a second account for the
// same device and server, breaks a UNIQUE constraint and gives false, with `account` unchanged.
bool ServerStore::Create(Account& account)
{
    Statement s(
        m_Db,
        "INSERT INTO accounts (device_uid, server_id, auth, token, initial_version, initial_login_time, "
        "last_login_time, login_days, record, create_guid) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    s.Bind(1, account.DeviceUId)
        .Bind(2, static_cast<std::int64_t>(account.ServerId))
        .Bind(3, account.Auth)
        .Bind(4, account.Token)
        .Bind(5, account.InitialVersion)
        .Bind(6, account.InitialLoginTime)
        .Bind(7, account.LastLoginTime)
        .Bind(8, static_cast<std::int64_t>(account.LoginDays))
        .Bind(9, account.Record)
        .Bind(10, account.CreateGuid);
    if (s.Step() != SQLITE_DONE)
    {
        return false;
    }
    // uid is the table's INTEGER PRIMARY KEY and so the same as the rowid. The value belongs to
    // the connection's latest insert and must be read before another one.
    account.UId = static_cast<std::int32_t>(sqlite3_last_insert_rowid(m_Db));
    return true;
}

// An UPDATE that matches no row also ends in SQLITE_DONE, so true does not prove that the account
// exists.
bool ServerStore::UpdateLogin(const Account& account)
{
    Statement s(m_Db, "UPDATE accounts SET token = ?1, last_login_time = ?2, login_days = ?3 WHERE uid = ?4");
    s.Bind(1, account.Token)
        .Bind(2, account.LastLoginTime)
        .Bind(3, static_cast<std::int64_t>(account.LoginDays))
        .Bind(4, static_cast<std::int64_t>(account.UId));
    return s.Step() == SQLITE_DONE;
}

// A Guid that StoreRecord has pruned gives none again, as if it had never been seen.
std::optional<std::string> ServerStore::UploadKey(std::int32_t uid, const std::string& uploadGuid)
{
    Statement s(m_Db, "SELECT replay_key FROM uploads WHERE uid = ?1 AND guid = ?2");
    s.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, uploadGuid);
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return s.Text(0);
}

// Record and Guid must commit together: a record stored without its Guid would leave a resend
// unrecognised.
bool ServerStore::StoreRecord(std::int32_t uid, const std::string& record, const std::string& uploadGuid,
                              const std::string& replayKey)
{
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    Statement update(m_Db, "UPDATE accounts SET record = ?1 WHERE uid = ?2");
    update.Bind(1, record).Bind(2, static_cast<std::int64_t>(uid));
    bool ok = update.Step() == SQLITE_DONE;
    if (ok && !uploadGuid.empty())
    {
        // A Guid already stored keeps its first replay key.
        Statement remember(m_Db, "INSERT OR IGNORE INTO uploads (uid, guid, replay_key) VALUES (?1, ?2, ?3)");
        remember.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, uploadGuid).Bind(3, replayKey);
        // Only the latest Guids are kept, by count and by bytes: the table stays bounded however long
        // an account plays and however large its record.
        Statement prune(m_Db,
                        "DELETE FROM uploads WHERE rowid IN (SELECT rowid FROM (SELECT rowid, "
                        "ROW_NUMBER() OVER newest AS n, SUM(length(replay_key)) OVER newest AS bytes "
                        "FROM uploads WHERE uid = ?1 WINDOW newest AS (ORDER BY rowid DESC)) "
                        "WHERE n > ?2 OR (n > 1 AND bytes > ?3))");
        // Counting from the newest row, n is the position and bytes the running total of key
        // lengths. With keys of 5, 2 and 3 MiB, newest first, the totals are 5, 7 and 10, so the
        // third row goes at a limit of 8 MiB. A single key of 20 MiB stays, as its n is 1.
        prune.Bind(1, static_cast<std::int64_t>(uid))
            .Bind(2, static_cast<std::int64_t>(KeptUploadGuids))
            .Bind(3, KeptUploadBytes);
        // The insert runs first so that the new row counts as the newest when the prune picks what
        // to delete.
        ok = remember.Step() == SQLITE_DONE && prune.Step() == SQLITE_DONE;
    }
    if (!ok)
    {
        const std::string failure = LastError();
        Exec("ROLLBACK");
        m_Failure = failure;
        return false;
    }
    return Exec("COMMIT");
}

// 0 means that nothing was new, while -1 means an error, so callers must tell them apart. An empty
// list takes no lock.
int ServerStore::AddCosts(const std::vector<CostRecord>& records)
{
    if (records.empty())
    {
        return 0;
    }
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return -1;
    }
    Statement s(
        m_Db,
        "INSERT OR IGNORE INTO costs (uid, guid, time, event, id, cost) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    int added = 0;
    for (const CostRecord& record : records)
    {
        // SQLite rejects new bindings on a statement that has been stepped and not reset.
        s.Reset();
        s.Bind(1, static_cast<std::int64_t>(record.UId))
            .Bind(2, record.Guid)
            .Bind(3, record.Time)
            .Bind(4, record.Event)
            .Bind(5, static_cast<std::int64_t>(record.Id))
            .Bind(6, record.Cost);
        if (s.Step() != SQLITE_DONE)
        {
            const std::string failure = LastError();
            Exec("ROLLBACK");
            m_Failure = failure;
            return -1;
        }
        // The count is 1 for an inserted row and 0 for an ignored duplicate: Guids a, a, b for one
        // account, none stored before, add 1 + 0 + 1 = 2.
        added += sqlite3_changes(m_Db);
    }
    return Exec("COMMIT") ? added : -1;
}

std::vector<CostRecord> ServerStore::Costs(std::int32_t uid)
{
    std::vector<CostRecord> out;
    Statement s(m_Db, "SELECT guid, uid, time, event, id, cost FROM costs WHERE uid = ?1 ORDER BY rowid");
    s.Bind(1, static_cast<std::int64_t>(uid));
    while (s.Step() == SQLITE_ROW)
    {
        // The values fill CostRecord in the order of its fields, which is why the SELECT names
        // guid before uid.
        out.push_back({s.Text(0), static_cast<std::int32_t>(s.Int(1)), s.Int(2), s.Text(3),
                       static_cast<std::int32_t>(s.Int(4)), s.Text(5)});
    }
    return out;
}

// The meta columns are TEXT, so both methods bind as text: SQLite never treats a text and a blob
// as equal, and a key bound differently would not be found.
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
    // The primary key conflict turns the insert into a replacement, so one statement serves new
    // and existing keys.
    Statement s(m_Db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, ?2)");
    s.BindText(1, key).BindText(2, value);
    return s.Step() == SQLITE_DONE;
}

namespace
{

// Tied to ReadOrder by position, from order_id at 0 to create_time at 7.
constexpr const char* OrderColumns = "order_id, uid, shop_item_id, sku, params, state, checks, create_time";

Order ReadOrder(Statement& s)
{
    Order o;
    o.OrderId = s.Text(0);
    o.UId = static_cast<std::int32_t>(s.Int(1));
    o.ShopItemId = static_cast<std::int32_t>(s.Int(2));
    o.Sku = s.Text(3);
    o.Params = s.Text(4);
    o.State = static_cast<std::int32_t>(s.Int(5));
    o.Checks = static_cast<std::int32_t>(s.Int(6));
    o.CreateTime = s.Int(7);
    return o;
}

}  // namespace

// Always returns false, so that a failing step can end its method with `return Rollback()`.
bool ServerStore::Rollback()
{
    const std::string failure = LastError();
    Exec("ROLLBACK");
    m_Failure = failure;
    return false;
}

// Opens no transaction: it belongs inside the caller's, which must roll back on false. An empty
// Guid means there is nothing to remember and counts as success.
bool ServerStore::StoreReply(std::int32_t uid, std::int32_t msgId, const std::string& guid, const std::string& reply)
{
    if (guid.empty())
    {
        return true;
    }
    Statement remember(m_Db, "INSERT OR IGNORE INTO replies (uid, msg_id, guid, reply) VALUES (?1, ?2, ?3, ?4)");
    remember.Bind(1, static_cast<std::int64_t>(uid))
        .Bind(2, static_cast<std::int64_t>(msgId))
        .Bind(3, guid)
        .Bind(4, reply);
    // A retry comes within seconds: only the latest answers are kept, so the table stays bounded.
    Statement prune(m_Db,
                    "DELETE FROM replies WHERE uid = ?1 AND rowid NOT IN "
                    "(SELECT rowid FROM replies WHERE uid = ?1 ORDER BY rowid DESC LIMIT ?2)");
    // The limit is per account over all message ids: with 64 answers stored, the 65th pushes out
    // the one with the lowest rowid.
    prune.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, static_cast<std::int64_t>(KeptReplies));
    return remember.Step() == SQLITE_DONE && prune.Step() == SQLITE_DONE;
}

// A plain INSERT, so a taken order id fails and the answer is not stored either.
bool ServerStore::AddOrder(const Order& order, std::int32_t msgId, const std::string& guid, const std::string& reply)
{
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    Statement insert(m_Db,
                     "INSERT INTO orders (order_id, uid, shop_item_id, sku, params, state, checks, create_time) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, order.OrderId)
        .Bind(2, static_cast<std::int64_t>(order.UId))
        .Bind(3, static_cast<std::int64_t>(order.ShopItemId))
        .Bind(4, order.Sku)
        .Bind(5, order.Params)
        .Bind(6, static_cast<std::int64_t>(order.State))
        .Bind(7, static_cast<std::int64_t>(order.Checks))
        .Bind(8, order.CreateTime);
    if (insert.Step() != SQLITE_DONE || !StoreReply(order.UId, msgId, guid, reply))
    {
        return Rollback();
    }
    return Exec("COMMIT");
}

std::optional<Order> ServerStore::FindOrder(const std::string& orderId)
{
    const std::string sql = std::string("SELECT ") + OrderColumns + " FROM orders WHERE order_id = ?1";
    Statement s(m_Db, sql.c_str());
    s.Bind(1, orderId);
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return ReadOrder(s);
}

// Sets the state without looking at the present one, and also returns true when no order has this
// id.
bool ServerStore::UpdateOrder(const std::string& orderId, std::int32_t state, std::int32_t checks)
{
    Statement s(m_Db, "UPDATE orders SET state = ?1, checks = ?2 WHERE order_id = ?3");
    s.Bind(1, static_cast<std::int64_t>(state)).Bind(2, static_cast<std::int64_t>(checks)).Bind(3, orderId);
    return s.Step() == SQLITE_DONE;
}

bool ServerStore::FinishOrders(std::int32_t uid, const std::vector<std::string>& orderIds, std::int32_t msgId,
                               const std::string& guid, const std::string& reply)
{
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    // The conditions let only the account's own Paid orders move. Given its orders A in state 2, B
    // in 1 and C in 3, only A changes; B and C match no row, which is no error, and the answer is
    // still stored.
    Statement finish(m_Db, "UPDATE orders SET state = 3 WHERE order_id = ?1 AND uid = ?2 AND state = 2");
    for (const std::string& id : orderIds)
    {
        finish.Reset();
        finish.Bind(1, id).Bind(2, static_cast<std::int64_t>(uid));
        if (finish.Step() != SQLITE_DONE)
        {
            return Rollback();
        }
    }
    if (!StoreReply(uid, msgId, guid, reply))
    {
        return Rollback();
    }
    return Exec("COMMIT");
}

std::vector<Order> ServerStore::OrdersInState(std::int32_t uid, std::int32_t state)
{
    std::vector<Order> out;
    // With uid 0 the first condition holds for every row. No account is meant by it, as assigned
    // uids start at 1.
    const std::string sql =
        std::string("SELECT ") + OrderColumns + " FROM orders WHERE (?1 = 0 OR uid = ?1) AND state = ?2 ORDER BY rowid";
    Statement s(m_Db, sql.c_str());
    s.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, static_cast<std::int64_t>(state));
    while (s.Step() == SQLITE_ROW)
    {
        out.push_back(ReadOrder(s));
    }
    return out;
}

// The message id is part of the key, so the same Guid under another message is a different
// request. Answers that StoreReply has pruned give none.
std::optional<std::string> ServerStore::FindReply(std::int32_t uid, std::int32_t msgId, const std::string& guid)
{
    Statement s(m_Db, "SELECT reply FROM replies WHERE uid = ?1 AND msg_id = ?2 AND guid = ?3");
    s.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, static_cast<std::int64_t>(msgId)).Bind(3, guid);
    if (s.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return s.Text(0);
}

}  // namespace Ostrand::Server
