#pragma once

#include <utility>

#include "platform/EventBus.h"

namespace Ostrand::Game
{

namespace Detail
{

// An argument on its way into a message field: it converts to the field's own type, as a
// hand-written sender taking that type would have converted it (3 into a float field).
template <class T>
struct FieldValue
{
    T&& value;

    template <class U>
    operator U() &&
    {
        return static_cast<U>(std::forward<T>(value));
    }
};

}  // namespace Detail

// The sender of every message whose fields are exactly what its sender is given: the arguments fill
// the fields in their order, and the filled message goes out on the event bus.
template <class Message>
struct EventMessage
{
    template <class... Fields>
    static void SendEventMessage(Fields&&... fields)
    {
        Message message{{}, Detail::FieldValue<Fields>{std::forward<Fields>(fields)}...};
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
