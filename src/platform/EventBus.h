#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/InplaceFunction.h"

namespace Ostrand::Platform
{

// Typed, synchronous messages. Send returns after every listener of the message's type has run,
// the most recently registered first; listeners may send further messages (they nest), add
// listeners (not called for the message being delivered) and remove listeners (not called again).
// The message is passed by reference, so the sender reads back what listeners changed. A listener
// that throws is dropped and the exception reaches the sender.
// Adding and removing listeners allocates nothing once the bus has held as many at a time before,
// as long as a handler's captures fit in 48 bytes.
class EventBus
{
public:
    using ListenerId = std::uint64_t;
    using Handler = InplaceFunction<void(void*), 48>;

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <class T, class F>
    requires(std::is_invocable_v<std::decay_t<F>&, T&>) ListenerId AddListener(F&& handler)
    {
        static_assert(std::is_same_v<T, std::decay_t<T>>, "register for the plain message type");
        return Register(TypeIndex<T>(),
                        Handler([handler = std::decay_t<F>(std::forward<F>(handler))](void* message) mutable
                                { std::invoke(handler, *static_cast<T*>(message)); }));
    }
    void RemoveListener(ListenerId id);
    bool IsRegistered(ListenerId id) const;
    template <class T>
    std::size_t ListenerCount() const
    {
        return LiveCount(TypeIndex<T>());
    }
    // Listeners of every type; a long run checks it stays flat.
    std::size_t TotalListenerCount() const { return m_LiveCount; }
    // Drops every listener of every type.
    void Clear();

    template <class T>
    void Send(T& message)
    {
        static_assert(!std::is_const_v<T>, "messages are mutable");
        Dispatch(TypeIndex<std::decay_t<T>>(), &message);
    }
    template <class T>
    requires(!std::is_lvalue_reference_v<T>) void Send(T&& message) { Send(static_cast<T&>(message)); }

    // The running engine's bus; without an engine, one process-wide bus.
    static EventBus& Current();
    // Expires when the bus is destroyed, so registrations that outlive it do not touch it.
    std::weak_ptr<void> AliveToken() const { return m_Alive; }

private:
    // An id is its message type above a serial number, so it leads straight to its channel; the
    // serial only grows, so a channel's ids ascend in registration order and are never reused.
    static constexpr int SerialBits = 44;

    // Where a handler lives. Slots are reused but never move, so a running handler stays in place
    // while others are added; a removed one is kept until no dispatch of its type is running.
    struct Slot
    {
        Handler handler;
        Slot* next = nullptr;  // in the free list, or in a batch being released
    };
    struct Listener
    {
        ListenerId id;
        Slot* slot;
        bool removed;
    };
    struct Channel
    {
        std::vector<Listener> listeners;  // oldest first; entries leave only while no dispatch of it runs
        std::size_t live = 0;
        int dispatching = 0;
        bool dirty = false;
    };

    static std::size_t NextTypeIndex();
    template <class T>
    static std::size_t TypeIndex()
    {
        static const std::size_t index = NextTypeIndex();
        return index;
    }

    ListenerId Register(std::size_t type, Handler handler);
    Channel& ChannelOf(std::size_t type);
    // The live listener with this id, or null.
    const Listener* Find(ListenerId id) const;
    std::size_t LiveCount(std::size_t type) const;
    void Dispatch(std::size_t type, void* message);
    void Compact(Channel& channel);
    void Release(Slot& slot);

    std::vector<std::unique_ptr<Channel>> m_Channels;
    std::deque<Slot> m_Slots;  // only grows
    Slot* m_FreeSlots = nullptr;
    std::size_t m_LiveCount = 0;
    std::uint64_t m_NextSerial = 1;
    // Declared last, so it expires first while the bus is destroyed.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

// The registrations of one owner (a window, a manager), removed together.
class ListenerGroup
{
public:
    // Registers on the running engine's bus (bound at the first Add, and again when that bus is gone).
    ListenerGroup() = default;
    explicit ListenerGroup(EventBus& bus) : m_Bus(&bus), m_Alive(bus.AliveToken()) {}
    ListenerGroup(const ListenerGroup&) = delete;
    ListenerGroup& operator=(const ListenerGroup&) = delete;
    ~ListenerGroup() { RemoveAll(); }

    template <class T, class Handler>
    EventBus::ListenerId Add(Handler&& handler)
    {
        EventBus* target = Bus();
        EventBus::ListenerId id = target->AddListener<T>(std::forward<Handler>(handler));
        try
        {
            m_Registrations.push_back({id, TypeKey<T>()});
        }
        catch (...)
        {
            target->RemoveListener(id);
            throw;
        }
        return id;
    }
    // Whether this group holds a registration for T.
    template <class T>
    bool IsRegistered() const
    {
        if (!m_Bus || m_Alive.expired())
        {
            return false;
        }
        for (const Registration& registration : m_Registrations)
        {
            if (registration.type == TypeKey<T>() && m_Bus->IsRegistered(registration.id))
            {
                return true;
            }
        }
        return false;
    }
    void RemoveAll();
    std::size_t Count() const { return m_Registrations.size(); }
    // Room for `count` registrations, kept through RemoveAll: a pooled object that registers only in
    // some of its uses takes the room when it is made, not in the middle of a frame.
    void Reserve(std::size_t count) { m_Registrations.reserve(count); }

private:
    struct Registration
    {
        EventBus::ListenerId id;
        const void* type;
    };
    template <class T>
    static const void* TypeKey()
    {
        static const char key = 0;
        return &key;
    }
    EventBus* Bus();

    EventBus* m_Bus = nullptr;
    std::weak_ptr<void> m_Alive;
    // Pooled: groups of objects made afresh (a battle's skills) register without going to the heap.
    PooledVector<Registration> m_Registrations;
};

}  // namespace Ostrand::Platform
