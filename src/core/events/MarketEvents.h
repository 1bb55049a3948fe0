#pragma once

#include "core/events/EventMessage.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of the market mini-game.

// Runs (true) or pauses the market.
struct MarketGameRunSwitchEvent : EventMessage<MarketGameRunSwitchEvent>
{
    bool Enable = false;
};

// The market's idle coins were taken.
struct UIMarketOfflineUpdateEvent : EventMessage<UIMarketOfflineUpdateEvent>
{
};

// A workbench was tapped.
struct MarketWorkbenchClickedEvent : EventMessage<MarketWorkbenchClickedEvent>
{
    Platform::Vector2 ScreenPos;
    int Type = 0;
};

// A workbench was unlocked.
struct MarketWorkbenchUnlockEvent : EventMessage<MarketWorkbenchUnlockEvent>
{
    int Type = 0;
    int Level = 0;
};

// A workbench place was unlocked.
struct MarketWorkbenchUnlockSiteEvent : EventMessage<MarketWorkbenchUnlockSiteEvent>
{
    int Type = 0;
    int SiteState = 0;
    int SiteIndex = 0;
};

// A workbench rose a level.
struct MarketWorkbenchUpgradeEvent : EventMessage<MarketWorkbenchUpgradeEvent>
{
    int Type = 0;
    int OldLevel = 0;
    int NewLevel = 0;
};

// A market ability rose a level.
struct MarketAbilityUpgradeEvent : EventMessage<MarketAbilityUpgradeEvent>
{
    int Id = 0;
};

// A market quest reward was taken.
struct MarketQuestCompleteEvent : EventMessage<MarketQuestCompleteEvent>
{
    int Id = 0;
};

// A customer's task was done.
struct MarketConsumerTaskCompleteEvent : EventMessage<MarketConsumerTaskCompleteEvent>
{
    int Type = 0;
};

// A market shop item was bought.
struct MarketBoughtProductEvent : EventMessage<MarketBoughtProductEvent>
{
    int Index = 0;
};

}  // namespace Ostrand::Game
