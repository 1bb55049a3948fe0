/*
 * Queues key-value writes under a mutex and commits them one at a time on a thread that owns the
 * SQLite connection. Submit adds or updates a job, Run takes it out and passes it to Commit with
 * the mutex released, and the shared PendingWrite carries the outcome back. One condition variable
 * serves both directions: it wakes the thread for work or shutdown, and WaitIdle when a job ends.
 */
#include "platform/StoreWriter.h"

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/OffThreadWork.h"

namespace Ostrand::Platform
{
namespace
{

constexpr const char* SetValueSql =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct Job
{
    std::string Key;
    std::string Value;
    std::shared_ptr<PendingWrite> Write;
};

}  // namespace

struct StoreWriter::State
{
    std::filesystem::path file;
    std::shared_ptr<OffThreadWork> work;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<Job> queue;    // guarded by mutex
    // Counts the job that has left the queue but not ended, so Pending and WaitIdle still see it.
    std::size_t running = 0;  // guarded by mutex
    bool stopping = false;    // guarded by mutex
    std::atomic<std::uint64_t> commits{0};
    // Writer thread only.
    sqlite3* db = nullptr;
    sqlite3_stmt* setValue = nullptr;
    std::string openError;
    std::thread thread;

    bool OpenConnection()
    {
        // The prepared statement marks a usable connection. A failed attempt leaves both pointers
        // null, so the next job tries again from scratch.
        if (setValue)
        {
            return true;
        }
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty store.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK ||
            sqlite3_busy_timeout(db, 10000) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v3(db, SetValueSql, -1, SQLITE_PREPARE_PERSISTENT, &setValue, nullptr) != SQLITE_OK)
        {
            // SQLite usually hands back a handle even when opening fails. Its message has to be
            // copied before the close below frees it.
            openError = db ? sqlite3_errmsg(db) : "cannot open the store";
            sqlite3_finalize(setValue);
            setValue = nullptr;
            sqlite3_close_v2(db);
            db = nullptr;
            return false;
        }
        return true;
    }

    void Commit(Job& job)
    {
        if (!OpenConnection())
        {
            job.Write->Error = "cannot open the store: " + openError;
            return;
        }
        // SQLITE_STATIC makes SQLite use the job's own bytes without a copy, so the job must stay
        // unchanged until the bindings are cleared.
        sqlite3_bind_text(setValue, 1, job.Key.data(), static_cast<int>(job.Key.size()), SQLITE_STATIC);
        sqlite3_bind_text(setValue, 2, job.Value.data(), static_cast<int>(job.Value.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(setValue);
        sqlite3_reset(setValue);
        sqlite3_clear_bindings(setValue);
        if (rc == SQLITE_DONE)
        {
            job.Write->Ok = true;
            commits.fetch_add(1);
        }
        else
        {
            job.Write->Error = sqlite3_errmsg(db);
        }
    }

    void Run()
    {
        std::unique_lock lock(mutex);
        while (true)
        {
            changed.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
            {
                break;  // stopping, and every write handed over has landed
            }
            // Once moved out, the job is beyond Submit's reach: a newer value for the same key
            // becomes a second job instead of changing bytes in use.
            Job job = std::move(queue.front());
            queue.pop_front();
            ++running;
            lock.unlock();
            Commit(job);
            // Runs before the running count drops, so WaitIdle cannot return until this call is
            // over.
            OffThreadWork::Finish(work.get(), job.Write->Done, job.Write);
            lock.lock();
            --running;
            changed.notify_all();
        }
        sqlite3_finalize(setValue);
        sqlite3_close_v2(db);
    }
};

StoreWriter::StoreWriter(std::filesystem::path file, std::shared_ptr<OffThreadWork> work)
    : m_State(std::make_unique<State>())
{
    m_State->file = std::move(file);
    m_State->work = std::move(work);
    // Started last because Run reads the file and work set above. The raw pointer stays valid
    // since the destructor joins before the state is freed.
    m_State->thread = std::thread([state = m_State.get()] { state->Run(); });
}

StoreWriter::~StoreWriter()
{
    {
        std::lock_guard lock(m_State->mutex);
        m_State->stopping = true;
    }
    m_State->changed.notify_all();
    m_State->thread.join();
}

std::shared_ptr<const PendingWrite> StoreWriter::Submit(std::string key, std::string value)
{
    std::lock_guard lock(m_State->mutex);
    for (Job& queued : m_State->queue)
    {
        if (queued.Key == key)
        {
            // The newer value keeps the old place in the queue: a=1, b=5, a=2 commits a=2, then
            // b=5. No second Begin is made, as the job gets just one Finish.
            queued.Value = std::move(value);
            return queued.Write;
        }
    }
    auto write = std::make_shared<PendingWrite>();
    if (m_State->work)
    {
        m_State->work->Begin();
    }
    m_State->queue.push_back({std::move(key), std::move(value), write});
    m_State->changed.notify_all();
    return write;
}

void StoreWriter::WaitIdle() const
{
    std::unique_lock lock(m_State->mutex);
    m_State->changed.wait(lock, [this] { return m_State->queue.empty() && m_State->running == 0; });
}

std::size_t StoreWriter::Pending() const
{
    std::lock_guard lock(m_State->mutex);
    return m_State->queue.size() + m_State->running;
}

std::uint64_t StoreWriter::Commits() const
{
    return m_State->commits.load();
}

}  // namespace Ostrand::Platform
