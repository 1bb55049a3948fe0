#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace Ostrand::Platform
{

// Reusable instances (T is a handle: a pointer or shared pointer). Take reuses a returned instance or
// creates one; Return keeps it for reuse, or destroys it when `maxSize` are already kept. Returning
// an instance that is already in the pool is refused with an error.
template <class T>
class ObjectPool
{
public:
    struct Hooks
    {
        std::function<T()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        std::function<void(T&)> onDestroy;
    };

    explicit ObjectPool(Hooks hooks, std::size_t initialCapacity = 10, std::size_t maxSize = 10000)
        : hooks(std::move(hooks)), maxSize(maxSize)
    {
        kept.reserve(std::min(initialCapacity, maxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Take()
    {
        T item{};
        if (kept.empty())
        {
            item = hooks.create();
            ++countAll;
        }
        else
        {
            item = std::move(kept.back());
            kept.pop_back();
        }
        if (hooks.onTake)
        {
            hooks.onTake(item);
        }
        return item;
    }

    // False when refused (already returned).
    bool Return(T item)
    {
        if (std::find(kept.begin(), kept.end(), item) != kept.end())
        {
            Log::Error("Trying to return an object that has already been returned to the pool.");
            return false;
        }
        if (hooks.onReturn)
        {
            hooks.onReturn(item);
        }
        if (kept.size() < maxSize)
        {
            kept.push_back(std::move(item));
        }
        else
        {
            Destroy(item);
        }
        return true;
    }

    // Destroys every kept instance; instances out of the pool stay with their holders.
    void Clear()
    {
        std::vector<T> all = std::move(kept);
        kept.clear();
        for (T& item : all)
        {
            Destroy(item);
        }
    }

    std::size_t CountInactive() const { return kept.size(); }
    // Instances made and not destroyed, in or out of the pool.
    std::size_t CountAll() const { return countAll; }
    std::size_t CountActive() const { return countAll >= kept.size() ? countAll - kept.size() : 0; }
    std::size_t MaxSize() const { return maxSize; }

private:
    void Destroy(T& item)
    {
        if (countAll > 0)
        {
            --countAll;
        }
        if (hooks.onDestroy)
        {
            hooks.onDestroy(item);
        }
    }

    Hooks hooks;
    std::size_t maxSize;
    std::vector<T> kept;
    std::size_t countAll = 0;
};

}  // namespace Ostrand::Platform
