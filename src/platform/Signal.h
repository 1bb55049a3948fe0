#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ReusedSnapshot.h"

namespace Ostrand::Platform
{

// A list of listeners invoked in the order they were added (a widget's click, value-changed ...).
// A listener removed during an invoke is not called afterwards; one added during an invoke runs
// from the next invoke on. Copying a signal (with its component) copies no listeners.
template <class... Args>
class Signal
{
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // Returns an id for RemoveListener.
    int AddListener(Handler handler)
    {
        auto entry = std::make_shared<Entry>(Entry{++m_NextId, std::move(handler), false});
        m_Entries.push_back(entry);
        return entry->id;
    }
    void RemoveListener(int id)
    {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if ((*it)->id == id)
            {
                (*it)->removed = true;
                m_Entries.erase(it);
                return;
            }
    }
    void RemoveAllListeners()
    {
        for (auto& e : m_Entries)
            e->removed = true;
        m_Entries.clear();
    }
    // Replaces every listener by this one.
    int SetListener(Handler handler)
    {
        RemoveAllListeners();
        return AddListener(std::move(handler));
    }
    size_t ListenerCount() const { return m_Entries.size(); }

    void Invoke(Args... args)
    {
        if (m_Entries.empty())
            return;
        // The walk's copy lives in storage kept per thread, not in the signal: a listener may
        // destroy the signal's widget, and an emit allocates nothing once warm.
        static thread_local std::vector<std::shared_ptr<Entry>> spare;
        ReusedSnapshot<std::shared_ptr<Entry>> snapshot(spare, m_Entries);
        for (const auto& e : snapshot)
            if (!e->removed && e->handler)
                e->handler(args...);
    }

private:
    struct Entry
    {
        int id;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> m_Entries;
    int m_NextId = 0;
};

}  // namespace Ostrand::Platform
