#pragma once

#include <utility>

#include "platform/EventBus.h"

namespace Ostrand::Game
{

// The sender of every message whose fields are exactly what its sender is given: the arguments fill
// the fields in their order, and the filled message goes out on the event bus.
template <class Message>
struct EventMessage
{
    template <class... Fields>
    static void SendEventMessage(Fields&&... fields)
    {
        Message message(EventMessage{}, std::forward<Fields>(fields)...);
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
