#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace Ostrand::GameMarket
{

// A tap target of the market scene: a click on its object (through its collider and the market
// camera's raycaster) calls the one handler its view set.
class MarketTapListener final : public Platform::Behaviour, public Platform::IPointerClickHandler
{
    OSTRAND_COMPONENT(MarketTapListener)
public:
    MarketTapListener() = default;
    // A copy has no handler: its own view sets one.
    MarketTapListener(const MarketTapListener& other) : Behaviour(other) {}

    std::function<void()> onClick;

    void OnPointerClick(Platform::PointerEventData&) override
    {
        if (onClick)
        {
            onClick();
        }
    }
};

}  // namespace Ostrand::GameMarket
