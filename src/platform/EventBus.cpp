#include "platform/EventBus.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>

#include "platform/Engine.h"

namespace Ostrand::Platform
{

std::size_t EventBus::NextTypeIndex()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

EventBus::Channel& EventBus::ChannelOf(std::size_t type)
{
    if (type >= (std::size_t{1} << (64 - SerialBits)))
    {
        throw std::length_error("too many message types for listener ids");
    }
    while (m_Channels.size() <= type)
    {
        m_Channels.push_back(std::make_unique<Channel>());
    }
    return *m_Channels[type];
}

EventBus::ListenerId EventBus::Register(std::size_t type, Handler handler)
{
    Channel& channel = ChannelOf(type);
    Slot* slot = m_FreeSlots;
    if (slot)
    {
        m_FreeSlots = slot->next;
    }
    else
    {
        slot = &m_Slots.emplace_back();
    }
    const ListenerId id = (static_cast<ListenerId>(type) << SerialBits) | m_NextSerial;
    try
    {
        channel.listeners.push_back({id, slot, false});
    }
    catch (...)
    {
        slot->next = m_FreeSlots;
        m_FreeSlots = slot;
        throw;
    }
    ++m_NextSerial;
    slot->handler = std::move(handler);
    ++channel.live;
    ++m_LiveCount;
    return id;
}

const EventBus::Listener* EventBus::Find(ListenerId id) const
{
    const std::size_t type = static_cast<std::size_t>(id >> SerialBits);
    if (type >= m_Channels.size())
    {
        return nullptr;
    }
    auto& listeners = m_Channels[type]->listeners;
    auto it =
        std::lower_bound(listeners.begin(), listeners.end(), id,
                         [](const Listener& listener, ListenerId wanted) { return listener.id < wanted; });
    if (it == listeners.end() || it->id != id || it->removed)
    {
        return nullptr;
    }
    return &*it;
}

void EventBus::RemoveListener(ListenerId id)
{
    const Listener* found = Find(id);
    if (!found)
    {
        return;
    }
    Channel& channel = *m_Channels[static_cast<std::size_t>(id >> SerialBits)];
    const auto index = found - channel.listeners.data();
    Listener& listener = channel.listeners[static_cast<std::size_t>(index)];
    --channel.live;
    --m_LiveCount;
    if (channel.dispatching > 0)
    {
        // The handler may be running right now; it is destroyed once the dispatch is over.
        listener.removed = true;
        channel.dirty = true;
        return;
    }
    Slot& slot = *listener.slot;
    channel.listeners.erase(channel.listeners.begin() + index);
    Release(slot);
}

bool EventBus::IsRegistered(ListenerId id) const
{
    return Find(id) != nullptr;
}

std::size_t EventBus::LiveCount(std::size_t type) const
{
    return type < m_Channels.size() ? m_Channels[type]->live : 0;
}

void EventBus::Release(Slot& slot)
{
    // The listener is gone from its channel already: the captures' destructors may use the bus.
    slot.handler.Reset();
    slot.next = m_FreeSlots;
    m_FreeSlots = &slot;
}

void EventBus::Clear()
{
    // Handlers destroyed here may register new listeners, on new channels too: those are kept.
    const std::size_t channels = m_Channels.size();
    for (std::size_t type = 0; type < channels; ++type)
    {
        Channel& channel = *m_Channels[type];
        for (Listener& listener : channel.listeners)
        {
            listener.removed = true;
        }
        m_LiveCount -= channel.live;
        channel.live = 0;
        channel.dirty = true;
        if (channel.dispatching == 0)
        {
            Compact(channel);
        }
    }
}

void EventBus::Compact(Channel& channel)
{
    channel.dirty = false;
    // Unlinked first and destroyed after, so whatever the destructors do sees a consistent channel.
    Slot* dropped = nullptr;
    for (const Listener& listener : channel.listeners)
    {
        if (listener.removed)
        {
            listener.slot->next = dropped;
            dropped = listener.slot;
        }
    }
    std::erase_if(channel.listeners, [](const Listener& listener) { return listener.removed; });
    while (dropped)
    {
        Slot* next = dropped->next;
        Release(*dropped);
        dropped = next;
    }
}

void EventBus::Dispatch(std::size_t type, void* message)
{
    if (type >= m_Channels.size())
    {
        return;
    }
    Channel& channel = *m_Channels[type];  // channels are heap objects: stable while others are added
    struct DepthGuard
    {
        EventBus& bus;
        Channel& channel;
        ~DepthGuard()
        {
            if (--channel.dispatching == 0 && channel.dirty)
            {
                bus.Compact(channel);
            }
        }
    };
    ++channel.dispatching;
    DepthGuard guard{*this, channel};
    // Newest first; listeners appended during the dispatch lie beyond the starting size. The list
    // may grow (and move) while a handler runs, so nothing of it is held across the call.
    for (std::size_t i = channel.listeners.size(); i-- > 0;)
    {
        if (channel.listeners[i].removed)
        {
            continue;
        }
        try
        {
            channel.listeners[i].slot->handler(message);
        }
        catch (...)
        {
            RemoveListener(channel.listeners[i].id);
            throw;
        }
    }
}

EventBus& EventBus::Current()
{
    if (Engine* engine = Engine::Current())
    {
        return engine->Events();
    }
    static EventBus fallback;
    return fallback;
}

EventBus* ListenerGroup::Bus()
{
    if (!m_Bus || m_Alive.expired())
    {
        // Unbound, or its bus is gone (and its registrations with it): take the running engine's.
        m_Registrations.clear();
        m_Bus = &EventBus::Current();
        m_Alive = m_Bus->AliveToken();
    }
    return m_Bus;
}

void ListenerGroup::RemoveAll()
{
    if (!m_Bus || m_Alive.expired())
    {
        m_Registrations.clear();  // the bus is gone, and its registrations with it
        return;
    }
    // Taken out first: a destroyed handler may add to this group again.
    PooledVector<Registration> all;
    all.swap(m_Registrations);
    for (const Registration& registration : all)
    {
        m_Bus->RemoveListener(registration.id);
    }
    if (m_Registrations.empty())
    {
        all.clear();
        m_Registrations.swap(all);  // keeps the capacity for the next registrations
    }
}

}  // namespace Ostrand::Platform
