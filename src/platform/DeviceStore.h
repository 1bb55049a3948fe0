#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/StoreWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Ostrand::Platform
{

class IClock;
class OffThreadWork;

// The device's persistent key-value store of strings: one SQLite file per data directory
// ("device.db", 0600 with its -wal/-shm, also when they exist with looser modes). Every write is its
// own durable transaction, so a crash leaves each key with its old or its new value. A corrupt or
// unreadable file is reported once, moved aside as "device.db.corrupt-<time>" and the store starts
// empty (Salvage reads what it can of the copy); an existing file of 0 bytes is reported too. When no
// file can be opened at all the store runs in memory for the session (IsPersistent() is false).
//
// Large values written often (the player record) go through SetStringLater: a writer thread commits
// them on its own connection with the same durability, and the caller polls the handle. Every other
// call first waits for the writes handed over before it, so it sees them and never overtakes them.
//
// The login credential lives in an entry of its own, reached only through the credential calls: the
// string calls never see it and no log line of the store carries it or any stored value.
class DeviceStore
{
public:
    static constexpr const char* FileName = "device.db";

    DeviceStore(const std::filesystem::path& dataDirectory, const IClock& clock);
    ~DeviceStore();
    DeviceStore(const DeviceStore&) = delete;
    DeviceStore& operator=(const DeviceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // False (logged) when the value could not be stored; the previous value then stays.
    bool SetString(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);
    // Hands the write to the writer thread; the handle says when it is durable. An in-memory store
    // writes at once.
    std::shared_ptr<const PendingWrite> SetStringLater(std::string key, std::string value);
    // The writer counts its writes here (the runner waits for them); set before the first write.
    void CountWritesIn(std::shared_ptr<OffThreadWork> work) { m_WriteWork = std::move(work); }
    // Blocks until every write handed over so far has ended.
    void WaitForWrites() const;
    // Transactions the writer thread committed so far.
    std::uint64_t WriterCommits() const { return m_Writer ? m_Writer->Commits() : 0; }
    // Every write is already durable; this also folds the write-ahead log into the database file.
    bool Flush();

    // The protected login credential ("AuthKey"); empty when none is stored.
    std::string GetCredential() const;
    bool SetCredential(std::string_view value);
    bool ClearCredential();

    bool IsPersistent() const { return m_Persistent; }
    const std::filesystem::path& Path() const { return m_Path; }
    // Where this run moved an unusable file aside; empty when it did not.
    const std::filesystem::path& MovedAside() const { return m_MovedAside; }

    // What still reads of a store file that was moved aside. Nothing in it is trusted: the file is
    // opened read-only (no journal replayed into it, no schema code run), values are bounded in
    // size and must be printable ASCII, and a value that does not read is simply missing.
    struct Salvaged
    {
        std::string Value;       // of the key asked for
        std::string Credential;  // the protected credential entry
        std::string Problem;     // why something did not read, for the log; empty when both did
    };
    static constexpr std::size_t MaxSalvagedBytes = 256;
    static Salvaged Salvage(const std::filesystem::path& file, std::string_view key);

private:
    enum class OpenResult
    {
        Ok,
        Unusable,  // corrupt, not a database, unreadable: move it aside
        Failed,    // busy or out of resources: leave the file alone
    };
    enum Statement
    {
        GetValue,
        SetValue,
        RemoveValue,
        GetSecret,
        SetSecret,
        RemoveSecret,
        StatementCount,
    };

    OpenResult Open(const std::filesystem::path& file, bool inMemory, std::string* error);
    void Close();
    bool MoveAside(const std::filesystem::path& file, const IClock& clock, std::string* movedTo);
    bool Write(Statement statement, std::string_view a, std::string_view b);
    bool Read(Statement statement, std::string_view key, std::string* value) const;
    void ReportFailure(const char* what) const;
    void ReportSuccess() const { m_FailureReported = false; }

    std::filesystem::path m_Path;
    std::filesystem::path m_MovedAside;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Statements[StatementCount] = {};
    bool m_Persistent = false;
    mutable bool m_FailureReported = false;
    std::shared_ptr<OffThreadWork> m_WriteWork;
    std::unique_ptr<StoreWriter> m_Writer;
};

}  // namespace Ostrand::Platform
