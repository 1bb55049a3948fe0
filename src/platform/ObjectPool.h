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
        : m_Hooks(std::move(hooks)), m_MaxSize(maxSize)
    {
        m_Kept.reserve(std::min(initialCapacity, maxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Take()
    {
        T item{};
        if (m_Kept.empty())
        {
            item = m_Hooks.create();
            ++m_CountAll;
        }
        else
        {
            item = std::move(m_Kept.back());
            m_Kept.pop_back();
        }
        if (m_Hooks.onTake)
        {
            m_Hooks.onTake(item);
        }
        return item;
    }

    // False when refused (already returned).
    bool Return(T item)
    {
        if (std::find(m_Kept.begin(), m_Kept.end(), item) != m_Kept.end())
        {
            Log::Error("Trying to return an object that has already been returned to the pool.");
            return false;
        }
        if (m_Hooks.onReturn)
        {
            m_Hooks.onReturn(item);
        }
        if (m_Kept.size() < m_MaxSize)
        {
            m_Kept.push_back(std::move(item));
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
        std::vector<T> all = std::move(m_Kept);
        m_Kept.clear();
        for (T& item : all)
        {
            Destroy(item);
        }
    }

    std::size_t CountInactive() const { return m_Kept.size(); }
    // Instances made and not destroyed, in or out of the pool.
    std::size_t CountAll() const { return m_CountAll; }
    std::size_t CountActive() const { return m_CountAll >= m_Kept.size() ? m_CountAll - m_Kept.size() : 0; }
    std::size_t MaxSize() const { return m_MaxSize; }

private:
    void Destroy(T& item)
    {
        if (m_CountAll > 0)
        {
            --m_CountAll;
        }
        if (m_Hooks.onDestroy)
        {
            m_Hooks.onDestroy(item);
        }
    }

    Hooks m_Hooks;
    std::size_t m_MaxSize;
    std::vector<T> m_Kept;
    std::size_t m_CountAll = 0;
};

}  // namespace Ostrand::Platform
