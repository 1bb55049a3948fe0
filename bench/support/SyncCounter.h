#pragma once

#include <cstdint>

namespace Ostrand::Bench
{

// Counts the file syncs SQLite asks of the file system: a shim over the default VFS, made the
// default when the first counter is made, so every database opened afterwards goes through it (one
// opened before is not counted). A durable write that
// reaches the disk costs at least one sync; a write that changed nothing costs none.
class SyncCounter
{
public:
    // Installs the shim (once per process); every count starts here.
    SyncCounter();
    // Syncs since this counter was made.
    std::int64_t Syncs() const;

private:
    std::int64_t m_Start = 0;
};

}  // namespace Ostrand::Bench
