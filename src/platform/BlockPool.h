#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace Ostrand::Platform
{

// Recycled memory for objects made and dropped many times a second (each wave's enemies, cast
// skills, bullets' and lists' nodes): a freed block waits on its size's free list for the next one,
// so a long run stops going to the heap once its busiest moment has been seen. Blocks are kept for
// the process's life; sizes above MaxBlock go straight to the heap. Thread-safe.
// Under AddressSanitizer every block goes to the heap, so a use after free is still caught.
class BlockPool
{
public:
    static constexpr std::size_t Granule = alignof(std::max_align_t);
    static constexpr std::size_t MaxBlock = 4096;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Recycles = false;
#else
    static constexpr bool Recycles = true;
#endif

    static void* Allocate(std::size_t bytes);
    static void Deallocate(void* block, std::size_t bytes) noexcept;
    // Puts `count` more blocks for requests of `bytes` on their free list, for objects known to come
    // (an object made now that will run that many of them at once later).
    static void Reserve(std::size_t bytes, std::size_t count);

    // Blocks handed out and not yet given back, and blocks waiting for reuse; a long run checks
    // both stay flat.
    static std::size_t BlocksInUse();
    static std::size_t BlocksKept();
};

// A standard allocator over BlockPool, for std::allocate_shared and node containers.
template <class T>
struct PoolAllocator
{
    static_assert(alignof(T) <= BlockPool::Granule, "over-aligned types need their own allocator");
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Deallocate(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A vector whose buffers come back from the pool: for lists inside objects made afresh in a battle's
// steps, which would otherwise grow from nothing each time.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace Ostrand::Platform
