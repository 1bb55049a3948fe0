/*
 * Holds the singletons in a list sorted by descending rank, plus a shorter list of those with a
 * per-frame hook, which Update walks. Hooks may create or destroy singletons while either list is
 * in use, so Remove only marks an entry. When the outermost BusyGuard ends, the marked entries are
 * freed and the ticking list is rebuilt.
 */
#include "platform/SingletonRegistry.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/ReusedSnapshot.h"

namespace Ostrand::Platform
{

SingletonRegistry::BusyGuard::~BusyGuard()
{
    // Guards nest when one hook creates or destroys another singleton, and only the last to end
    // brings the count to zero.
    if (--registry.m_Busy == 0 && registry.m_Destroyed)
    {
        registry.m_Destroyed = false;
        std::erase_if(registry.m_Entries, [](const std::unique_ptr<Entry>& e) { return e->destroyed; });
        registry.ListTicking();
    }
}

void SingletonRegistry::LogDuplicate(const char* typeName)
{
    Log::Error(std::string("Singleton already exists: ") + typeName);
}

void SingletonRegistry::Register(std::unique_ptr<ISingleton> singleton, std::type_index type, int priority,
                                 const std::any& createParam, void (*clearInstance)(), bool ticks)
{
    ISingleton* raw = singleton.get();
    Insert(std::make_unique<Entry>(Entry{std::move(singleton), type, priority, 0, clearInstance, ticks}));
    // Keeps the entry allocated until the create hook returns, even if that hook destroys its own
    // singleton.
    BusyGuard busy(*this);
    try
    {
        raw->OnCreate(createParam);
    }
    catch (...)
    {
        // The destroy hook is skipped because creation did not complete; the entry is freed when
        // the guard ends during the rethrow.
        Remove(type, false);
        throw;
    }
}

void SingletonRegistry::Insert(std::unique_ptr<Entry> entry)
{
    // Priority 0 ranks below every live entry; any other priority ranks as given, after its equals.
    if (entry->priority == 0)
    {
        // Starting from zero makes the first such rank -1 and the next -2; if an entry with
        // priority -10 is live, the next one gets -11.
        long long lowest = 0;
        for (const auto& e : m_Entries)
        {
            if (!e->destroyed)
            {
                lowest = std::min(lowest, e->order);
            }
        }
        entry->order = lowest - 1;
    }
    else
    {
        entry->order = entry->priority;
    }
    // The strict comparison keeps equals in creation order: a new rank 5 added to 5, 5, -1 lands
    // just before -1.
    auto at = std::find_if(m_Entries.begin(), m_Entries.end(),
                           [&](const std::unique_ptr<Entry>& e) { return e->order < entry->order; });
    m_Entries.insert(at, std::move(entry));
    ListTicking();
}

void SingletonRegistry::ListTicking()
{
    m_Ticking.clear();
    for (const auto& e : m_Entries)
    {
        if (e->ticks)
        {
            m_Ticking.push_back({e->singleton.get(), e.get()});
        }
    }
}

SingletonRegistry::Entry* SingletonRegistry::Find(std::type_index type) const
{
    // Marked entries are passed over, so a type can be created again while its old entry still
    // waits to be freed.
    for (const auto& e : m_Entries)
    {
        if (!e->destroyed && e->type == type)
        {
            return e.get();
        }
    }
    return nullptr;
}

void SingletonRegistry::Remove(std::type_index type, bool runHook)
{
    Entry* entry = Find(type);
    if (!entry)
    {
        return;
    }
    BusyGuard busyGuard(*this);
    // Marked before the hook runs, so a destroy hook that destroys its own type finds nothing and
    // does not recurse.
    entry->destroyed = true;
    m_Destroyed = true;
    if (runHook)
    {
        RunLogged("Singleton destroy hook", [&] { entry->singleton->OnDestroy(); });
    }
    // Cleared after the hook, which can therefore still reach itself through Instance().
    entry->clearInstance();
}

void SingletonRegistry::Update()
{
    BusyGuard busyGuard(*this);
    // Entries stay allocated while busy, so a snapshot of them stays valid through the pass.
    ReusedSnapshot<Ticker> pass(m_PassSpare, m_Ticking);
    for (const Ticker& ticker : pass)
    {
        // m_Destroyed stays set from a destroy until no hook runs, so it covers the whole pass.
        if (m_Destroyed && ticker.entry->destroyed)
        {
            continue;
        }
        RunLogged("Singleton update", [&] { ticker.singleton->OnUpdate(); });
    }
}

void SingletonRegistry::DestroyAll()
{
    BusyGuard busyGuard(*this);
    // Newest first; a destroy hook that creates a singleton gets that one destroyed too.
    while (true)
    {
        // Searched afresh each round because hooks may change the list. The back holds the lowest
        // rank: from 5, -1, -2 the first to go is -2, even if 5 was added last.
        auto it =
            std::find_if(m_Entries.rbegin(), m_Entries.rend(), [](const auto& e) { return !e->destroyed; });
        if (it == m_Entries.rend())
        {
            break;
        }
        Remove((*it)->type, true);
    }
}

std::size_t SingletonRegistry::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return !e->destroyed; }));
}

}  // namespace Ostrand::Platform
