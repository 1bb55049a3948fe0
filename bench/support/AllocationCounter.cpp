#include "AllocationCounter.h"

#include <gmp.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The counting operator new pairs malloc with free in the replaced deletes; GCC cannot see the pairing
// across the replaced global operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{

std::atomic<std::int64_t> g_Allocations{0};

void* Counted(std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

void* CountedGmpAlloc(std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* CountedGmpRealloc(void* p, std::size_t, std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, size);
}
void CountedGmpFree(void* p, std::size_t)
{
    std::free(p);
}

// Before main, so amounts parsed by static tables are counted alike.
const bool g_GmpCounted = (mp_set_memory_functions(CountedGmpAlloc, CountedGmpRealloc, CountedGmpFree), true);

}  // namespace

void* operator new(std::size_t size)
{
    return Counted(size);
}
void* operator new[](std::size_t size)
{
    return Counted(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace Ostrand::Bench
{

std::int64_t Allocations()
{
    return g_Allocations.load(std::memory_order_relaxed);
}

}  // namespace Ostrand::Bench
