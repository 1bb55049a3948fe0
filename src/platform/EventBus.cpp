#include "platform/EventBus.h"

#include <algorithm>
#include <atomic>
#include <exception>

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
    while (m_Channels.size() <= type)
    {
        m_Channels.push_back(std::make_unique<Channel>());
    }
    return *m_Channels[type];
}

void EventBus::RemoveListener(ListenerId id)
{
    auto owner = m_Owners.find(id);
    if (owner == m_Owners.end())
    {
        return;
    }
    Channel& channel = *m_Channels[owner->second];
    m_Owners.erase(owner);
    for (auto it = channel.listeners.begin(); it != channel.listeners.end(); ++it)
    {
        if (it->id != id)
        {
            continue;
        }
        if (channel.dispatching > 0)
        {
            // The handler may be running right now; it is destroyed once the dispatch is over.
            it->removed = true;
            channel.dirty = true;
        }
        else
        {
            channel.listeners.erase(it);
        }
        return;
    }
}

bool EventBus::IsRegistered(ListenerId id) const
{
    return m_Owners.count(id) != 0;
}

std::size_t EventBus::LiveCount(std::size_t type) const
{
    if (type >= m_Channels.size())
    {
        return 0;
    }
    const auto& listeners = m_Channels[type]->listeners;
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Listener& l) { return !l.removed; }));
}

void EventBus::Clear()
{
    std::vector<ListenerId> ids;
    ids.reserve(m_Owners.size());
    for (const auto& [id, type] : m_Owners)
    {
        ids.push_back(id);
    }
    for (ListenerId id : ids)
    {
        RemoveListener(id);
    }
}

void EventBus::Compact(Channel& channel)
{
    channel.dirty = false;
    std::erase_if(channel.listeners, [](const Listener& l) { return l.removed; });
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
    // Newest first; listeners appended during the dispatch lie beyond the starting size.
    for (std::size_t i = channel.listeners.size(); i-- > 0;)
    {
        Listener& listener = channel.listeners[i];
        if (listener.removed)
        {
            continue;
        }
        try
        {
            listener.handler(message);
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
    std::vector<Registration> all = std::move(m_Registrations);
    m_Registrations.clear();
    if (!m_Bus || m_Alive.expired())
    {
        return;  // the bus is gone, and its registrations with it
    }
    for (const Registration& registration : all)
    {
        m_Bus->RemoveListener(registration.id);
    }
}

}  // namespace Ostrand::Platform
