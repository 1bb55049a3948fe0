#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Ostrand::Platform
{

class SingletonRegistry;

// Base of every service singleton: the registry calls the hooks in this order over its life.
class ISingleton
{
public:
    virtual ~ISingleton() = default;
    // Runs once, right after the instance is registered (so Instance() already answers).
    virtual void OnCreate(const std::any& createParam) { (void)createParam; }
    // Runs once per frame, in the registry's order.
    virtual void OnUpdate() {}
    // Runs once when the singleton or the whole registry is destroyed.
    virtual void OnDestroy() {}
};

// Service singletons keep services reachable from anywhere (`DataMgr::Instance()`) while the
// registry decides when they live and in which order they tick.
template <class T>
class ServiceSingleton : public ISingleton
{
public:
    static T* Instance() { return instance; }
    static bool Exists() { return instance != nullptr; }

private:
    friend class SingletonRegistry;
    inline static T* instance = nullptr;
};

// Holds the service singletons. Priority 0 places a new singleton after every existing one, so with
// priority 0 everywhere per-frame hooks run in creation order. A higher priority runs earlier.
class SingletonRegistry
{
public:
    SingletonRegistry() = default;
    SingletonRegistry(const SingletonRegistry&) = delete;
    SingletonRegistry& operator=(const SingletonRegistry&) = delete;
    ~SingletonRegistry() { DestroyAll(); }

    // Creating a type that already exists is an error: it is logged and the existing one returned.
    template <class T>
    T* CreateSingleton(int priority = 0, std::any createParam = {})
    {
        if (T* existing = ServiceSingleton<T>::instance)
        {
            LogDuplicate(typeid(T).name());
            return existing;
        }
        return Adopt<T>(new T(), priority, createParam);
    }
    // The same with an instance made by the caller (a singleton whose constructor takes services).
    template <class T>
    T* AddSingleton(std::unique_ptr<T> instance, int priority = 0, std::any createParam = {})
    {
        return instance ? Adopt<T>(instance.release(), priority, createParam) : nullptr;
    }

    // Runs the destroy hook and forgets the instance. Unknown types do nothing.
    template <class T>
    void DestroySingleton()
    {
        Remove(typeid(T), true);
    }
    template <class T>
    bool Contains() const
    {
        return Find(typeid(T)) != nullptr;
    }

    // Per-frame hooks in order. One created during the pass first ticks next frame; one destroyed
    // during the pass does not tick again. A hook that throws is logged and the pass goes on.
    void Update();
    // Destroy hooks in reverse order; the registry is empty afterwards.
    void DestroyAll();
    std::size_t Count() const;

private:
    template <class T>
    T* Adopt(T* raw, int priority, const std::any& createParam)
    {
        static_assert(std::is_base_of_v<ServiceSingleton<T>, T>, "T derives from ServiceSingleton<T>");
        // Owned as the base right away: one unique_ptr type for all singletons keeps builds light.
        std::unique_ptr<ISingleton> owned(raw);
        if (T* existing = ServiceSingleton<T>::instance)
        {
            LogDuplicate(typeid(T).name());
            return existing;
        }
        ServiceSingleton<T>::instance = raw;
        Register(std::move(owned), typeid(T), priority, createParam, &ClearInstance<T>, DeclaresUpdate<T>());
        return raw;
    }

    struct Entry
    {
        std::unique_ptr<ISingleton> singleton;
        std::type_index type;
        int priority;
        long long order;  // effective rank: sorted descending
        void (*clearInstance)();
        bool ticks = true;  // its class has a per-frame hook of its own
        bool destroyed = false;
    };
    // Whether T or a base between it and ISingleton declares OnUpdate; the others have nothing to
    // run each frame and stay off the frame pass.
    template <class T>
    static constexpr bool DeclaresUpdate()
    {
        return !std::is_same_v<decltype(&T::OnUpdate), void (ISingleton::*)()>;
    }
    template <class T>
    static void ClearInstance()
    {
        ServiceSingleton<T>::instance = nullptr;
    }
    static void LogDuplicate(const char* typeName);

    // Hooks may create and destroy singletons, even themselves; entries are only freed once no
    // hook is running.
    struct BusyGuard
    {
        SingletonRegistry& registry;
        explicit BusyGuard(SingletonRegistry& r) : registry(r) { ++registry.m_Busy; }
        ~BusyGuard();
    };

    // Inserts the entry and runs its create hook (a throwing hook unregisters it and rethrows).
    void Register(std::unique_ptr<ISingleton> singleton, std::type_index type, int priority,
                  const std::any& createParam, void (*clearInstance)(), bool ticks);
    void Insert(std::unique_ptr<Entry> entry);
    void ListTicking();
    void Remove(std::type_index type, bool runHook);
    Entry* Find(std::type_index type) const;

    // An entry with a per-frame hook. The instance is kept beside the entry so that a pass reaches
    // it without a trip through the entry, which is read only while a destroyed one waits to be freed.
    struct Ticker
    {
        ISingleton* singleton;
        const Entry* entry;
    };
    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::vector<Ticker> m_Ticking;    // in m_Entries' order
    std::vector<Ticker> m_PassSpare;  // the update pass's storage, kept between frames
    int m_Busy = 0;
    bool m_Destroyed = false;  // an entry waits to be freed once no hook runs
};

}  // namespace Ostrand::Platform
