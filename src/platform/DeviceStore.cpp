#include "platform/DeviceStore.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/OffThreadWork.h"
#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <initializer_list>
#include <system_error>
#include <vector>

namespace Ostrand::Platform
{
namespace
{

constexpr const char* StatementSql[] = {
    "SELECT value FROM kv WHERE key = ?1",
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM kv WHERE key = ?1",
    "SELECT value FROM credential WHERE name = ?1",
    ("INSERT INTO credential(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value = "
     "excluded.value"),
    "DELETE FROM credential WHERE name = ?1",
};

constexpr const char* CredentialName = "AuthKey";

// WAL with full sync: a commit is on disk when the call returns, and a torn write is rolled back
// at the next open.
constexpr const char* SetupSql =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS credential(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

bool IsTransient(int code)
{
    switch (code & 0xFF)
    {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Narrows existing files to 0600: SQLite keeps the mode a file already has, and gives a new
// -wal/-shm the mode of the database. Once a connection holds them, they are checked without a
// descriptor of their own, which would drop the connection's locks.
void MakeStorePrivate(const std::filesystem::path& file, bool held)
{
    for (const char* suffix : {"", "-wal", "-shm"})
    {
        const std::string path = file.string() + suffix;
        if (held)
        {
            KeepPrivate(path);
        }
        else
        {
            MakePrivate(path);
        }
    }
}

std::string TimeStamp(double utc)
{
    std::time_t seconds = std::isfinite(utc) && utc > 0 ? static_cast<std::time_t>(utc) : 0;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

bool IsEmptyStore(const std::filesystem::path& file)
{
    struct stat st
    {
    };
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
    {
        return false;
    }
    const std::string wal = file.string() + "-wal";
    return ::lstat(wal.c_str(), &st) != 0 || st.st_size == 0;
}

// A file name as the path of an SQLite URI.
std::string UriPath(const std::string& path)
{
    std::string out;
    for (const char c : path)
    {
        if (c == '%' || c == '?' || c == '#')
        {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += hex[static_cast<unsigned char>(c) & 15];
        }
        else
        {
            out += c;
        }
    }
    return out;
}

bool IsPlainText(std::string_view text)
{
    if (text.empty() || text.size() > DeviceStore::MaxSalvagedBytes)
    {
        return false;
    }
    for (const char c : text)
    {
        if (c < 0x21 || c > 0x7e)
        {
            return false;
        }
    }
    return true;
}

// The database steps one salvage may take: a damaged file cannot make it run long.
constexpr int SalvageStepLimit = 2'000'000;

class SalvageReader
{
public:
    explicit SalvageReader(const std::string& uri)
    {
        if (sqlite3_open_v2(uri.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK)
        {
            m_Problem = m_Db ? sqlite3_errmsg(m_Db) : "cannot be opened";
            return;
        }
        // Nothing of the file's schema runs: no triggers, no views, no functions it names.
        sqlite3_db_config(m_Db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(m_Db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(m_Db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(m_Db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_limit(m_Db, SQLITE_LIMIT_LENGTH, 1 << 20);
        sqlite3_progress_handler(
            m_Db, 1000,
            [](void* steps) { return ++*static_cast<int*>(steps) > SalvageStepLimit / 1000 ? 1 : 0; },
            &m_Steps);
        m_Open = true;
    }
    ~SalvageReader() { sqlite3_close_v2(m_Db); }
    SalvageReader(const SalvageReader&) = delete;
    SalvageReader& operator=(const SalvageReader&) = delete;

    // The text of the first row found by any of `queries` (tried in order; a lookup through a damaged
    // index may fail where a plain scan of the table still reads, or the other way round).
    std::string Find(std::initializer_list<const char*> queries, std::string_view name)
    {
        for (const char* sql : queries)
        {
            if (!m_Open)
            {
                break;
            }
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK)
            {
                m_Problem = sqlite3_errmsg(m_Db);
                sqlite3_finalize(statement);
                continue;
            }
            Bind(statement, 1, name);
            std::string found;
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT)
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                found.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            }
            else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            {
                m_Problem = sqlite3_errmsg(m_Db);
            }
            sqlite3_finalize(statement);
            if (IsPlainText(found))
            {
                return found;
            }
            if (!found.empty())
            {
                m_Problem = "a value is not plain text of at most " +
                            std::to_string(DeviceStore::MaxSalvagedBytes) + " bytes";
            }
        }
        return {};
    }

    const std::string& Problem() const { return m_Problem; }

private:
    sqlite3* m_Db = nullptr;
    bool m_Open = false;
    int m_Steps = 0;
    std::string m_Problem;
};

}  // namespace

DeviceStore::Salvaged DeviceStore::Salvage(const std::filesystem::path& file, std::string_view key)
{
    Salvaged out;
    struct stat st
    {
    };
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    {
        out.Problem = "not a regular file";
        return out;
    }
    if (st.st_size == 0)
    {
        out.Problem = "empty";
        return out;
    }
    // With a journal kept beside it, first through that journal (SQLite then needs an index file of
    // its own next to it, removed again below); always as the bare file too, which writes nothing, so
    // a damaged journal cannot hide what the file itself still holds.
    const std::string wal = file.string() + "-wal";
    const std::string shm = file.string() + "-shm";
    struct stat walStat
    {
    };
    const bool hasJournal =
        ::lstat(wal.c_str(), &walStat) == 0 && S_ISREG(walStat.st_mode) && walStat.st_size > 0;
    const bool hadIndex = ::access(shm.c_str(), F_OK) == 0;
    std::vector<const char*> attempts;
    if (hasJournal)
    {
        attempts.push_back("?mode=ro");
    }
    attempts.push_back("?mode=ro&immutable=1");
    for (const char* options : attempts)
    {
        SalvageReader reader("file:" + UriPath(file.string()) + options);
        if (out.Value.empty())
        {
            out.Value = reader.Find(
                {"SELECT value FROM kv NOT INDEXED WHERE key = ?1", "SELECT value FROM kv WHERE key = ?1"},
                key);
        }
        if (out.Credential.empty())
        {
            out.Credential = reader.Find({"SELECT value FROM credential NOT INDEXED WHERE name = ?1",
                                          "SELECT value FROM credential WHERE name = ?1"},
                                         CredentialName);
        }
        if (!out.Value.empty() && !out.Credential.empty())
        {
            out.Problem.clear();
            break;
        }
        if (!reader.Problem().empty())
        {
            out.Problem = reader.Problem();
        }
    }
    if (hasJournal && !hadIndex)
    {
        ::unlink(shm.c_str());
    }
    if (out.Problem.empty() && (out.Value.empty() || out.Credential.empty()))
    {
        out.Problem = out.Value.empty() && out.Credential.empty()
                          ? "neither the key nor a credential is there"
                      : out.Value.empty() ? "the key is not there"
                                          : "no credential is there";
    }
    return out;
}

namespace
{

int PragmaInt(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    {
        value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

}  // namespace

DeviceStore::DeviceStore(const std::filesystem::path& dataDirectory, const IClock& clock)
    : m_Path(dataDirectory / FileName)
{
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    // Create the file ourselves so it is private from the first byte; SQLite gives its journal
    // files the same mode.
    int fd = ::open(m_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
        ::close(fd);
    }
    else if (IsEmptyStore(m_Path))
    {
        // A store once opened always holds its header: an empty one lost everything it held.
        Log::Error("Device store " + m_Path.string() +
                   " exists but is empty (0 bytes); what it held is lost, "
                   "starting empty");
    }
    // A file left with looser modes (by an older build, a copy, a restore) is narrowed too.
    MakeStorePrivate(m_Path, false);

    std::string error;
    OpenResult result = Open(m_Path, false, &error);
    if (result == OpenResult::Unusable)
    {
        Close();
        std::string movedTo;
        if (MoveAside(m_Path, clock, &movedTo))
        {
            m_MovedAside = m_Path.parent_path() / movedTo;
            Log::Error("Device store " + m_Path.string() + " is unusable (" + error + "); moved aside as " +
                       movedTo + ", starting empty");
            result = Open(m_Path, false, &error);
        }
        else
        {
            Log::Error("Device store " + m_Path.string() + " is unusable (" + error +
                       ") and cannot be moved aside; keeping values in memory for this session");
            result = OpenResult::Failed;
        }
    }
    else if (result == OpenResult::Failed)
    {
        Log::Error("Device store " + m_Path.string() + " cannot be opened (" + error +
                   "); keeping values in memory for this session");
    }
    if (result == OpenResult::Ok)
    {
        m_Persistent = true;
        MakeStorePrivate(m_Path, true);
        return;
    }
    Close();
    if (Open({}, true, &error) != OpenResult::Ok)
    {
        Log::Error("Device store: no in-memory database either (" + error + ")");
        Close();
    }
}

DeviceStore::~DeviceStore()
{
    m_Writer.reset();  // lands what was handed over first
    Close();
}

std::shared_ptr<const PendingWrite> DeviceStore::SetStringLater(std::string key, std::string value)
{
    if (!m_Persistent)
    {
        auto write = std::make_shared<PendingWrite>();
        write->Ok = SetString(key, value);
        if (!write->Ok)
        {
            write->Error = m_Db ? sqlite3_errmsg(m_Db) : "no database";
        }
        write->Done.store(true);
        return write;
    }
    if (!m_Writer)
    {
        m_Writer = std::make_unique<StoreWriter>(m_Path, m_WriteWork);
    }
    return m_Writer->Submit(std::move(key), std::move(value));
}

void DeviceStore::WaitForWrites() const
{
    if (m_Writer)
    {
        m_Writer->WaitIdle();
    }
    // Every write has ended: a caller that waited reads their handles at once.
    if (m_WriteWork)
    {
        m_WriteWork->Release();
    }
}

DeviceStore::OpenResult DeviceStore::Open(const std::filesystem::path& file, bool inMemory,
                                          std::string* error)
{
    auto fail = [&](int code)
    {
        *error = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(code);
        return IsTransient(code) ? OpenResult::Failed : OpenResult::Unusable;
    };
    int flags = SQLITE_OPEN_READWRITE | (inMemory ? SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY : 0);
    int rc = sqlite3_open_v2(inMemory ? ":memory:" : file.c_str(), &m_Db, flags, nullptr);
    if (rc != SQLITE_OK)
    {
        return fail(rc);
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, 1000);
    if (sqlite3_db_readonly(m_Db, "main") == 1)
    {
        *error = "file is read-only";
        return OpenResult::Unusable;
    }
    if ((rc = sqlite3_exec(m_Db, SetupSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
    {
        return fail(rc);
    }
    // A damaged page elsewhere in the file would otherwise surface as a failed read much later.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK)
    {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!text || std::string_view(text) != "ok")
            {
                *error = text ? text : "integrity check failed";
                sqlite3_finalize(check);
                return OpenResult::Unusable;
            }
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
    {
        return fail(rc);
    }
    // SQLite writes the main file in whole pages: a file ending inside a page was cut, and the cut
    // part may hold rows no check above reads (the tail of a record's overflow page).
    if (!inMemory)
    {
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
        const int pageSize = PragmaInt(m_Db, "PRAGMA page_size");
        if (!sizeError && pageSize > 0 && size % static_cast<std::uintmax_t>(pageSize) != 0)
        {
            *error = "the file ends inside a page: it was cut short";
            return OpenResult::Unusable;
        }
    }
    for (int i = 0; i < StatementCount; ++i)
    {
        if ((rc = sqlite3_prepare_v3(m_Db, StatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &m_Statements[i],
                                     nullptr)) != SQLITE_OK)
        {
            return fail(rc);
        }
    }
    return OpenResult::Ok;
}

void DeviceStore::Close()
{
    for (auto*& statement : m_Statements)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (m_Db)
    {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
}

bool DeviceStore::MoveAside(const std::filesystem::path& file, const IClock& clock, std::string* movedTo)
{
    std::error_code ec;
    std::filesystem::path target = file;
    target += ".corrupt-" + TimeStamp(clock.UtcNow());
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
    {
        target = file;
        target += ".corrupt-" + TimeStamp(clock.UtcNow()) + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec)
    {
        return false;
    }
    // The journal files belong to the old file; a stale log next to a new database would be
    // replayed into it.
    for (const char* suffix : {"-wal", "-journal"})
    {
        auto from = file.string() + suffix;
        if (std::filesystem::exists(from, ec))
        {
            std::filesystem::rename(from, target.string() + suffix, ec);
            if (ec)
            {
                std::filesystem::remove(from, ec);
            }
        }
    }
    std::filesystem::remove(file.string() + "-shm", ec);
    // The copy kept aside may still hold the credential.
    for (const char* suffix : {"", "-wal", "-journal"})
    {
        MakePrivate(target.string() + suffix);
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
    {
        ::close(fd);
    }
    *movedTo = target.filename().string();
    return true;
}

bool DeviceStore::Read(Statement statement, std::string_view key, std::string* value) const
{
    WaitForWrites();
    sqlite3_stmt* s = m_Statements[statement];
    if (!s)
    {
        return false;
    }
    Bind(s, 1, key);
    int rc = sqlite3_step(s);
    bool found = rc == SQLITE_ROW;
    if (found && value)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        value->assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    {
        ReportFailure("read");
        return false;
    }
    return found;
}

bool DeviceStore::Write(Statement statement, std::string_view a, std::string_view b)
{
    WaitForWrites();
    sqlite3_stmt* s = m_Statements[statement];
    if (!s)
    {
        ReportFailure("write");
        return false;
    }
    Bind(s, 1, a);
    if (sqlite3_bind_parameter_count(s) > 1)
    {
        Bind(s, 2, b);
    }
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE)
    {
        ReportFailure("write");
        return false;
    }
    ReportSuccess();
    return true;
}

void DeviceStore::ReportFailure(const char* what) const
{
    // One line per run of failures, so a broken disk does not flood the log every half second.
    if (m_FailureReported)
    {
        return;
    }
    m_FailureReported = true;
    Log::Error(std::string("Device store ") + what +
               " failed: " + (m_Db ? sqlite3_errmsg(m_Db) : "no database"));
}

std::string DeviceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::string value;
    return Read(GetValue, key, &value) ? value : std::string(defaultValue);
}

bool DeviceStore::HasKey(std::string_view key) const
{
    return Read(GetValue, key, nullptr);
}

bool DeviceStore::SetString(std::string_view key, std::string_view value)
{
    return Write(SetValue, key, value);
}

bool DeviceStore::Remove(std::string_view key)
{
    return Write(RemoveValue, key, {});
}

bool DeviceStore::Flush()
{
    WaitForWrites();
    if (!m_Db)
    {
        return false;
    }
    if (!m_Persistent)
    {
        return true;
    }
    int rc = sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK)
    {
        ReportFailure("flush");
        return false;
    }
    return true;
}

std::string DeviceStore::GetCredential() const
{
    std::string value;
    return Read(GetSecret, CredentialName, &value) ? value : std::string();
}

bool DeviceStore::SetCredential(std::string_view value)
{
    return Write(SetSecret, CredentialName, value);
}

bool DeviceStore::ClearCredential()
{
    return Write(RemoveSecret, CredentialName, {});
}

}  // namespace Ostrand::Platform
