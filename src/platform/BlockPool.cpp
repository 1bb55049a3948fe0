/*
 * Serves small requests from one free list per size class, each list last in, first out, and turns
 * to the heap only when the list is empty. Deallocate and Reserve push blocks onto those lists,
 * and Allocate pops them. One mutex guards the lists and both counters.
 */
#include "platform/BlockPool.h"

#include <array>
#include <mutex>

namespace Ostrand::Platform
{

namespace
{

// The link is written into the freed block's own memory, so a waiting block needs no extra
// storage.
struct FreeBlock
{
    FreeBlock* next;
};

constexpr std::size_t Classes = BlockPool::MaxBlock / BlockPool::Granule;

struct Lists
{
    std::mutex mutex;
    std::array<FreeBlock*, Classes> heads{};
    std::size_t inUse = 0;
    std::size_t kept = 0;
};

// Never destroyed: blocks may be given back by objects that outlive static destruction.
Lists& Pool()
{
    static Lists* lists = new Lists();
    return *lists;
}

// Rounds up to whole granules, counted from 0: with a Granule of 16, 16 bytes give 0, 17 give 1.
// Zero bytes would wrap around, so callers rule it out first.
std::size_t ClassOf(std::size_t bytes)
{
    return (bytes + BlockPool::Granule - 1) / BlockPool::Granule - 1;
}

}  // namespace

void* BlockPool::Allocate(std::size_t bytes)
{
    if (!Recycles || bytes == 0 || bytes > MaxBlock)
    {
        return ::operator new(bytes == 0 ? 1 : bytes);
    }
    const std::size_t cls = ClassOf(bytes);
    Lists& pool = Pool();
    {
        std::lock_guard lock(pool.mutex);
        ++pool.inUse;
        if (FreeBlock* block = pool.heads[cls])
        {
            pool.heads[cls] = block->next;
            --pool.kept;
            return block;
        }
    }
    // The heap call runs outside the lock; if it throws, the count raised above is taken back.
    try
    {
        // Whole granules, so the block fits any later request of the same class.
        return ::operator new((cls + 1) * Granule);
    }
    catch (...)
    {
        std::lock_guard lock(pool.mutex);
        --pool.inUse;
        throw;
    }
}

void BlockPool::Deallocate(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr)
    {
        return;
    }
    if (!Recycles || bytes == 0 || bytes > MaxBlock)
    {
        ::operator delete(block);
        return;
    }
    // No size is stored with the block, so bytes must fall in the class it was allocated under.
    const std::size_t cls = ClassOf(bytes);
    Lists& pool = Pool();
    std::lock_guard lock(pool.mutex);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.heads[cls];
    pool.heads[cls] = free;
    --pool.inUse;
    ++pool.kept;
}

void BlockPool::Reserve(std::size_t bytes, std::size_t count)
{
    if (!Recycles || bytes == 0 || bytes > MaxBlock)
    {
        return;
    }
    const std::size_t cls = ClassOf(bytes);
    for (std::size_t i = 0; i < count; ++i)
    {
        auto* block = static_cast<FreeBlock*>(::operator new((cls + 1) * Granule));
        Lists& pool = Pool();
        std::lock_guard lock(pool.mutex);
        block->next = pool.heads[cls];
        pool.heads[cls] = block;
        ++pool.kept;
    }
}

std::size_t BlockPool::BlocksInUse()
{
    Lists& pool = Pool();
    std::lock_guard lock(pool.mutex);
    return pool.inUse;
}

std::size_t BlockPool::BlocksKept()
{
    Lists& pool = Pool();
    std::lock_guard lock(pool.mutex);
    return pool.kept;
}

}  // namespace Ostrand::Platform
