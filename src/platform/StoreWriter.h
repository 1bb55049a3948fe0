#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Ostrand::Platform
{

class OffThreadWork;

// One value handed to the writer thread. The main thread reads Ok and Error once Done is set.
struct PendingWrite
{
    std::atomic<bool> Done{false};
    bool Ok = false;
    std::string Error;  // why the write failed; never holds the value
};

// Commits key-value writes of a device store file on a thread of its own, over its own SQLite
// connection, each in its own durable transaction (WAL, full sync), so the main thread never waits
// for a disk sync. Writes land in the order they were handed over; a write of a key that has not
// started yet takes the newer value instead and its handle stands for both. Every write is counted
// as off-thread work, so a runner ahead of real time can wait for it as for an exchange.
class StoreWriter
{
public:
    StoreWriter(std::filesystem::path file, std::shared_ptr<OffThreadWork> work);
    // Finishes every write handed over, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    std::shared_ptr<const PendingWrite> Submit(std::string key, std::string value);
    // Blocks until every write handed over so far has ended.
    void WaitIdle() const;
    // Writes handed over and not ended yet.
    std::size_t Pending() const;
    // Transactions the thread committed so far.
    std::uint64_t Commits() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Ostrand::Platform
