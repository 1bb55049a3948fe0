/*
 * Counts syncs by standing between SQLite and its default VFS. Install registers a copy of that
 * VFS whose xOpen is replaced, and Open gives each file a method table that forwards to the real
 * file behind it. Sync is the one forwarder that does more, adding to a process-wide total. A
 * SyncCounter only remembers the total at its construction, so several can overlap without
 * resetting one another.
 */
#include "SyncCounter.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Ostrand::Bench
{
namespace
{

// Shared by every connection and thread that goes through the shim. Relaxed order is enough
// because the number guards no other data.
std::atomic<std::int64_t> syncs{0};
// Set in Install before the shim is registered, so Open, which SQLite reaches only through the
// shim, finds it filled.
sqlite3_vfs* real = nullptr;

// A file of the shim: its own header, then the real VFS's file right behind it.
struct ShimFile
{
    // Must stay the first member: SQLite passes a sqlite3_file pointer, which Inner and Open cast
    // to ShimFile.
    sqlite3_file base;
    // Points into the same block that SQLite allocates for the file, so it is not freed
    // separately.
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file)
{
    return reinterpret_cast<ShimFile*>(file)->inner;
}

int Close(sqlite3_file* f)
{
    sqlite3_file* inner = Inner(f);
    // Open gives the shim a method table only when the real file has one, so the null branch is
    // just a guard.
    return inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
}
// Like the other forwarders, it hands arguments and result code through untouched, so SQLite sees
// short reads and busy locks as the real VFS reports them.
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return Inner(f)->pMethods->xWrite(Inner(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags)
{
    // Counted before the call, so a sync that fails counts too, whatever its flags and whichever
    // file of the database it is for.
    syncs.fetch_add(1, std::memory_order_relaxed);
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level)
{
    return Inner(f)->pMethods->xLock(Inner(f), level);
}
int Unlock(sqlite3_file* f, int level)
{
    return Inner(f)->pMethods->xUnlock(Inner(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out)
{
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg)
{
    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f)
{
    return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f)
{
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f)
{
    Inner(f)->pMethods->xShmBarrier(Inner(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
}

// One method table per version the real files may have, each forwarding only what that version has.
sqlite3_io_methods MethodsOf(int version)
{
    // Zeroed first, so the slots a lower version lacks stay null.
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    // The shared-memory calls, which WAL mode uses, exist from version 2.
    if (version >= 2)
    {
        m.xShmMap = ShmMap;
        m.xShmLock = ShmLock;
        m.xShmBarrier = ShmBarrier;
        m.xShmUnmap = ShmUnmap;
    }
    // The memory-mapped page calls exist from version 3.
    if (version >= 3)
    {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    return m;
}
// Indexed by version minus one. Static because each open file keeps a pointer to its table.
const sqlite3_io_methods methods[3] = {MethodsOf(1), MethodsOf(2), MethodsOf(3)};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // The real file starts right after the header: at byte 16 where pointers take 8 bytes.
    shim->inner = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Clears the real file's method pointer, so the test after xOpen reads null if the real VFS
    // fails before setting it.
    std::memset(shim->inner, 0, static_cast<std::size_t>(real->szOsFile));
    shim->base.pMethods = nullptr;
    // The real VFS is handed itself, not the shim, along with its own part of the block.
    const int rc = real->xOpen(real, name, shim->inner, flags, outFlags);
    // Tests the method table and not rc: a failed open may still set one, and SQLite then calls
    // xClose, which has to reach the real file.
    if (shim->inner->pMethods != nullptr)
    {
        const int version = shim->inner->pMethods->iVersion;
        // Clamps to the three tables: version 0 uses methods[0], 2 uses methods[1], and 5 uses
        // methods[2], which hides anything newer than version 3.
        shim->base.pMethods = &methods[(version < 1 ? 1 : version > 3 ? 3 : version) - 1];
    }
    return rc;
}

// Static because SQLite keeps the pointer after registration.
sqlite3_vfs shim;

void Install()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // A null name asks for the default VFS. This has to precede the
                       // registration below, or it would find the shim and Open would call itself.
                       real = sqlite3_vfs_find(nullptr);
                       if (real == nullptr)
                       {
                           std::abort();
                       }
                       shim = *real;
                       shim.zName = "ostrand-bench-sync-counter";
                       // SQLite allocates this many bytes per file, so it has to cover the header
                       // and the real file behind it.
                       shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
                       // The other calls stay the real VFS's own, which do not look at the VFS
                       // they are handed beyond what the copy keeps.
                       shim.pNext = nullptr;
                       shim.xOpen = Open;
                       // The 1 makes the shim the default for databases opened without naming a
                       // VFS.
                       if (sqlite3_vfs_register(&shim, 1) != SQLITE_OK)
                       {
                           std::abort();
                       }
                   });
}

}  // namespace

SyncCounter::SyncCounter()
{
    // Comes before the load, so the shim is in place by the time the baseline is taken.
    Install();
    m_Start = syncs.load(std::memory_order_relaxed);
}

std::int64_t SyncCounter::Syncs() const
{
    // The total covers the whole process, so syncs of another database in the same span are
    // included.
    return syncs.load(std::memory_order_relaxed) - m_Start;
}

}  // namespace Ostrand::Bench
