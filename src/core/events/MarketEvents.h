#pragma once

#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of the market mini-game.

// Runs (true) or pauses the market.
struct MarketGameRunSwitchEvent
{
    bool Enable = false;

    static void SendEventMessage(bool enable)
    {
        MarketGameRunSwitchEvent message;
        message.Enable = enable;
        Platform::EventBus::Current().Send(message);
    }
};

// The market's idle coins were taken.
struct UIMarketOfflineUpdateEvent
{
    static void SendEventMessage()
    {
        UIMarketOfflineUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// A workbench was tapped.
struct MarketWorkbenchClickedEvent
{
    Platform::Vector2 ScreenPos;
    int Type = 0;

    static void SendEventMessage(Platform::Vector2 screenPos, int type)
    {
        MarketWorkbenchClickedEvent message;
        message.ScreenPos = screenPos;
        message.Type = type;
        Platform::EventBus::Current().Send(message);
    }
};

// A workbench was unlocked.
struct MarketWorkbenchUnlockEvent
{
    int Type = 0;
    int Level = 0;

    static void SendEventMessage(int type, int level)
    {
        MarketWorkbenchUnlockEvent message;
        message.Type = type;
        message.Level = level;
        Platform::EventBus::Current().Send(message);
    }
};

// A workbench place was unlocked.
struct MarketWorkbenchUnlockSiteEvent
{
    int Type = 0;
    int SiteState = 0;
    int SiteIndex = 0;

    static void SendEventMessage(int type, int siteState, int siteIndex)
    {
        MarketWorkbenchUnlockSiteEvent message;
        message.Type = type;
        message.SiteState = siteState;
        message.SiteIndex = siteIndex;
        Platform::EventBus::Current().Send(message);
    }
};

// A workbench rose a level.
struct MarketWorkbenchUpgradeEvent
{
    int Type = 0;
    int OldLevel = 0;
    int NewLevel = 0;

    static void SendEventMessage(int type, int oldLevel, int newLevel)
    {
        MarketWorkbenchUpgradeEvent message;
        message.Type = type;
        message.OldLevel = oldLevel;
        message.NewLevel = newLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// A market ability rose a level.
struct MarketAbilityUpgradeEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        MarketAbilityUpgradeEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// A market quest reward was taken.
struct MarketQuestCompleteEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        MarketQuestCompleteEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// A customer's task was done.
struct MarketConsumerTaskCompleteEvent
{
    int Type = 0;

    static void SendEventMessage(int type)
    {
        MarketConsumerTaskCompleteEvent message;
        message.Type = type;
        Platform::EventBus::Current().Send(message);
    }
};

// A market shop item was bought.
struct MarketBoughtProductEvent
{
    int Index = 0;

    static void SendEventMessage(int index)
    {
        MarketBoughtProductEvent message;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
