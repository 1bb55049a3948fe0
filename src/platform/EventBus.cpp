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
    while (channels.size() <= type)
    {
        channels.push_back(std::make_unique<Channel>());
    }
    return *channels[type];
}

void EventBus::RemoveListener(ListenerId id)
{
    auto owner = owners.find(id);
    if (owner == owners.end())
    {
        return;
    }
    Channel& channel = *channels[owner->second];
    owners.erase(owner);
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
    return owners.count(id) != 0;
}

std::size_t EventBus::LiveCount(std::size_t type) const
{
    if (type >= channels.size())
    {
        return 0;
    }
    const auto& listeners = channels[type]->listeners;
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Listener& l) { return !l.removed; }));
}

void EventBus::Clear()
{
    std::vector<ListenerId> ids;
    ids.reserve(owners.size());
    for (const auto& [id, type] : owners)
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
    if (type >= channels.size())
    {
        return;
    }
    Channel& channel = *channels[type];  // channels are heap objects: stable while others are added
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
    if (!bus || alive.expired())
    {
        // Unbound, or its bus is gone (and its registrations with it): take the running engine's.
        registrations.clear();
        bus = &EventBus::Current();
        alive = bus->AliveToken();
    }
    return bus;
}

void ListenerGroup::RemoveAll()
{
    std::vector<Registration> all = std::move(registrations);
    registrations.clear();
    if (!bus || alive.expired())
    {
        return;  // the bus is gone, and its registrations with it
    }
    for (const Registration& registration : all)
    {
        bus->RemoveListener(registration.id);
    }
}

}  // namespace Ostrand::Platform
